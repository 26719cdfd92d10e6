#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace quav {

/// One picture to choose from in the profile editor.
class AvatarItem : public engine::Ref {
public:
    using Callback = std::function<void(AvatarItem&)>;

    /// The cell springs back to the scale it has now.
    AvatarItem(engine::Widget* cell, Callback onChosen);

    const std::string& avatar() const { return _avatar; }
    void setAvatar(const std::string& name);
    void setChecked(bool checked);

private:
    void onClick(engine::TouchPhase phase);

    engine::Handle<engine::Widget> _cell;
    float _restScale;
    std::string _avatar;
    Callback _onChosen;
};

}  // namespace quav
