/*
 * Offers a button for each club in kClubs and has the host show that club's leaderboard on a
 * click. Both init and changeLanguage walk the table, so a further club needs an entry there and a
 * button of that name in the layout.
 */
#include "popups/LeaderboardPopup.h"

#include "bridge/CallToOtherLanguage.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ClickSound.h"

namespace quav {
namespace {

struct Club {
    const char* button;
    TextId title;
    // A pointer to a member function, which needs an object to be called on.
    void (CallToOtherLanguage::*show)();
};

constexpr Club kClubs[] = {
    {"ButtonBillionaireClub", TextId::BillionaireClub, &CallToOtherLanguage::showLeaderBoardBillionaireClub},
    {"ButtonMillionaireClub", TextId::MillionaireClub, &CallToOtherLanguage::showLeaderBoardMillionaireClub},
    {"ButtonLevelClub", TextId::LevelClub, &CallToOtherLanguage::showLeaderBoardLevel},
};

}  // namespace

bool LeaderboardPopup::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/LeaderboardPopup.csb");
    onClickWithSound(_panel->find("ButtonClose"), [this] { close(false); });
    for (const Club& club : kClubs) {
        // The handler copies just that pointer and fetches the host when clicked.
        onClickWithSound(_panel->find(club.button),
                         [show = club.show] { std::invoke(show, CallToOtherLanguage::getInstance()); });
    }
    // Sets the first texts, so it has to follow loadPanel.
    changeLanguage(TextManager::getInstance()->getLanguageType());
    return true;
}

void LeaderboardPopup::changeLanguage(Language) {
    _panel->find<engine::Text>("TextTitle")->setText(text(TextId::LeaderboardTitle));
    _panel->find<engine::Text>("TextHint")->setText(text(TextId::LeaderboardHint));
    for (const Club& club : kClubs) {
        _panel->find<engine::Button>(club.button)->setLabel(text(club.title));
    }
}

}  // namespace quav
