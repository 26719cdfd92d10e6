// The boards that open over the lobby, and the choice of a new bet at the table.

#include "common/Globals.h"
#include "engine/input/Input.h"
#include "engine/ui/ListView.h"
#include "gallery/Picture.h"
#include "popups/ContinueToPlayConfirmPopup.h"
#include "support/game/TableGame.h"
#include "table/GPVorlScene.h"
#include "ui/base/BoardManager.h"

namespace gallery {
namespace {

// A running game with shortcuts for walking through the lobby's boards. The waits are part of the
// steps: a picture or a tap that follows too soon would meet a board that is still on its way in.
class Lobby : public quav::test::RunningGame {
public:
    explicit Lobby(Camera& camera) : RunningGame(camera.engineOptions(), camera.language()) {}

    // Presses any named widget, not just a button, and lets 1.5 seconds pass. Use press alone
    // where the next step should follow at once.
    void open(std::string_view button) {
        press(button);
        run(1.5);
    }

    // Counts from zero, so 1 is the second entry; at throws when the list is shorter. The purchase
    // is complete only after the question that follows the tap is answered with ButtonYes.
    void buyTable(int index) {
        tap(*shown<engine::ListView>("ListViewContent")->items().at(index));
        run(0.5);
        open("ButtonYes");
    }
};

const Picture kPlaces("places", once(), [](Camera& camera) {
    Lobby lobby(camera);
    // Set before the launch, so that the lobby already comes up with its rooms locked.
    lobby.host.setRemote("function_unlock_all_room", false);
    lobby.launchToQuietLobby(1'248'500);
    camera.save("locked");
    // Searched for below PanelRoom4, so that a button of the same name in another panel is not
    // hit.
    lobby.tap(*lobby.shown<engine::Widget>("PanelRoom4")->find("ButtonUnlock"));
    lobby.run(0.8);
    camera.save("bought");
});

const Picture kTicket("ticket", everyScreen(), [](Camera& camera) {
    Lobby lobby(camera);
    lobby.launchToQuietLobby(1'248'500);
    lobby.open("PanelRoom4");
    camera.save();
    lobby.open("PanelLucky");
    camera.save("lucky");
});

const Picture kShop("shop", everyScreen(), [](Camera& camera) {
    Lobby lobby(camera);
    lobby.launchToQuietLobby(1'248'500);
    lobby.open("ButtonShop");
    lobby.buyTable(1);
    camera.save();
});

const Picture kProfile("profile", everyScreen(), [](Camera& camera) {
    Lobby lobby(camera);
    lobby.launchToQuietLobby(1'248'500);
    // The counts are set after the launch but before the panel opens, so that the board finds them
    // when it is built.
    quav::s_winNumber = 57;
    quav::s_loseNumber = 71;
    lobby.open("PanelInfoUser");
    lobby.open("ButtonEdit");
    lobby.open("BotAvatar/13.png");
    // Renaming uses press: the typed text follows directly, while the name is being edited.
    lobby.press("ButtonRename");
    engine::input().typeText(" Nguyễn");
    lobby.press("ButtonSave");
    camera.save("editor");
    lobby.open("ButtonClose");
    camera.save();
    // The first close left the editor and this one leaves the profile, which is then opened anew
    // to be built with the host's changed answer.
    lobby.open("ButtonClose");
    lobby.host.answer("havePlayGameService", true);
    lobby.open("PanelInfoUser");
    camera.save("service");
});

const Picture kSettings("settings", everyScreen(), [](Camera& camera) {
    Lobby lobby(camera);
    lobby.host.setRemote("function_rating_in_settings_enable", true);
    lobby.launchToQuietLobby(1'248'500);
    lobby.open("ButtonSetting");
    lobby.open("CheckBoxSoundBackground");
    camera.save();
});

const Picture kContinue("continue", everyScreen(), [](Camera& camera) {
    quav::test::TableGame game(camera.engineOptions(), camera.language());
    game.sitDown(quav::CityType::FourSeats);
    game.run(4);
    auto* popup = quav::BoardManager::getInstance()->createContinueToPlayConfirmPopup();
    // The popup gets its values before it is attached to the table.
    popup->initValue(quav::CityType::FourSeats, false, 1);
    popup->attach(game.table());
    game.run(1);
    camera.save();
});

}  // namespace
}  // namespace gallery
