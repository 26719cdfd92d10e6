/*
 * Drives the whole application by frames and touches. The launch methods create the application
 * and step until a wanted scene has settled; relaunching drops it, restarts the game beneath it
 * and launches again. Lookups flatten the visible nodes into a list with the topmost first, and
 * textOf and press both find their node through it, throwing when the name is not on screen.
 */
#include "support/game/RunningGame.h"

#include <algorithm>
#include <stdexcept>

#include "cards/VorlCardStore.h"
#include "common/Globals.h"
#include "common/TextManager.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "server/profile/SvrUserProfile.h"
#include "support/engine/BakedSheets.h"

namespace quav::test {
namespace {

constexpr double kPopupSeconds = 0.25;
constexpr double kLobbyEntranceSeconds = 2;

// A hidden node takes its whole subtree with it, even children that are themselves marked visible.
// Parents are listed before their children.
void collectShown(engine::Node& node, std::vector<engine::Node*>& nodes) {
    if (node.isVisible()) {
        nodes.push_back(&node);
        for (engine::Node* child : node.children()) {
            collectShown(*child, nodes);
        }
    }
}

engine::Node& require(std::string_view name) {
    engine::Node* node = RunningGame::shown(name);
    if (!node) {
        throw std::runtime_error("nothing on screen is called " + std::string(name));
    }
    return *node;
}

}  // namespace

RunningGame::RunningGame(const engine::testing::HeadlessOptions& options, Language language)
    : HeadlessGame(options) {
    if (language != Language::Vietnamese) {
        TextManager::getInstance()->setLanguageType(language);
    }
}

void RunningGame::launch() {
    _application.emplace().launch();
    step();
}

void RunningGame::launchToLobby() {
    launch();
    waitForScene(SceneID::Lobby);
}

void RunningGame::launchToQuietLobby(double money) {
    launch();
    // The server, which fills the bet table, is up two seconds before the lobby asks it anything.
    runUntil([] { return !s_betRange.empty(); });
    // The bonus is claimed before the lobby opens, and the balance set after it, so that the
    // player ends with exactly the given money whatever the bonus paid.
    SvrUserProfile::getLogInBonus();
    setBalance(money);
    waitForScene(SceneID::Lobby);
    run(kLobbyEntranceSeconds);
}

void RunningGame::minimise(double seconds) {
    if (!_application) {
        throw std::logic_error("only a launched game can be minimised");
    }
    _application->enterBackground();
    // Only the clock moves between the two calls; the time passes without a step.
    clock.advance(seconds);
    _application->enterForeground();
}

void RunningGame::relaunch() {
    // The application goes first, while the singletons that restart destroys still exist.
    _application.reset();
    restart();
    launch();
}

void RunningGame::relaunchToLobby() {
    relaunch();
    waitForScene(SceneID::Lobby);
}

engine::Scene& RunningGame::startOnEmptyScene() {
    const engine::Size frame = engine::stage().frameSize();
    // Width over height, so a frame of 1920 by 1080 gives about 1.78. It is set before the sheets
    // and the server are loaded.
    s_resolution_ratio = frame.width / frame.height;
    engine::testing::loadBakedSheets();
    startServer();
    VorlCardStore::getInstance()->loadCardDefine("card_define.json");
    return showEmptyScene();
}

void RunningGame::waitForScene(SceneID id) {
    const auto arrived = [id] {
        // The id alone is not enough, since it can match while the scene change is still under
        // way.
        return SceneManager::getInstance()->getCurrentSceneID() == id && !engine::stage().isChangingScene();
    };
    if (!runUntil(arrived)) {
        throw std::runtime_error("scene " + std::to_string(static_cast<int>(id)) + " never opened");
    }
}

std::vector<engine::Node*> RunningGame::shownNodes() {
    std::vector<engine::Node*> nodes;
    if (engine::Scene* scene = engine::stage().runningScene()) {
        collectShown(*scene, nodes);
    }
    collectShown(engine::stage().overlay(), nodes);
    // A scene S with children A and B and an overlay O is collected as S, A, B, O and returned as
    // O, B, A, S, so the overlay wins over the scene and a child over its parent.
    std::ranges::reverse(nodes);
    return nodes;
}

std::string RunningGame::textOf(std::string_view name) {
    engine::Node& node = require(name);
    const auto* text = dynamic_cast<engine::Text*>(&node);
    return (text ? text : engine::findNode<engine::Text>(&node, "Label"))->text();
}

void RunningGame::press(std::string_view name) {
    tap(require(name));
    run(kPopupSeconds);
}

}  // namespace quav::test
