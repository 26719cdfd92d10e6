#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/QuavApplication.h"
#include "common/Language.h"
#include "common/SceneManager.h"
#include "engine/scene/Node.h"
#include "support/game/HeadlessGame.h"

namespace quav::test {

/// The whole game without a window, played by touching what a player would see.
/// Whatever cannot be found or touched throws, which fails the test with its name.
class RunningGame : public HeadlessGame {
public:
    explicit RunningGame(const engine::testing::HeadlessOptions& options = {},
                         Language language = Language::Vietnamese);

    /// Starts the application, and returns with the splash on stage.
    void launch();
    /// Starts it and waits for the lobby, with whatever popups greet the player still open.
    void launchToLobby();
    /// Starts it for a player who has had today's bonus and owns that much, and waits until the lobby rests.
    void launchToQuietLobby(double money = 100'000);
    /// Goes to the background as the desktop does while its window is minimised, for that long on the clock,
    /// and comes back: no frame runs meanwhile.
    void minimise(double seconds);
    /// Quits and starts again on the same profile, as far as the splash or as far as the lobby.
    void relaunch();
    void relaunchToLobby();
    /// Server, texts and sheets under an empty scene, for trying one popup or layer alone.
    engine::Scene& startOnEmptyScene();

    /// Steps until that scene runs and its fade is over.
    void waitForScene(SceneID id);
    /// Null until it has been launched.
    QuavApplication* application() { return _application ? &*_application : nullptr; }

    /// Every shown node on stage, topmost first.
    static std::vector<engine::Node*> shownNodes();
    /// The topmost shown node of that class, and of that name if one is given; or null.
    template <class T = engine::Node>
    static T* shown(std::string_view name = {}) {
        for (engine::Node* node : shownNodes()) {
            if (auto* found = dynamic_cast<T*>(node); found && (name.empty() || node->name() == name)) {
                return found;
            }
        }
        return nullptr;
    }
    /// What the topmost shown text of that name says; for any other widget, what its "Label" says.
    static std::string textOf(std::string_view name);

    /// Taps the topmost shown node of that name, then lets a popup finish opening or closing.
    void press(std::string_view name);

private:
    std::optional<QuavApplication> _application;
};

}  // namespace quav::test
