/*
 * Walks the visible nodes of the running scene depth first and collects the labels that show the
 * user's money. collect carries the nearest enclosing lobby, popup or seat down as the holder, and
 * labelOf decides by the label's name together with that holder's type. The result points into the
 * live scene, so it holds only while those nodes exist.
 */
#include "soak/monkey/MoneyLabels.h"

#include "channel/Slot.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyInfoUserBoard.h"
#include "lobby/LobbyScene.h"
#include "popups/VideoRewardsPopup.h"
#include "table/GPVorlUserSlotNode.h"
#include "ui/base/InterfacePopupBoard.h"

namespace quav::soak {
namespace {

using engine::Node;

// The popup or seat that the label lies in, or the scene.
const MoneyLabel* labelOf(const Node& node, const Node& holder, std::vector<MoneyLabel>& labels) {
    const auto* text = dynamic_cast<const engine::Text*>(&node);
    if (!text) {
        return nullptr;
    }
    // The pointer serves as a yes or no at once; the next label added may move the vector's
    // elements.
    const auto add = [&](const char* what, const Node* counter, const char* prefix) {
        return &labels.emplace_back(MoneyLabel{what, text, counter, prefix});
    };
    const std::string& name = node.name();
    // Lobby and ladder use the same node name, so the holder's type alone tells them apart.
    if (name == "TextBMMoneyUser" && dynamic_cast<const LobbyScene*>(&holder)) {
        return add("the lobby's money", text, "");
    }
    if (name == "TextBMMoneyUser" && dynamic_cast<const VideoRewardsPopup*>(&holder)) {
        return add("the ladder's money", text, "");
    }
    if (name == "LabelMoney" && dynamic_cast<const LobbyInfoUserBoard*>(&holder)) {
        return add("the profile's money", text, "$");
    }
    if (const auto* seat = dynamic_cast<const GPVorlUserSlotNode*>(&holder);
        name == "TextMoney" && seat && seat->isActive() && seat->getSlotIdx() == kUserSlot) {
        return add("the seat's money", seat, "$");
    }
    return nullptr;
}

void collect(const Node& node, const Node& holder, std::vector<MoneyLabel>& labels) {
    if (!node.isVisible()) {
        return;
    }
    const bool holds = dynamic_cast<const LobbyScene*>(&node) ||
                       dynamic_cast<const InterfacePopupBoard*>(&node) ||
                       dynamic_cast<const GPVorlUserSlotNode*>(&node);
    if (labelOf(node, holder, labels)) {
        return;
    }
    for (const auto& child : node.children()) {
        // A holder is itself judged against the one above it; only its descendants get it as
        // theirs.
        collect(*child, holds ? node : holder, labels);
    }
}

}  // namespace

std::vector<MoneyLabel> moneyLabelsOnStage() {
    std::vector<MoneyLabel> labels;
    if (const Node* scene = engine::stage().runningScene()) {
        collect(*scene, *scene, labels);
    }
    return labels;
}

}  // namespace quav::soak
