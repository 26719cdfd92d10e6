#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "channel/MessageID.h"
#include "common/JsonFwd.h"
#include "ui/base/InterfacePopupBoard.h"
#include "ui/widgets/ClientMoney.h"
#include "ui/widgets/MoneyCounter.h"

namespace engine {
class ListView;
}

namespace quav {

/// The day's ladder of gifts, which ends in a lottery. The server owns the ladder: this shows the state it is
/// sent and asks for claims. Its body is spread over the VideoRewards*.cpp files by topic.
class VideoRewardsPopup : public InterfacePopupBoard {
public:
    VideoRewardsPopup();
    ~VideoRewardsPopup() override;
    bool init() override;

    /// Builds the rows anew from an answer that describes the ladder.
    void setData(const JsonValue& ladder, bool playAppear);

    void changeLanguage(Language) override { showTexts(); }
    void open() override;
    void close(bool immediate) override;

    /// Static, because it may be due after the popup has gone.
    static void checkToRemindUserTurnOnNetwork();
    void checkAndEnableEventDecorLayer();

protected:
    void onEnter() override;
    void onExit() override;
    /// Refused while a reward waits to be taken.
    void dismiss() override;

private:
    void showTexts();
    void showNotices(bool ladderIsOn);
    void addRows(const JsonValue& ladder);
    void playInfoListAppearAnimation(float firstDelay, float step);
    /// Shows the time to the reset; false once it has come.
    bool tick();

    void onServerResponse(MessageID id, const JsonDocument& answer);
    void onClaimAccepted(const JsonValue& answer);
    /// Counts the ladder's money on by the reward, which the server's answer to the claim has paid.
    void takeReward();
    void playStepAftermath(bool skipped);

    void playLotteryShowAnimation(double amount, std::function<void()> callback);
    void offerLotteryBox();
    void playLotteryOpenAnimation();
    void revealLotteryPrize();
    void returnToLadder();

    engine::Widget* _ladderView = nullptr;
    engine::Widget* _lotteryView = nullptr;
    engine::ListView* _list = nullptr;
    std::optional<MoneyCounter> _money;  ///< "TextBMMoneyUser".
    engine::Handle<engine::Widget> _itemTemplate;
    engine::Handle<engine::Widget> _lotteryTemplate;

    double _resetAt = 0;
    int _currentStep = -1;
    int _rewardLevel = 0;
    /// From an accepted claim until its reward has been taken.
    bool _claiming = false;
    /// The ladder after that claim.
    std::unique_ptr<JsonDocument> _claimDocument;
    ClientMoney::Stamp _claimCame = 0;
    /// Every label of the money stays where it is while the reward waits to be taken.
    ClientMoney::Hold _claimHold;
    std::function<void()> _lotteryCallback;
};

}  // namespace quav
