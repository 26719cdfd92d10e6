/*
 * Draws an amount of money on a band that is resized to fit its text. The layout holds one band
 * for gains and one for losses, and setMoney shows exactly one of them. The width it leaves on the
 * root is what the bonus label is centred by and what keptOnScreen measures, so the amount is set
 * before either is used.
 */
#include "table/MoneyBoxNode.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "common/Globals.h"
#include "common/MoneyText.h"
#include "common/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace quav {
namespace {

using namespace engine::actions;

// How much wider the band is than its amount.
constexpr float kPadding = 50;
// The least room between an amount and the screen's edge.
constexpr float kEdgeMargin = 8;
constexpr engine::Color kBonusGold{255, 195, 81};

}  // namespace

bool MoneyBoxNode::init() {
    setCascadeOpacity(true);
    setCascadeTint(true);
    _root = engine::loadLayoutNode("ui/Common/MoneyBox.csb");
    _root->setPosition({});
    addChild(_root);
    return true;
}

// The sign picks both the band and the label written to. A gain of 500 gets a "+" in front, while
// a loss of 500 loses its sign when _minus is false. The label is measured after its text is set,
// at its own scale.
void MoneyBoxNode::setMoney(double amount) {
    const bool won = amount > 0;
    _root->child("Positive")->setVisible(won);
    _root->child("Negative")->setVisible(!won);

    auto* label = _root->child(won ? "Positive" : "Negative")->child<engine::Text>("TextMoney");
    label->setText(GameUtils::MoneyFormat(_minus ? amount : std::abs(amount), won ? "+" : ""));
    _root->setSize({label->size().width * label->scale() + kPadding, _root->size().height});
}

// The second scaleBy is the inverse of the first, so the box returns to whatever scale it had. The
// label removes itself after its flight, so repeated bonuses leave nothing behind.
void MoneyBoxNode::playBonusRate(float rate) {
    constexpr float kPopSeconds = 0.15f;
    constexpr float kPopScale = 1.3f;
    constexpr float kFloatSeconds = 1;
    constexpr engine::Vec2 kFloat{0, 75};

    run(sequence(eased(Ease::ElasticOut, scaleBy(kPopSeconds, kPopScale)),
                 scaleBy(kPopSeconds, 1 / kPopScale)));

    Node* label = createBonusRateLabel(rate);
    label->setPosition({_root->size().width / 2, _root->size().height / 2.5f});
    _root->addChild(label);
    label->run(sequence(together(moveBy(kFloatSeconds, kFloat), fadeOut(kFloatSeconds)), removeSelf()));
    SoundManager::playSoundEffect(SoundEvent::BonusRate);
}

// The padding is taken off because only the amount has to stay visible, not the band's ends. With
// a root 250 wide at scale 1, reach is 200 / 2 + 8 = 108, so on a screen 1000 wide x is held
// between 108 and 892. The height is left as it is.
engine::Vec2 MoneyBoxNode::keptOnScreen(engine::Vec2 world, float scale) const {
    const float reach = (_root->size().width - kPadding) / 2 * scale + kEdgeMargin;
    const float screenWidth = kDesignHeight * s_resolution_ratio;
    return {std::max(reach, std::min(world.x, screenWidth - reach)), world.y};
}

engine::Node* createBonusRateLabel(double rate) {
    auto* label = engine::create<engine::Text>(fmt::format("x{:.0f}", rate), "ui/fonts/font_normal.fnt");
    label->setTint(kBonusGold);
    return label;
}

// The turns are absolute, so the node ends upright whatever its angle was before.
Action* wobble() {
    constexpr float kDegrees = 5;
    return sequence(rotateTo(0.1f, kDegrees), rotateTo(0.15f, -kDegrees), rotateTo(0.1f, 0));
}

}  // namespace quav
