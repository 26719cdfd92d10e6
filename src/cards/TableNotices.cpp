// What draws the user's eye: the refusal notice, the blinking frames and the sparkle of a take.

#include "cards/GPVorlControlCardLayer.h"
#include "engine/action/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::Widget;

// In the scene: above the table's layers, below the popups.
constexpr int kNoticeZOrder = 200;
// Added once to the text's width for the whole frame, not once for each side.
constexpr float kNoticePadding = 150;
constexpr float kNoticeFadeSeconds = 0.05f;
constexpr float kNoticeSeconds = 2;

constexpr float kBlinkFadeSeconds = 0.75f;
constexpr float kBlinkRestSeconds = 0.1f;

}  // namespace

void GPVorlControlCardLayer::showNotifyWrong(const std::string& text) {
    auto* label = _notice->find<engine::Text>("TextNotify");
    label->setText(text);
    _notice->setSize({label->size().width + kNoticePadding, _notice->size().height});

    // The position is converted before the notice changes its parent, because the world position
    // is worked out through the parent it still has.
    _notice->setPosition(_scene->toLocal(_notice->worldPosition()));
    _notice->setScale(_root->scale());
    _scene->addChild(_notice, kNoticeZOrder);

    _notice->setVisible(true);
    _notice->setOpacity(0);
    // Drops the run of an earlier notice, whose last step would hide this one. With 0.05 + 2 +
    // 0.05 = 2.1 s a run, a second text that comes after 1.5 s would otherwise vanish 0.6 s later.
    _notice->stopAllActions();
    _notice->run(
        sequence(fadeIn(kNoticeFadeSeconds), delay(kNoticeSeconds), fadeOut(kNoticeFadeSeconds), hide()));
}

Widget* GPVorlControlCardLayer::showEffectHighlight(const std::string& name, Node* parent, engine::Size size,
                                                    engine::Vec2 position, int zOrder) {
    Widget* frame = engine::clone(_scene->getInterfaceLayer()->getLayoutEffectHint());
    frame->setSize(size);
    frame->setPosition(position);
    frame->setVisible(true);
    parent->addChild(frame, zOrder);
    // One blink takes 0.75 + 0.1 + 0.75 + 0.1 = 1.7 s and repeats until the frame is removed.
    frame->child<Node>("LayoutImage")
        ->run(ambient(
            forever(sequence(eased(Ease::SineIn, fadeOut(kBlinkFadeSeconds)), delay(kBlinkRestSeconds),
                             eased(Ease::SineIn, fadeIn(kBlinkFadeSeconds)), delay(kBlinkRestSeconds)))));
    // A frame without a name is not recorded, so the removal methods never reach it and the caller
    // has to keep the returned pointer.
    if (!name.empty()) {
        _highlightFrames[name].emplace_back(frame);
    }
    return frame;
}

void GPVorlControlCardLayer::removeEffectHighlight(const std::string& name) {
    // The list is emptied in the same step that hands it to the loop. An unknown name gets an
    // empty list, and nothing is removed.
    for (Widget* frame : std::exchange(_highlightFrames[name], {})) {
        frame->removeFromParent();
    }
}

void GPVorlControlCardLayer::removeAllEffectHighlight() {
    // Each key already exists, so the lookup in removeEffectHighlight inserts nothing while this
    // loop walks the container. The names stay, with empty lists.
    for (const auto& entry : _highlightFrames) {
        removeEffectHighlight(entry.first);
    }
}

void GPVorlControlCardLayer::showEffectTakeCardParticle(engine::Vec2 position, int zOrder) {
    auto* sparkle = engine::create<engine::ParticleSystem>("ui/particle/take.plist");
    sparkle->setPosition(position);
    sparkle->setRemoveWhenFinished(true);
    _root->addChild(sparkle, zOrder);
}

}  // namespace quav
