/*
 * Offers a bet for the next match and hands the decision to the owner through two optional
 * callbacks. The close button and a refused bet end the popup without calling either of them.
 */
#include "popups/ContinueToPlayConfirmPopup.h"

#include "common/Text.h"
#include "common/TextManager.h"
#include "common/UserData.h"
#include "engine/ui/Button.h"
#include "popups/StandardPopups.h"
#include "ui/widgets/ClickSound.h"

namespace quav {

bool ContinueToPlayConfirmPopup::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/ContinueToPlayConfirmPopup.csb");
    // No callback is given, so a bet that is merely selected does not reach `UserData`;
    // `continuePlaying` stores it.
    _selector.bind(*_panel);
    onClickWithSound(_panel->find("ButtonContinue"), [this] { continuePlaying(); });
    onClickWithSound(_panel->find("ButtonQuit"), [this] { quit(); });
    onClickWithSound(_panel->find("ButtonClose"), [this] { close(false); });
    changeLanguage(TextManager::getInstance()->getLanguageType());
    return true;
}

void ContinueToPlayConfirmPopup::initValue(CityType city, bool forceContinue, int bet) {
    // Turns off the back key, the touch outside and the close button together. The button to leave
    // the table remains, so a forced popup still has two ways out.
    _closeOnBack = _closeOnTouchOutside = !forceContinue;
    _panel->find("ButtonClose")->setVisible(!forceContinue);
    _selector.city = city;
    _selector.bet = bet;
    _selector.updateBetRange();
}

void ContinueToPlayConfirmPopup::changeLanguage(Language) {
    _panel->find<engine::Button>("ButtonContinue")->setLabel(text(TextId::ContinueWithBet));
    _panel->find<engine::Button>("ButtonQuit")->setLabel(text(TextId::LeaveTable));
}

void ContinueToPlayConfirmPopup::continuePlaying() {
    if (GameUtils::refuseJoinWithoutBet(parent(), _selector)) {
        close(false);
        return;
    }
    if (_onContinue) {
        _onContinue(_selector.bet);
    }
    UserData::getInstance()->setBet(_selector.bet);
    close(false);
}

void ContinueToPlayConfirmPopup::quit() {
    if (_onQuit) {
        _onQuit();
    }
    close(false);
}

}  // namespace quav
