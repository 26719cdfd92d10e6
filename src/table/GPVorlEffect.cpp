/*
 * Sets up the nodes that hold the effects and shows the marks at the seats. initLayout() has to
 * run first, as the other methods use the root, the hint layer, the rank holders and the sparks
 * without a check. Rank and extra-turn marks go under the root and remove themselves when their
 * action sequence ends, while a no-meld mark is kept for its place and hidden or shown again.
 * reset() empties the root and the hint layer but keeps the holders and the sparks for later use.
 */
#include "table/GPVorlEffect.h"

#include "common/SoundManager.h"
#include "common/Text.h"
#include "engine/action/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Text.h"
#include "table/GPVorlSlotManager.h"
#include "table/MoneyBoxNode.h"
#include "table/TableZOrder.h"

// Building the effects, and the marks on a seat. Money, cards and the jackpot have files of their own.

namespace quav {
namespace {

using namespace engine::actions;

// In the card layer's root: above the cards of the hand, below the buttons.
constexpr int kHintZOrder = 8500;
constexpr const char* kLastPlacePicture = "ui/ImageGPVorl/vq_4th_V.png";

// Null for a rank that has no picture.
const char* rankPicture(int rank) {
    constexpr std::array kPictures{"ui/ImageGPVorl/vq_1st_V.png", "ui/ImageGPVorl/vq_2nd_V.png",
                                   "ui/ImageGPVorl/vq_3rd_V.png", kLastPlacePicture};
    // The last place is tested first: with three ready seats, rank 3 gets the last-place picture,
    // not the third-place one. Otherwise ranks outside 1 to 4 give null.
    if (rank == std::ssize(GPVorlSlotManager::getInstance()->getListReadySlotIdx())) {
        return kLastPlacePicture;
    }
    return rank >= 1 && rank <= std::ssize(kPictures) ? kPictures[rank - 1] : nullptr;
}

const char* resultPicture(VorlResultType result, int rank) {
    switch (result) {
        case VorlResultType::Mom: return "ui/ImageGPVorl/vq_mom_V.png";
        // The rank matters only here; the other results have a fixed picture.
        case VorlResultType::Normal: return rankPicture(rank);
        case VorlResultType::U: return "ui/ImageGPVorl/vq_u_V.png";
        case VorlResultType::UKhan: return "ui/ImageGPVorl/vq_ukhan_V.png";
        case VorlResultType::UTron: return "ui/ImageGPVorl/vq_utron_V.png";
        case VorlResultType::Den: return "ui/ImageGPVorl/vq_den_V.png";
        default: return kLastPlacePicture;
    }
}

void playResultSound(int place, VorlResultType result, int rank) {
    if (result == VorlResultType::Normal && rank == 1) {
        SoundManager::playSoundEffect(place == kUserPlace ? SoundEvent::UserFirst
                                                          : SoundEvent::MoneyTransfer);
    } else if (result == VorlResultType::Mom && place == kUserPlace) {
        SoundManager::playSoundEffectRandom({SoundEvent::UserNoMeld1, SoundEvent::UserNoMeld2});
    } else if (isInstantWin(result)) {
        SoundManager::playSoundEffect(SoundEvent::InstantWin);
    }
}

// A copy of the mark swells and fades behind it.
void addEcho(const engine::Sprite& mark) {
    // The mark must already have a parent, since the echo is added beside it, one z-order lower.
    // Only picture and scale are copied, not children such as the sparks. The user's mark of scale
    // 0.85 gives an echo that grows to 0.85 * 1.4 = 1.19.
    constexpr float kSeconds = 0.75f;
    constexpr float kGrowth = 1.4f;
    auto* echo = engine::create<engine::Sprite>(mark.frame());
    echo->setScale(mark.scale());
    mark.parent()->addChild(echo, mark.zOrder() - 1);
    echo->run(sequence(together(fadeOut(kSeconds), scaleBy(kSeconds, kGrowth)), removeSelf()));
}

engine::Widget* createStatusMark(const engine::Widget* pattern, int place, TextId words) {
    constexpr float kOpponentScale = 0.9f;
    engine::Widget* mark = engine::clone(pattern);
    mark->setCascadeTint(true);
    mark->setScale(place == kUserPlace ? 1 : kOpponentScale);
    mark->child<engine::Text>("Label")->setText(text(words));
    return mark;
}

}  // namespace

void GPVorlEffect::initLayout(engine::Size size, float scale, Node* scene, Node* cardRoot,
                              GPVorlInterfaceLayer*) {
    _root = engine::create<engine::Widget>();
    _root->setSize(size);
    _root->setScale(scale);
    _root->setPosition(scene->size().center());
    scene->addChild(_root, TableZOrder::Overlay);

    _hintLayer = engine::create<engine::Layer>();
    // The markers live among the cards and not under the root, so emptying the root does not
    // remove them and reset() clears them separately.
    cardRoot->addChild(_hintLayer, kHintZOrder);

    _sparks = engine::create<engine::ParticleSystem>("ui/particle/test3.plist");
    for (engine::Handle<Node>& holder : _rankHolders) {
        holder = engine::create<Node>();
    }
}

void GPVorlEffect::reset() {
    clearEffectHintGiveCard();
    // With the handles dropped, the next showEffectMOM() clones a fresh mark instead of reusing
    // one that has left the root.
    _noMeldMarks = {};
    _root->stopAllActions();
    _root->removeAllChildren();
}

void GPVorlEffect::put(Node* node, engine::Vec2 point, engine::ZOrder zOrder) {
    // The root is scaled and centred in the scene, so a world point has to be converted to its
    // coordinates.
    node->setPosition(_root->toLocal(point));
    _root->addChild(node, zOrder);
}

// Rank marks.

void GPVorlEffect::showEffectRank(engine::Vec2 point, int place, VorlResultType result, int rank) {
    constexpr float kUserScale = 0.85f;
    constexpr float kOpponentScale = 0.7f;
    constexpr float kStaySeconds = 2.5f;
    constexpr float kFadeSeconds = 0.5f;

    playResultSound(place, result, rank);
    Node* holder = _rankHolders[place];
    // An earlier mark may still be within its 2.5 + 0.5 = 3 seconds and would overlap the new one.
    holder->removeAllChildren();
    holder->setTag(rank);
    put(holder, point, Z::RankMark);

    auto* mark = engine::create<engine::Sprite>(getRankEffectSpriteFrame(result, rank));
    mark->setName("rank");
    mark->setTag(rank);
    mark->setScale(place == kUserPlace ? kUserScale : kOpponentScale);
    holder->addChild(mark);
    if (isInstantWin(result)) {
        celebrate(*mark);
    }
    addEcho(*mark);
    mark->run(sequence(delay(kStaySeconds), fadeOut(kFadeSeconds), removeSelf()));
}

void GPVorlEffect::celebrate(Node& mark) {
    constexpr float kSparksScale = 0.6f;
    // One particle system serves all places. As a child of the mark it goes when the mark is
    // removed.
    mark.addChild(_sparks);
    _sparks->setPosition(mark.size().center());
    _sparks->setScale(kSparksScale);
    _sparks->restart();
}

engine::SpriteFrame* GPVorlEffect::getRankEffectSpriteFrame(VorlResultType result, int rank) const {
    const char* picture = resultPicture(result, rank);
    return picture ? engine::spriteFrames().picture(picture) : nullptr;
}

// Status marks.

void GPVorlEffect::showEffectMOM(engine::Widget* pattern, int place, engine::Vec2 point) {
    constexpr float kFadeSeconds = 0.3f;
    engine::Handle<engine::Widget>& mark = _noMeldMarks[place];
    // The mark stays from the first call on, so a pattern passed later has no effect until
    // reset().
    if (!mark) {
        mark = createStatusMark(pattern, place, TextId::NoMeld);
    }
    put(mark, point);
    // hideEffectMOM() only makes the mark invisible, so a reused one has to be switched on again.
    mark->setVisible(true);
    mark->setOpacity(0);
    mark->run(fadeIn(kFadeSeconds));
}

void GPVorlEffect::hideEffectMOM(int place) {
    if (_noMeldMarks[place]) {
        _noMeldMarks[place]->setVisible(false);
    }
}

void GPVorlEffect::showEffectTextReturn(engine::Widget* pattern, int place, engine::Vec2 point) {
    constexpr float kFadeSeconds = 0.2f;
    constexpr float kStaySeconds = 3.5f;
    // Made anew for each call and not kept: it removes itself after 0.2 + 3.5 + 0.2 = 3.9 seconds.
    engine::Widget* mark = createStatusMark(pattern, place, TextId::ExtraTurn);
    put(mark, point);
    mark->setOpacity(0);
    mark->run(sequence(fadeIn(kFadeSeconds), delay(kStaySeconds), fadeOut(kFadeSeconds), removeSelf()));
    if (place == kUserPlace) {
        SoundManager::playSoundEffect(SoundEvent::TextReturn);
    }
}

}  // namespace quav
