/*
 * Builds the look of a card from child sprites that are made when first needed and swapped through
 * one helper, so that the scene and the handle change together. Subclasses set `_open` and call
 * showSide, which leaves at most one side visible; hit test and size then follow that side. Shade
 * and taken mark are kept once made and only switched on and off, while the meld border exists
 * just for the length of its flash.
 */
#include "cards/VorlBaseCard.h"

#include <fmt/core.h>

#include "cards/VorlCardStore.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::Sprite;

// Listed from bottom to top: the shade darkens the side, and the meld border stays bright above
// it.
enum class Z { Side, TakenMark, Shade, MeldBorder };

constexpr int kShadeOpacity = 100;
// Eleven frames of 0.1 s make a flash of 1.1 s. The names run from boder_00000 to boder_00010.
constexpr int kBorderFrameCount = 11;
constexpr float kBorderFrameSeconds = 0.1f;
constexpr float kBorderScale = 0.97f;

Sprite* storedSprite(const std::string& name) {
    return engine::create<Sprite>(VorlCardStore::getInstance()->getFrame(name));
}

std::vector<std::string> borderFrames() {
    std::vector<std::string> names;
    names.reserve(kBorderFrameCount);
    for (int frame = 0; frame < kBorderFrameCount; ++frame) {
        names.push_back(fmt::format("ui/ImageGPVorl/boder_000{:02}.png", frame));
    }
    return names;
}

}  // namespace

void VorlBaseCard::reset() {
    // Comes first, or an action still under way would go on changing the values that are set
    // below.
    stopAllActions();
    _cardIndex = _cardValue = kNoCard;
    _open = _locked = false;
    replace(_front, nullptr, Z::Side);
    replace(_back, nullptr, Z::Side);
    setTint(engine::kWhite);
    setOpacity(engine::kOpaque);
    setRotation(0);
    setTurn(0);
}

void VorlBaseCard::setCardIndex(int index, bool useSkin2) {
    _cardIndex = index;
    // A negative index is stored, but builds no picture.
    if (index >= 0) {
        VorlCardStore* store = VorlCardStore::getInstance();
        // Despite its digit, getCardFront1 gives the table skin, which is skin 2.
        replace(_front, useSkin2 ? store->getCardFront1(index) : store->getCardFront(index), Z::Side);
        // A newly composed face starts with the plain front, so a mark set earlier has to be
        // applied again.
        applyTakenLook();
    }
    showSide();
}

void VorlBaseCard::setBack(int id) {
    replace(_back, storedSprite(VorlCardStore::getCardBackSpriteNameFromID(id)), Z::Side);
    showSide();
}

void VorlBaseCard::setHighLight(bool on) {
    if (!_takenMark) {
        replace(_takenMark, storedSprite("ui/ImageGPVorl/highlight_card_taked.png"), Z::TakenMark);
        _takenMark->setOpacity(0);  // What the player sees is the golden base.
    }
    // The visibility of the mark is the stored flag that getHighLight reads, so it must be set
    // before applyTakenLook chooses the front.
    _takenMark->setVisible(on);
    applyTakenLook();
}

bool VorlBaseCard::getHighLight() const {
    return _takenMark && _takenMark->isVisible();
}

void VorlBaseCard::setHide(bool on) {
    if (!_shade) {
        replace(_shade, storedSprite(VorlCardStore::kFrontPicture), Z::Shade);
        _shade->setTint(engine::kBlack);
        _shade->setOpacity(kShadeOpacity);
    }
    _shade->setVisible(on);
}

bool VorlBaseCard::isDarkened() const {
    return _shade && _shade->isVisible();
}

void VorlBaseCard::setEffectHightLightQorn(bool on) {
    if (!on) {
        replace(_meldBorder, nullptr, Z::MeldBorder);
    } else if (!_meldBorder) {
        // Reached only while no border exists, so a repeated request does not restart a running
        // flash. The last step of the sequence clears the handle, and the next request can flash
        // again.
        replace(_meldBorder, storedSprite("ui/ImageGPVorl/boder_00000.png"), Z::MeldBorder);
        _meldBorder->setScale(kBorderScale);
        _meldBorder->run(sequence(playFrames(kBorderFrameSeconds, borderFrames()),
                                  call([this] { setEffectHightLightQorn(false); })));
    }
}

bool VorlBaseCard::containPoint(engine::Vec2 point) const {
    const Node& side = shownSide();
    // Without a visible side, shownSide returns the card itself, and then no point counts as a
    // hit.
    return &side != this && side.boundingBox().contains(point);
}

engine::Size VorlBaseCard::getContentSize() const {
    return shownSide().size();
}

void VorlBaseCard::showSide() {
    if (_front) {
        _front->setVisible(_open);
    }
    if (_back) {
        _back->setVisible(!_open);
    }
}

// The card itself while neither side shows.
const engine::Node& VorlBaseCard::shownSide() const {
    for (const Sprite* side : {_front.get(), _back.get()}) {
        if (side && side->isVisible()) {
            return *side;
        }
    }
    return *this;
}

void VorlBaseCard::replace(engine::Handle<Sprite>& part, Sprite* sprite, engine::ZOrder zOrder) {
    if (part) {
        // The old sprite must leave the scene before the handle is overwritten, since nothing else
        // here refers to it.
        part->removeFromParent();
    }
    part = sprite;
    if (sprite) {
        addChild(sprite, zOrder);
    }
}

void VorlBaseCard::applyTakenLook() {
    if (_front) {
        _front->setFrame(VorlCardStore::getInstance()->getFrame(
            getHighLight() ? VorlCardStore::kTakenFrontPicture : VorlCardStore::kFrontPicture));
    }
}

}  // namespace quav
