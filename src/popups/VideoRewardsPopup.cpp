/*
 * Shows the ladder of video rewards and keeps it in step with the server. The panel is loaded
 * once, and its row templates are taken out to be cloned. Each description of the ladder then goes
 * through setData, which clears the old rows, sets the notices, builds new rows and restarts the
 * countdown to the reset. Answers to skips and claims arrive through handlers registered in init
 * and dropped when the popup leaves. Closing is refused while a reward is waiting.
 */
#include "popups/VideoRewardsPopup.h"

#include <algorithm>

#include "bridge/AdsManager.h"
#include "bridge/CallToOtherLanguage.h"
#include "channel/MessageHandler.h"
#include "channel/MessageSender.h"
#include "common/Calendar.h"
#include "common/JsonHelper.h"
#include "common/MoneyText.h"
#include "common/Text.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "popups/RewardItem.h"
#include "popups/WideContent.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/EventDecoration.h"
#include "ui/widgets/SecondTicks.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::Text;

constexpr const char* kResetTimer = "tick";
constexpr int kOpeningTag = 3;

constexpr float kPauseSeconds = 0.1f;
constexpr float kOpeningSeconds = 0.2f;
constexpr float kClosingSeconds = 0.1f;
constexpr float kFirstRowDelay = 0.3f;
constexpr float kNextRowDelay = 0.05f;
constexpr float kRowFadeSeconds = 0.1f;

// Thirty minutes. At exactly that much the countdown is still calm; it turns red below it.
constexpr double kResetWarningSeconds = 30 * kSecondsPerMinute;
constexpr engine::Color kResetCalm{229, 229, 229};
constexpr engine::Color kResetWarning{255, 0, 0};

}  // namespace

VideoRewardsPopup::VideoRewardsPopup() {
    _closeOnTouchOutside = false;
}

VideoRewardsPopup::~VideoRewardsPopup() {
    // Asks for an existing handler only, so that destroying the popup does not bring one into
    // being. onExit has usually unregistered by then; this covers a popup that was initialised but
    // did not leave by that way.
    if (MessageHandler* messages = MessageHandler::existingInstance()) {
        messages->unregisterHandleMessage(this);
    }
}

bool VideoRewardsPopup::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/LobbyVideoRewardInforPopup.csb");
    setColor(engine::kBlack);
    // Lets the fade that open() runs on the popup reach everything inside it.
    setCascadeOpacity(true);

    _ladderView = _panel->find("PanelRewardInfo");
    _lotteryView = _panel->find("PanelLotteryAnim");
    _list = _ladderView->find<engine::ListView>("ListViewContent");
    // Taken out of the view so that the templates themselves are not shown. The handles keep them
    // for as long as the popup lives, since setData clones them anew for every ladder.
    _itemTemplate = _ladderView->take("PanelItem");
    _lotteryTemplate = _ladderView->take("PanelLottery");
    fitWideContent(_ladderView->find("PanelContent"), *_panel);

    // Made here and not in the constructor, because the label it writes to comes with the panel.
    _money.emplace(_panel->find<Text>("TextBMMoneyUser"));
    _money->show(ClientMoney::shown());
    onClickWithSound(_ladderView->find("ButtonClose"), [this] { dismiss(); });
    onClickWithSound(_lotteryView->find("ButtonOpen"), [this] { playLotteryOpenAnimation(); });
    // Both answers go to one function, which tells them apart by id.
    for (const MessageID id : {MessageID::VideoRewardSkipAnswer, MessageID::VideoRewardClaimAnswer}) {
        MessageHandler::getInstance()->registerHandleMessage(
            this, id, std::bind_front(&VideoRewardsPopup::onServerResponse, this));
    }
    showTexts();
    checkAndEnableEventDecorLayer();
    return true;
}

void VideoRewardsPopup::showTexts() {
    constexpr std::pair<const char*, TextId> kTexts[] = {
        {"LabelNotice1", TextId::LadderTitle},       {"LabelNotice2", TextId::LadderIntro},
        {"LabelNotice3", TextId::LadderFinished},    {"LabelNotice4", TextId::LadderComeBack},
        {"LabelNotice5", TextId::LadderSkipNote},    {"LabelNotice6", TextId::LadderDailyNote},
        {"LabelResetNotice", TextId::LadderResetsIn}};
    for (const auto& [name, id] : kTexts) {
        _ladderView->find<Text>(name)->setText(text(id));
    }
    _lotteryView->find<Text>("LabelText")->setText(text(TextId::LotteryCaption));
    _lotteryView->find<engine::Button>("ButtonOpen")->setLabel(text(TextId::GameOpen));
}

void VideoRewardsPopup::checkAndEnableEventDecorLayer() {
    updateEventDecoration(_panel);
}

void VideoRewardsPopup::onEnter() {
    InterfacePopupBoard::onEnter();
    // The ads are requested as the ladder appears, ahead of any touch on a row. Offline the user
    // gets the reminder instead.
    if (CallToOtherLanguage::getInstance()->checkInternet()) {
        AdsManager::getInstance()->loadInterstitialAds();
        AdsManager::getInstance()->fetchRewardedAds();
    } else {
        checkToRemindUserTurnOnNetwork();
    }
}

void VideoRewardsPopup::onExit() {
    MessageHandler::getInstance()->unregisterHandleMessage(this);
}

void VideoRewardsPopup::open() {
    setState(State::Opened);
    setOpacity(0);
    run(sequence(delay(kPauseSeconds), fadeIn(kOpeningSeconds)), kOpeningTag);
}

// An immediate close is left to the base class. The other runs only from the opened state, so a
// second call during the fade does nothing.
void VideoRewardsPopup::close(bool immediate) {
    if (immediate) {
        InterfacePopupBoard::close(true);
    } else if (getState() == State::Opened) {
        setState(State::Closed);
        _panel->setInert(true);
        // Must come before the closing fade is started, or it would cancel that too, and with it
        // the removal of the popup.
        _panel->stopAllActions();
        _panel->run(
            sequence(delay(kPauseSeconds), fadeOut(kClosingSeconds), call([this] { removeFromParent(); })));
    }
}

// A waiting reward still needs this popup for its callback and its claim document, so nothing
// happens until takeReward clears the flag. Otherwise the popup is removed only after the pause
// and fade, 0.2 seconds on, so the lines after close still have it to work with.
void VideoRewardsPopup::dismiss() {
    if (!_claiming) {
        close(false);
        MessageSender::requestVideoRewardEnable();
        unschedule(kResetTimer);
    }
}

void VideoRewardsPopup::checkToRemindUserTurnOnNetwork() {
    if (CallToOtherLanguage* host = CallToOtherLanguage::getInstance(); !host->checkInternet()) {
        host->showAlert(text(TextId::VideoNeedsInternet));
        AdsManager::getInstance()->scheduleFetchVideo();
    }
}

// Safe to call again for a new state: the timer and rows of the old ladder go first. When the
// ladder is off it stops after the notices, leaving an empty list and the step and level as they
// were.
void VideoRewardsPopup::setData(const JsonValue& ladder, bool playAppear) {
    unschedule(kResetTimer);
    _list->removeAllItems();
    const bool isOn = JsonHelper::getBool(ladder, "enable");
    showNotices(isOn);
    if (!isOn) {
        return;
    }
    _resetAt = JsonHelper::getDouble(ladder, "video_reward_reset_at");
    // Set before addRows, which uses it to pick the row that can be skipped and to scroll the
    // list.
    _currentStep = JsonHelper::getInt(ladder, "current_step");
    _rewardLevel = JsonHelper::getInt(ladder, "reward_level");
    addRows(ladder);
    // The first call fills the label at once instead of a second later. The timer is started only
    // if time is left.
    if (tick()) {
        tickOnTheSeconds(*this, kResetTimer, [this] { return tick(); });
    }
    if (playAppear) {
        playInfoListAppearAnimation(kFirstRowDelay, kNextRowDelay);
    }
}

// Two opposite sets of labels: the ladder's explanations and reset panel, or the notices that it
// is finished.
void VideoRewardsPopup::showNotices(bool ladderIsOn) {
    for (const char* name :
         {"LabelNotice1", "LabelNotice2", "LabelNotice5", "LabelNotice6", "PanelResetInfo"}) {
        _ladderView->find(name)->setVisible(ladderIsOn);
    }
    for (const char* name : {"LabelNotice3", "LabelNotice4"}) {
        _ladderView->find(name)->setVisible(!ladderIsOn);
    }
}

// The list is laid out five rows wide; a longer ladder scrolls.
void VideoRewardsPopup::addRows(const JsonValue& ladder) {
    const std::vector<double> amounts = JsonHelper::getDoubles(ladder, "data");
    const double availableAt = JsonHelper::getDouble(ladder, "count_down");
    const bool skippable = JsonHelper::getBool(ladder, "skippable");
    const int count = static_cast<int>(amounts.size());
    for (int step = 0; step < count; ++step) {
        // The last amount is the lottery's. With six amounts, steps 0 to 4 are clones of the gift
        // row and step 5 is the lottery row. With none, no row is made.
        const bool isLottery = step == count - 1;
        RewardItem* row =
            RewardItem::createRewardItem(this, engine::clone(isLottery ? _lotteryTemplate : _itemTemplate));
        // Every row gets the same time, but only the current step can be skipped.
        row->setData(amounts[step], step, _currentStep, availableAt, skippable && step == _currentStep,
                     isLottery);
        // The step serves as the tag, by which onServerResponse finds the current row when an
        // answer comes.
        row->setTag(step);
        _list->addItem(row);
    }
    _list->showItem(_currentStep);
}

// Each row starts a little after the one before: with the delays used by setData, at 0.3, 0.35 and
// 0.4 seconds for the first three.
void VideoRewardsPopup::playInfoListAppearAnimation(float firstDelay, float step) {
    float wait = firstDelay;
    for (Node* row : _list->items()) {
        row->setOpacity(0);
        row->run(sequence(delay(wait), fadeIn(kRowFadeSeconds)));
        wait += step;
    }
}

// Ticks just past the clock's seconds, as the current row's wait does, so that the two change together.
bool VideoRewardsPopup::tick() {
    // Held at zero, so a reset that has already passed reads as no time left, not as a negative
    // one. The false returned then keeps setData from starting the timer.
    const double left = std::max(GameUtils::secondsUntil(_resetAt), 0.0);
    auto* label = _ladderView->find<Text>("LabelResetCountdown");
    label->setText(GameUtils::getTimeTextFromNumber(left));
    label->setTint(left >= kResetWarningSeconds ? kResetCalm : kResetWarning);
    return left > 0;
}

}  // namespace quav
