/*
 * Takes a snapshot of the running scene: its name, what lies over it and what would take a touch.
 * Screen::look searches the node tree for covers first, because they decide where the targets come
 * from. With no cover these are the widgets of the whole scene plus the user's hand; otherwise
 * only those inside the topmost cover, so nothing beneath a popup is offered.
 */
#include "soak/monkey/Screen.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "cards/GPVorlControlCardLayer.h"
#include "engine/scene/Stage.h"
#include "support/game/TableGame.h"
#include "table/GPVorlScene.h"
#include "table/TutorialView.h"
#include "ui/base/InterfacePopupBoard.h"
#include "ui/base/LoadingLayer.h"

namespace quav::soak {
namespace {

using engine::Node;

bool isCover(const Node& node) {
    return dynamic_cast<const InterfacePopupBoard*>(&node) || dynamic_cast<const TutorialView*>(&node) ||
           dynamic_cast<const LoadingLayer*>(&node);
}

// Children are walked last to first and before their parent, which is what puts the topmost cover
// at the front. An invisible node ends the walk, so its visible children do not count either.
void collectCovers(const Node& node, std::vector<const Node*>& covers) {
    if (!node.isVisible()) {
        return;
    }
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        collectCovers(**child, covers);
    }
    if (node.keysEnabled() && isCover(node)) {
        covers.push_back(&node);
    }
}

void collectWidgets(const Node& node, std::vector<Target>& targets) {
    if (!node.isVisible()) {
        return;
    }
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        collectWidgets(**child, targets);
    }
    // Only this node drops out here; its children have already been collected.
    if (node.touchMode() == engine::TouchMode::Ignore) {
        return;
    }
    const engine::Rect box = node.worldBox();
    if (const auto* widget = dynamic_cast<const engine::Widget*>(&node);
        widget && widget->acceptsTouchAt(box.center()) &&
        engine::Rect{{}, engine::stage().visibleSize()}.contains(box.center())) {
        targets.push_back({node.name(), box});
    }
}

void collectHand(std::vector<Target>& targets) {
    if (const GPVorlScene* table = test::TableGame::table(); table && table->getControlLayer()) {
        for (const VorlCard* card : table->getControlLayer()->getListHandCardsMainUser()) {
            targets.push_back({"card", card->worldBox()});
        }
    }
}

std::string sceneName() {
    switch (SceneManager::getInstance()->getCurrentSceneID()) {
        case SceneID::Lobby: return "lobby";
        case SceneID::Gameplay: return "table";
        default: return "splash";
    }
}

}  // namespace

Screen Screen::look() {
    const Node& root = *engine::stage().runningScene();
    Screen screen;
    screen.scene = sceneName();
    screen.isFading = engine::stage().isChangingScene();
    collectCovers(root, screen.covers);
    if (screen.covers.empty()) {
        collectWidgets(root, screen.targets);
        collectHand(screen.targets);
    } else {
        collectWidgets(*screen.covers.front(), screen.targets);
    }
    return screen;
}

std::string Screen::front() const {
    return covers.empty() ? scene : classNameOf(*covers.front());
}

const Target* Screen::find(std::string_view name) const {
    // Names may repeat, as "card" does for a whole hand; the first match wins.
    const auto found = std::ranges::find(targets, name, &Target::name);
    return found != targets.end() ? &*found : nullptr;
}

std::string classNameOf(const Node& node) {
    // The demangler allocates with malloc, so the buffer has to be released with std::free.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable.get();
    // "a::Popup" gives "Popup". Without a colon rfind returns npos, npos + 1 wraps to 0 and the
    // whole name stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace quav::soak
