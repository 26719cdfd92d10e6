#pragma once

#include <string>
#include <vector>

#include "popups/AvatarItem.h"
#include "ui/base/InterfacePopupBoard.h"

namespace quav {

/// The profile editor: a name to type and a picture to choose. It only sends requests; the screens behind it
/// take the answers.
class ChangeAvatarPopup : public InterfacePopupBoard {
public:
    bool init() override;

    /// Fills the popup from the user's profile. Call it once.
    void initValue();
    void changeLanguage(Language language) override;

protected:
    /// Asks first if there are unsaved changes.
    void dismiss() override;

private:
    void initListAvatar();
    void addItem(engine::Widget& slot, const std::string& avatar);
    void changeAvatar(const std::string& name);
    void onAvatarAction(const AvatarItem& item);

    const std::string& typedName() const;
    bool isNameChanged() const;
    bool isAvatarChanged() const;
    void saveChange();
    void showSaved();
    void confirmClosing();

    std::vector<engine::Handle<AvatarItem>> _items;
    std::string _selectedAvatar;
};

}  // namespace quav
