/*
 * Makes a layout cell behave as a choosable picture: a finished tap plays a short dip and spring,
 * and then reports the item through its callback. The check mark does not change by itself; the
 * owner sets it.
 */
#include "popups/AvatarItem.h"

#include "engine/ui/CheckBox.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/FramedAvatar.h"
#include "ui/widgets/Press.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::TouchPhase;

constexpr float kDip = 0.1f;

}  // namespace

AvatarItem::AvatarItem(engine::Widget* cell, Callback onChosen)
    : _cell(cell), _restScale(cell->scale()), _onChosen(std::move(onChosen)) {
    // The handler holds a plain `this`, so the item must live as long as its cell can be touched.
    cell->onTouch([this](TouchPhase phase) { onClick(phase); });
}

void AvatarItem::setAvatar(const std::string& name) {
    _avatar = name;
    // The presets are round already, and a mask each would cost the list dear.
    showAvatarIn(*_cell->find("LayoutAvatar"), name)->setMask(false);
}

void AvatarItem::setChecked(bool checked) {
    _cell->find<engine::CheckBox>("CheckBox")->setSelected(checked);
}

void AvatarItem::onClick(TouchPhase phase) {
    // Any new touch event also drops a choice whose animation is still running, so two quick taps
    // report once. At a rest scale of 0.8 the cell dips to 0.7 and returns before the callback
    // runs.
    _cell->stopAllActions();
    if (phase == TouchPhase::Cancelled) {
        _cell->run(pressTo(_restScale));
    } else if (phase == TouchPhase::Ended) {
        _cell->run(sequence(scaleTo(kPressSeconds, _restScale - kDip), pressTo(_restScale), call([this] {
                                playClick();
                                _onChosen(*this);
                            })));
    }
}

}  // namespace quav
