// From a place's card to the table: the bet ticket and the answer to joining.

#include <numeric>

#include "channel/AnswerResults.h"
#include "common/JsonHelper.h"
#include "common/MoneyText.h"
#include "common/Text.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyTicketFlightBoard.h"
#include "popups/StandardPopups.h"
#include "popups/YesNoConfirmPopup.h"
#include "ui/base/BoardManager.h"

namespace quav {
namespace {

constexpr engine::Size kRequirementSize{570, 220};

// The number is cast unchecked. A value outside the enum counts as a refusal in onTicket and
// matches no case in onJoinGame, so neither opens anything for it.
Admission admissionOf(const JsonValue& answer) {
    return static_cast<Admission>(JsonHelper::getInt(answer, "result"));
}

double requiredMoney(const JsonValue& answer) {
    return JsonHelper::getDouble(answer, "require");
}

std::string requiredMoneyText(const JsonValue& answer) {
    return GameUtils::MoneyFormatShortCut(requiredMoney(answer), "$");
}

// Fields missing from the answer fall back to city 1, table 1, a bet of 1 and a bonus rate of 1,
// so the gameplay scene gets a value under each key.
void openTable(const JsonValue& answer) {
    using namespace TableParameter;
    SceneManager::getInstance()->openScene(
        SceneID::Gameplay, ValueMapIntKey{{kCity, JsonHelper::getInt(answer, "city_id", 1)},
                                          {kTable, JsonHelper::getInt(answer, "table_id", 1)},
                                          {kBet, JsonHelper::getDouble(answer, "bet", 1)},
                                          {kBonusRate, JsonHelper::getDouble(answer, "bonus", 1)},
                                          {kJackpot, JsonHelper::getBool(answer, "jackpot")}});
}

}  // namespace

// Opens the bet ticket for the place the server has just admitted the user to. Refusals end here:
// with a required amount they show the money dialog, without one nothing appears.
void LobbyScene::onTicket(const JsonValue& answer) {
    if (admissionOf(answer) != Admission::Granted) {
        // A refusal that names no amount is not about money.
        if (requiredMoney(answer) > 0) {
            showMoneyRequirement(answer);
        }
        return;
    }
    // The cast gives null when no ticket is open. Closing an earlier one first keeps a second
    // answer from stacking two tickets on the scene.
    if (auto* old = dynamic_cast<InterfacePopupBoard*>(childByTag(BoardID::LobbyTicketFlight))) {
        old->close(false);
    }
    // The ticket starts halfway between the limits: 100 and 500 give 300.
    const double middleBet =
        std::midpoint(JsonHelper::getDouble(answer, "min_bet"), JsonHelper::getDouble(answer, "max_bet"));
    LobbyTicketFlightBoard* ticket = BoardManager::getInstance()->createLobbyTicketFlightBoard();
    ticket->initValue(static_cast<CityType>(JsonHelper::getInt(answer, "city_id")), middleBet,
                      static_cast<float>(JsonHelper::getDouble(answer, "lucky_bonus")));
    ticket->setColor(engine::kTransparent);
    ticket->setLobbyScene(this);
    ticket->attach(this);
}

// Each shortage has its own message: below the jackpot minimum the dialog offers the rules, below
// the table minimum the user is told what the table needs. A plain refusal stays silent.
void LobbyScene::onJoinGame(const JsonValue& answer) {
    switch (admissionOf(answer)) {
        case Admission::Granted: openTable(answer); break;
        case Admission::BelowJackpotMinimum: showMoneyRequirement(answer); break;
        case Admission::BelowTableMinimum: GameUtils::showTableNeedsMoney(this, requiredMoney(answer)); break;
        case Admission::Refused: break;
    }
}

// Shared by a refused ticket and a refused join; both answers carry the amount under "require".
void LobbyScene::showMoneyRequirement(const JsonValue& answer) {
    YesNoConfirmPopup* dialog = BoardManager::getInstance()->createYesNoConfirmPopup();
    dialog->setContent(text(TextId::JackpotNeedsMoney, requiredMoneyText(answer)));
    dialog->setButtonLabel(text(TextId::SeeRules), "OK");
    dialog->setSize(kRequirementSize.width, kRequirementSize.height);
    dialog->setCallback([this, dialog](YesNoConfirmResult result) {
        // Yes is the button labelled with SeeRules. The explanation is opened before the dialog
        // closes, and close is told which way the user chose.
        const bool wantsRules = result == YesNoConfirmResult::Yes;
        if (wantsRules) {
            GameUtils::showJackpotExplain(this);
        }
        dialog->close(wantsRules);
    });
    dialog->attach(this);
}

}  // namespace quav
