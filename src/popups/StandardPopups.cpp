/*
 * Fills and attaches the popups that several screens share. The popups it builds itself are
 * created by BoardManager, given their content and attached to the parent last. Both jackpot texts
 * go through one helper and differ in wording and height. A join without a bet either leads on to
 * the money notice or ends in a plain one, and the rating request goes to the host or over the
 * bus.
 */
#include "popups/StandardPopups.h"

#include "bridge/CallToOtherLanguage.h"
#include "bridge/RemoteConfig.h"
#include "channel/MessageSender.h"
#include "common/Globals.h"
#include "common/MoneyText.h"
#include "common/NotificationManager.h"
#include "common/Text.h"
#include "common/Value.h"
#include "popups/NotifyPopup.h"
#include "popups/RatingPopup.h"
#include "ui/base/BoardManager.h"
#include "ui/widgets/BetSelector.h"

namespace quav::GameUtils {
namespace {

constexpr engine::Size kRulesSize{700, 460};
constexpr engine::Size kRulesWithFeeSize{700, 470};
constexpr engine::Size kTableNeedsMoneySize{560, 200};

// The parent is checked before anything is created, so with a null one the callback is dropped
// without being run.
void showJackpotRules(engine::Node* parent, const std::string& rules, engine::Size size,
                      std::function<void()> callback) {
    if (!parent) {
        return;
    }
    NotifyPopup* notice = BoardManager::getInstance()->createNotifyPopup();
    notice->setTopic(text(TextId::Jackpot), "ui/ImagesCommon/hoard_jar.png");
    notice->initValue(rules, std::move(callback));
    notice->setButtonLable(text(TextId::GotIt));
    notice->setSize(size.width, size.height);
    notice->attach(parent);
}

// Read from the shared requirement at each call, so the rules quote the figure in force when the
// popup opens.
std::string jackpotEntryMoney() {
    return MoneyFormatShortCut(s_jackpotRequire.requireMoneyMinimum, "$");
}

}  // namespace

void showRatingPopup(engine::Node* parent, int state, const std::string& condition) {
    if (!parent) {
        return;
    }
    RatingPopup* popup = BoardManager::getInstance()->createRatingPopup();
    popup->setStateRating(state);
    popup->setConditionOpen(condition);
    popup->attach(parent);
}

void showRatingAndReview(int state, const std::string& condition) {
    if (RemoteConfig::getBoolean("function_rating_in_app_review_enable", false)) {
        CallToOtherLanguage::getInstance()->showInAppReview(state, condition);
        return;
    }
    // The rating popup needs a parent, and none is known here, so the two values travel in a map.
    // Whoever handles the notification has to read them under these same keys, "state" and
    // "condition".
    NotificationManager::getInstance()->postNotification(
        NotificationID::ShowRatingPopup, Value(ValueMap{{"state", state}, {"condition", condition}}));
}

void showJackpotExplain(engine::Node* parent, std::function<void()> callback) {
    const std::string rules = text(TextId::JackpotRules, s_jackpotRequire.consecutive, jackpotEntryMoney());
    showJackpotRules(parent, rules, kRulesSize, std::move(callback));
}

void showJackpotExplain2(engine::Node* parent, std::function<void()> callback, int, double bet, double fee) {
    // The arguments fill the text by position: fee, bet, consecutive count, entry money. The fee
    // and the entry money carry a "$", the bet does not.
    const std::string rules =
        text(TextId::JackpotRulesWithFee, MoneyFormatShortCut(fee, "$"), MoneyFormatShortCut(bet),
             s_jackpotRequire.consecutive, jackpotEntryMoney());
    showJackpotRules(parent, rules, kRulesWithFeeSize, std::move(callback));
}

void showTableNeedsMoney(engine::Node* parent, double required, std::function<void()> callback) {
    if (!parent) {
        return;
    }
    NotifyPopup* notice = BoardManager::getInstance()->createNotifyPopup();
    notice->initValue(text(TextId::TableNeedsMoney, MoneyFormatShortCut(required, "$")), std::move(callback));
    notice->setSize(kTableNeedsMoneySize.width, kTableNeedsMoneySize.height);
    notice->attach(parent);
}

// True tells the caller to drop the join, and it is returned even when a null parent means that no
// notice could be shown.
bool refuseJoinWithoutBet(engine::Node* parent, const BetSelector& selector) {
    if (selector.offersBet()) {
        return false;
    }
    if (const std::optional<double> required = selector.moneyForFirstBet()) {
        // The request is handed over as the callback, not called here, so it goes out only when
        // the notice is dismissed.
        showTableNeedsMoney(parent, *required, MessageSender::requestShowGoldBonusPopup);
    } else if (parent) {
        // More money would not help: the table has no bet for this place at any money above the user's.
        NotifyPopup::show(parent, text(TextId::FeatureOff));
    }
    return true;
}

}  // namespace quav::GameUtils
