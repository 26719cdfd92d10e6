/*
 * Photographs the lobby twice: along the way a new player takes, from the splash through the
 * welcome gift, and with its optional parts switched on. Host answers and remote settings are
 * given before the launch, so that the lobby is built with them.
 */
#include "common/Calendar.h"
#include "gallery/Picture.h"
#include "support/game/RunningGame.h"

namespace gallery {
namespace {

using quav::test::RunningGame;

const Picture kLobby("lobby", everyScreen(), [](Camera& camera) {
    RunningGame game(camera.engineOptions(), camera.language());
    game.host.setRemote("function_game_center_enable", false);
    game.launch();
    // A quarter of a second is short enough to catch the splash before the lobby replaces it.
    game.run(0.25);
    camera.save("splash");

    game.waitForScene(quav::SceneID::Lobby);
    game.run(2);
    camera.save("welcome");

    // The gift is collected and its board closed first; the last picture then shows the lobby with
    // nothing above it.
    game.press("ButtonGetGold");
    game.run(1.5);
    game.press("ButtonClose");
    game.run(3);
    camera.save();
});

// Every button that a host or a configuration can add, places still to be bought, and a bonus that is due.
const Picture kFullLobby("lobby-full", everyScreen(), [](Camera& camera) {
    RunningGame game(camera.engineOptions(), camera.language());
    game.host.answer("havePlayGameService", true);
    game.host.setRemote("function_unlock_all_room", false);
    game.host.setRemote("function_time_bonus_enable", false);
    game.host.setRemote("function_rating_in_settings_enable", true);
    game.host.setRemote("function_event_decor_enable", true);
    game.host.setRemote("function_event_decor_json", R"({"start_time": 0, "end_time": 4102444800})");
    game.host.setRemote("function_game_center_data",
                        R"({"version": 1, "games": [{"pi": "a", "hl": 1}, {"pi": "b", "hl": 1}]})");
    game.launchToQuietLobby(2'485'000);
    // Moves the time on by an hour without running an hour of frames. The three seconds after it
    // let the lobby take notice.
    game.clock.advance(quav::kSecondsPerHour);
    game.run(3);
    camera.save();
});

}  // namespace
}  // namespace gallery
