#pragma once

#include <string_view>

#include "engine/audio/MixerAudio.h"
#include "engine/net/CurlHttp.h"
#include "engine/render/Window.h"
#include "engine/storage/SqliteSettings.h"
#include "support/game/TableGame.h"
#include "support/game/TablePlayer.h"
#include "tour/Gauge.h"

namespace quav::tour {

/// The game with the program's window, store, network and mixer, but on a stepped clock, so that hours of
/// play take minutes and go the same way on any machine.
class Tour {
public:
    explicit Tour(int drawEvery);

    /// From the splash of a new profile through every board and popup.
    void seeTheLobby();
    /// At each place and table in turn, with the lobby in between.
    void play(int matches);

private:
    void startSound();
    void open(std::string_view button);
    void closePopups();
    void openEveryPopup();
    void sitDown(int stay);
    void leaveTable();

    engine::testing::TemporaryFolder _profile;
    engine::SqliteSettings _settings{_profile.path()};
    engine::Window _window;
    engine::MixerAudio _mixer;
    engine::CurlHttp _http;
    test::TableGame _game;
    test::TablePlayer _player{_game};
    engine::Handle<Gauge> _gauge;
};

}  // namespace quav::tour
