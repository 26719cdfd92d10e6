#pragma once

#include <string>

#include "common/Language.h"
#include "common/NotificationID.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "ui/base/BoardID.h"

namespace quav {

class Value;

/// Base of every board and popup: a layer over the whole screen that keeps all input from what is behind
/// it, with one panel that grows in when it enters and shrinks away when it closes.
class InterfacePopupBoard : public engine::ColorLayer {
public:
    enum class State { Opened, Closed };

    InterfacePopupBoard();
    ~InterfacePopupBoard() override;
    bool init() override;

    /// Called on every change of language; sets the texts anew.
    virtual void changeLanguage(Language) {}
    virtual void onNotify(void* sender, NotificationID id, const Value& value);
    virtual State getState() const { return _state; }
    virtual void setState(State state) { _state = state; }
    virtual void open();
    /// From here on the popup's widgets no longer act, though it swallows touches until it is gone.
    virtual void close(bool immediate);

    void attach(engine::Node* parent, engine::ZOrder zOrder = kPopupZOrder);

    /// The colour over the screen behind the panel.
    engine::Color getColor() const { return _color; }
    void setColor(engine::Color color);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;
    bool onWheel(const engine::WheelEvent&) override { return true; }
    void onKeyReleased(engine::KeyEvent& event) override;

protected:
    /// Dims the screen and makes the layout's "Root" the panel, in the middle of the screen.
    void loadPanel(const std::string& layoutFile);
    /// What the back key and a touch outside the panel do, where they are allowed: close.
    virtual void dismiss() { close(false); }

    void onEnter() override { open(); }

    const engine::Size _winSize = size();
    const engine::Size _layerSize = size();
    engine::Handle<engine::Widget> _panel;
    bool _closeOnBack = true;
    bool _closeOnTouchOutside = true;

private:
    engine::Color _color = engine::kTransparent;
    State _state = State::Closed;
};

}  // namespace quav
