/*
 * Runs the life of a popup, from loading its panel to leaving the scene. A subclass calls
 * loadPanel before the popup is attached, because entering the scene calls open, which uses the
 * panel without a check. The opened or closed state decides whether the back key and outside
 * touches may still dismiss it.
 */
#include "ui/base/InterfacePopupBoard.h"

#include "common/NotificationManager.h"
#include "engine/ui/Widgets.h"
#include "ui/base/PanelMotion.h"
#include "ui/base/ScreenScale.h"

namespace quav {
namespace {

constexpr engine::Color kDim = engine::kBlack.withAlpha(175);
constexpr int kPanelZOrder = 100;

}  // namespace

InterfacePopupBoard::InterfacePopupBoard() {
    setTouchMode(engine::TouchMode::Swallow);
    setKeysEnabled(true);
    // The callback holds a bare `this`, so the destructor has to unregister it.
    NotificationManager::getInstance()->registerNotificationWithData(
        this, NotificationID::LanguageChanged, std::bind_front(&InterfacePopupBoard::onNotify, this));
}

InterfacePopupBoard::~InterfacePopupBoard() {
    // Asks for the existing instance only, so that a popup destroyed late does not create the
    // manager anew.
    if (NotificationManager* bus = NotificationManager::existingInstance()) {
        bus->unregisterNotification(this);
    }
}

bool InterfacePopupBoard::init() {
    setSize(_layerSize);
    setFill(_color);
    return true;
}

void InterfacePopupBoard::loadPanel(const std::string& layoutFile) {
    setColor(kDim);
    _panel = engine::loadLayoutNode(layoutFile, "Root");
    addChild(_panel, kPanelZOrder);
    _panel->setAnchor(engine::kAnchorCenter);
    _panel->setPosition(_winSize.center());
}

void InterfacePopupBoard::setColor(engine::Color color) {
    _color = color;
    setFill(color);
}

void InterfacePopupBoard::attach(engine::Node* parent, engine::ZOrder zOrder) {
    parent->addChild(this, zOrder);
}

void InterfacePopupBoard::open() {
    setState(State::Opened);
    _panel->setInert(false);
    // The animation ends at the screen's scale, so a panel on a narrow screen stays shrunk.
    playPanelOpening(*_panel, screenScale());
}

void InterfacePopupBoard::close(bool immediate) {
    // Set before the animation starts, so a second back press or touch during the fade finds the
    // popup closed and does not dismiss it again.
    setState(State::Closed);
    if (!immediate) {
        playPanelClosing(*_panel, *this);
        return;
    }
    _panel->setInert(true);
    _panel->stopAllActions();
    // Comes last, since leaving the parent may destroy this popup.
    removeFromParent();
}

void InterfacePopupBoard::onTouchEnded(const engine::Touch& touch) {
    if (_closeOnTouchOutside && getState() == State::Opened && !_panel->worldBox().contains(touch.location)) {
        dismiss();
    }
}

void InterfacePopupBoard::onKeyReleased(engine::KeyEvent& event) {
    if (event.key != engine::Key::Back) {
        return;
    }
    // Stopped even when the popup may not close on back, so the key never reaches what lies
    // behind.
    event.stopPropagation();
    if (_closeOnBack && getState() == State::Opened) {
        dismiss();
    }
}

void InterfacePopupBoard::onNotify(void* /*sender*/, NotificationID id, const Value& value) {
    if (id == NotificationID::LanguageChanged) {
        changeLanguage(static_cast<Language>(value["language_type"].asInt()));
    }
}

}  // namespace quav
