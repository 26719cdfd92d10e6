// The recurring rewards. The server decides every amount; the lobby only presents them.

#include <utility>

#include "bridge/AdsManager.h"
#include "bridge/Firebase.h"
#include "channel/AnswerResults.h"
#include "channel/MessageSender.h"
#include "common/GameTexts.h"
#include "common/JsonHelper.h"
#include "common/Numbers.h"
#include "common/SoundManager.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "engine/action/Actions.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyScene.h"
#include "popups/ChangeAvatarPopup.h"
#include "popups/DailyBonusPopup.h"
#include "popups/FreeGoldOffer.h"
#include "popups/NewsPopup.h"
#include "popups/StandardPopups.h"
#include "popups/VideoRewardsPopup.h"
#include "ui/base/BoardManager.h"
#include "ui/widgets/ClientMoney.h"
#include "ui/widgets/Reminders.h"
#include "ui/widgets/Rewards.h"

namespace quav {
namespace {

constexpr const char* kWhere = "lobby";
constexpr float kProfileEditorDelay = 1;
constexpr float kRatingDelay = 1.5f;

double moneyOf(const JsonValue& answer) {
    return JsonHelper::getDouble(answer, "money");
}

double bonusOf(const JsonValue& answer) {
    return JsonHelper::getDouble(answer, "bonus_money");
}

void checkForUpdate() {
    if (UserData::getInstance()->isEnableSuggestUpdate()) {
        MessageSender::requestCheckSuggestUpdate();
    }
}

// Hands checkForUpdate to the reward as its follow-up, while the log entry is written at once. A
// welcome_back_day of 3.9 is logged as 3.
void showWelcomeBack(engine::Node* scene, const JsonValue& answer) {
    showReward(scene, text(TextId::WelcomeBackBonus), bonusOf(answer), checkForUpdate);
    Firebase::logGetMoneyWelcomeBack(kWhere,
                                     truncateTo<int>(JsonHelper::getDouble(answer, "welcome_back_day")),
                                     static_cast<float>(bonusOf(answer)));
}

void openProfileEditor(engine::Node* parent) {
    ChangeAvatarPopup* editor = BoardManager::getInstance()->createChangeAvatarPopup();
    editor->initValue();
    editor->attach(parent);
}

}  // namespace

// A result that matches none of the four kinds does nothing. The rating data has to arrive before
// this answer, since showRatingOrNews looks at _ratingCondition as it stands now.
void LobbyScene::onLogInBonus(const JsonValue& answer) {
    switch (static_cast<LogInBonusKind>(JsonHelper::getInt(answer, "result"))) {
        case LogInBonusKind::None: showRatingOrNews(); break;
        case LogInBonusKind::Daily: showDailyBonus(answer); break;
        case LogInBonusKind::WelcomeBack: showWelcomeBack(this, answer); break;
        case LogInBonusKind::Startup: showStartUpBonus(bonusOf(answer)); break;
    }
}

void LobbyScene::showDailyBonus(const JsonValue& answer) {
    // The stamp is taken when the answer arrives, not when the user collects. The popup can stay
    // open while other answers change the money, so takeLater is told when this amount came.
    const auto receive = [this, came = ClientMoney::stamp()](double money, double /*bonus*/) {
        // Counts to what takeLater returns, not to the popup's own amount, which may be out of
        // date by then.
        _money->countTo(ClientMoney::takeLater(money, came));
        showRewardInterstitial(AdPlacement::kLoginBonus);
        checkForUpdate();
    };
    auto* popup = engine::create<DailyBonusPopup>();
    popup->setContent(moneyOf(answer), bonusOf(answer), JsonHelper::getDouble(answer, "next_bonus_money"),
                      receive);
    popup->show(this);
}

void LobbyScene::showStartUpBonus(double bonus) {
    // The editor is attached to the scene's parent, not to the scene, and parent() is asked when
    // the delay ends, not when the reward is shown.
    showReward(this, text(TextId::StartUpBonus, GameUtils::getGameName()), bonus,
               [this] { run(engine::after(kProfileEditorDelay, [this] { openProfileEditor(parent()); })); });
}

// Shows one thing at most: a rating that is due comes first, then the news, and the update check
// is made when neither applies.
void LobbyScene::showRatingOrNews() {
    if (!_ratingCondition.empty()) {
        run(engine::after(kRatingDelay, [this] {
            // The exchange happens when the delay ends and leaves both fields empty, so the same
            // rating request is not shown again at the next bonus answer.
            GameUtils::showRatingAndReview(std::exchange(_ratingState, 0),
                                           std::exchange(_ratingCondition, {}));
        }));
    } else if (!NewsPopup::showNewsPopup(this, false)) {
        checkForUpdate();
    }
}

void LobbyScene::onCheckRatingPopup(const JsonValue& answer) {
    // If the rating is not due, both fields are reset, which also drops a request still kept from
    // an earlier answer.
    const bool due = JsonHelper::getInt(answer, "result") > 0;
    _ratingState = due ? JsonHelper::getInt(answer, "rating_state") : 0;
    _ratingCondition = due ? JsonHelper::getString(answer, "rating_condition") : "";
}

void LobbyScene::onHourlyBonusData(const JsonValue& answer) {
    _hourlyButton->onAnswer(answer, this);
}

void LobbyScene::setHourlyBonusButtonState(HourlyBonusState state, double secondsLeft, double freeMoney) {
    _hourlyButton->setState(state, secondsLeft, freeMoney);
}

// Also called by onGoldBonus, so that answer must carry "ads_money" as well.
void LobbyScene::onVideoAdsMoney(const JsonValue& answer) {
    _root->find<engine::Text>("TextBMFreeGold")
        ->setText(rewardText(JsonHelper::getDouble(answer, "ads_money")));
}

void LobbyScene::onGoldBonus(const JsonValue& answer) {
    onVideoAdsMoney(answer);
    // Taking the money gives back the previous amount, which is needed below for the gain.
    const double before = ClientMoney::take(moneyOf(answer));
    SoundManager::playSoundEffect(SoundEvent::GoldReceived);
    // The gain is the difference of the two totals, not a field of the answer: 1200 now and 1000
    // before records 200.
    recordVideoGold(kWhere, moneyOf(answer) - before);
    updateOfferVideo(this, answer);
}

void LobbyScene::onSaviorGoldBonusPopup(const JsonValue& answer) {
    showFreeGoldOffer(this, answer);
}

void LobbyScene::onSaviorGoldBonus(const JsonValue& answer) {
    const double before = ClientMoney::take(moneyOf(answer));
    SoundManager::playSoundEffect(SoundEvent::GoldReceived);
    // Records the gain as a difference of totals too, but as free gold and not as video gold.
    recordFreeGold(this, kWhere, moneyOf(answer) - before);
}

// The ladder's availability is shown in two places, the lobby's buttons and the free gold offer,
// so both are updated from the same answer.
void LobbyScene::onVideoRewardEnable(const JsonValue& answer) {
    _videoButtons->setLadder(JsonHelper::getBool(answer, "result"),
                             JsonHelper::getDouble(answer, "video_reward_available_at"));
    updateOfferLadder(this, answer);
}

void LobbyScene::onVideoRewardInfo(const JsonValue& answer) {
    VideoRewardsPopup* ladder = BoardManager::getInstance()->createVideoRewardsPopup();
    ladder->attach(this);
    ladder->setData(answer, true);
}

void LobbyScene::onGetLocalNotificationData(const JsonValue& answer) {
    storeReminders(answer);
}

}  // namespace quav
