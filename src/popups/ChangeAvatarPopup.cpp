/*
 * Lets the user edit a name and pick a picture, and sends a request for whichever of the two
 * differs from `UserData`. The typed name lives in the text field and the picked picture in
 * `_selectedAvatar`, so nothing is changed until `saveChange`. The list is built from templates in
 * the layout, and a tap on an item comes back through `onAvatarAction`. Closing with unsaved
 * changes goes through a question first.
 */
#include "popups/ChangeAvatarPopup.h"

#include <array>

#include <fmt/format.h>

#include "bridge/Firebase.h"
#include "channel/MessageSender.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "common/UserData.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"
#include "popups/YesNoConfirmPopup.h"
#include "ui/base/BoardManager.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/FramedAvatar.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::Text;
using engine::Widget;

// The numbers of the pictures in BotAvatar/, as they are shown. A new profile has the first.
constexpr std::array kPresets{54, 2,  1,  6,  7,  8,  9,  10, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                              21, 22, 23, 24, 25, 26, 27, 28, 3,  33, 34, 35, 36, 37, 38, 39, 4,
                              40, 42, 43, 45, 46, 47, 48, 49, 5,  50, 52, 53, 55, 56, 58};

constexpr float kSavedFadeSeconds = 0.15f;
constexpr float kSavedStaySeconds = 1.2f;

// The copy is shown even if the template itself is hidden in the layout.
Widget* visibleCopy(const Widget* original) {
    Widget* copy = engine::clone(original);
    copy->setVisible(true);
    return copy;
}

// Slots count from 1. Null past the end of the row.
Widget* slotOf(const Widget& row, int number) {
    return row.findOptional(fmt::format("LayoutSlot{}", number));
}

}  // namespace

bool ChangeAvatarPopup::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/ChangeAvatarPopup.csb");
    onClickWithSound(_panel->find("ButtonSave"), [this] { saveChange(); });
    onClickWithSound(_panel->find("ButtonRename"),
                     [this] { _panel->find<engine::TextField>("TextFieldName")->beginEditing(); });
    // Bound without a click sound, because `dismiss` plays it.
    _panel->find("ButtonClose")->onClick([this] { dismiss(); });
    _panel->find("ButtonDevice")->onClick(playClick);
    changeLanguage(TextManager::getInstance()->getLanguageType());
    return true;
}

void ChangeAvatarPopup::initValue() {
    _panel->find<Text>("TextFieldName")->setText(UserData::getInstance()->getUserName());
    // The items must exist before `changeAvatar`, which ticks the one in use. A second call would
    // append all the rows again.
    initListAvatar();
    changeAvatar(UserData::getInstance()->getAvatarLink());
}

void ChangeAvatarPopup::changeLanguage(Language) {
    _panel->find<Text>("LabelTitle")->setText(text(TextId::EditProfileTitle));
    _panel->find<Text>("LabelName")->setText(text(TextId::YourName));
    _panel->find<Text>("LabelAvatars")->setText(text(TextId::ChooseAvatar));
    _panel->find<Text>("LabelSaved")->setText(text(TextId::Saved));
    _panel->find<engine::Button>("ButtonSave")->setLabel(text(TextId::Save));
    _panel->find<engine::Button>("ButtonDevice")->setLabel(text(TextId::PictureFromDevice));
}

void ChangeAvatarPopup::initListAvatar() {
    auto* list = _panel->find<engine::ListView>("ListViewContent");
    const Widget* rowTemplate = _panel->find("LayoutRowTemplate");
    Widget* row = nullptr;
    int slot = 0;
    // Stays 0 if the user's picture is not a preset, and the list then shows its first row.
    int rowInUse = 0;
    for (const int preset : kPresets) {
        // The layout decides how many pictures a row takes. With four slots in the template, the
        // fifth picture looks for `LayoutSlot5`, finds null, and starts a new row at slot 1. The
        // template needs at least `LayoutSlot1`, as the result below is used without a check.
        if (!row || !slotOf(*row, ++slot)) {
            row = visibleCopy(rowTemplate);
            list->addItem(row);
            slot = 1;
        }
        addItem(*slotOf(*row, slot), fmt::format("BotAvatar/{}.png", preset));
        if (_items.back()->avatar() == UserData::getInstance()->getAvatarLink()) {
            rowInUse = list->itemCount() - 1;
        }
    }
    list->showItem(rowInUse);
}

void ChangeAvatarPopup::addItem(Widget& slot, const std::string& avatar) {
    Widget* cell = visibleCopy(_panel->find("LayoutAvatarTemplate"));
    cell->setName(avatar);
    cell->setPosition(slot.size().center());
    // Fits the cell to the slot's width: 90 over 120 gives 0.75. This has to precede the
    // `AvatarItem`, which takes the current scale as its rest scale.
    cell->setScale(slot.size().width / cell->size().width);
    slot.addChild(cell);
    auto* item = engine::create<AvatarItem>(cell, [this](AvatarItem& chosen) { onAvatarAction(chosen); });
    item->setAvatar(avatar);
    // The slot owns just the cell, so this list is what keeps the item and its touch handler
    // alive.
    _items.emplace_back(item);
}

void ChangeAvatarPopup::changeAvatar(const std::string& name) {
    _selectedAvatar = name;
    showAvatarIn(*_panel->find("PanelAvatar"), name);
    for (AvatarItem* item : _items) {
        // Compares whole names, so a picture that is not a preset leaves every box unticked.
        item->setChecked(item->avatar() == name);
    }
}

void ChangeAvatarPopup::onAvatarAction(const AvatarItem& item) {
    changeAvatar(item.avatar());
    // Logged at the tap, saved or not. The initial selection calls `changeAvatar` directly and is
    // not logged.
    Firebase::logChangeAvatar(item.avatar());
}

const std::string& ChangeAvatarPopup::typedName() const {
    return _panel->find<Text>("TextFieldName")->text();
}

bool ChangeAvatarPopup::isNameChanged() const {
    // Measured against the profile as it is now, so after a save this stays true until `UserData`
    // holds the new name.
    return typedName() != UserData::getInstance()->getUserName();
}

bool ChangeAvatarPopup::isAvatarChanged() const {
    return _selectedAvatar != UserData::getInstance()->getAvatarLink();
}

void ChangeAvatarPopup::saveChange() {
    // An emptied name counts as a change, so closing asks about it, but it is never sent. A new
    // picture is still sent in that case.
    if (isNameChanged() && !typedName().empty()) {
        MessageSender::requestChangeName(typedName());
        showSaved();
    }
    if (isAvatarChanged()) {
        MessageSender::requestChangeProfilePicture(_selectedAvatar);
        showSaved();
    }
}

void ChangeAvatarPopup::showSaved() {
    Widget* mark = _panel->find("ImageSaved");
    // When both name and picture are saved this runs twice in a row, and the second call restarts
    // the mark. It takes 0.15 + 1.2 + 0.15 = 1.5 s in all. It tells that the request was sent, not
    // that it was answered.
    mark->stopAllActions();
    mark->run(sequence(fadeIn(kSavedFadeSeconds), delay(kSavedStaySeconds), fadeOut(kSavedFadeSeconds)));
}

void ChangeAvatarPopup::dismiss() {
    playClick();
    if (isNameChanged() || isAvatarChanged()) {
        confirmClosing();
    } else {
        close(false);
    }
}

void ChangeAvatarPopup::confirmClosing() {
    YesNoConfirmPopup* question = BoardManager::getInstance()->createYesNoConfirmPopup();
    question->setContent(text(TextId::SaveChangesQuestion));
    question->setCallback([this, question](YesNoConfirmResult result) {
        question->close(false);
        if (result == YesNoConfirmResult::Yes) {
            // Reads the name from the panel, so it comes before the popup closes. Any other answer
            // drops the changes and closes as well.
            saveChange();
        }
        close(false);
    });
    question->attach(this);
}

}  // namespace quav
