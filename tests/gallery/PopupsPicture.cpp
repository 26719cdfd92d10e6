// The small popups and the help, each in its states.

#include "common/GameTexts.h"
#include "common/Text.h"
#include "gallery/Studio.h"
#include "popups/DailyBonusPopup.h"
#include "popups/GetMoneyToPlayPopup.h"
#include "popups/LeaderboardPopup.h"
#include "popups/NotifyPopup.h"
#include "popups/RatingPopupThank.h"
#include "popups/RewardPopup.h"
#include "popups/StandardPopups.h"
#include "popups/SuggestUpdatePopup.h"
#include "popups/YesNoConfirmPopup.h"
#include "table/TutorialView.h"

namespace gallery {
namespace {

using namespace quav;

// One popup goes through three states. The first save attaches it through show(); the later ones
// change the popup in place and call save(), which runs the game for half a second before the
// picture is written.
const Picture kConfirm("confirm", everyScreen(), [](Camera& camera) {
    Studio studio(camera);
    YesNoConfirmPopup* confirm = boards().createYesNoConfirmPopup();
    confirm->setContent(text(TextId::LeaveJackpotQuestion));
    studio.show(confirm, "one-line");

    confirm->setContent(text(TextId::SkipWaitQuestion), text(TextId::SkipWaitLottery, "$2.500.000"));
    confirm->setButtonLabel(text(TextId::SkipWaitYes), text(TextId::SkipWaitNo));
    // Widens the popup by 60 from whatever size it has, while the last state sets a fixed size.
    confirm->setSize(confirm->getSize().width + 60, confirm->getSize().height);
    studio.save("two-lines");

    confirm->setContent(text(TextId::JackpotNeedsMoney, "$10M"));
    confirm->setButtonLabel(text(TextId::SeeRules), "OK");
    confirm->setSize(570, 220);
    studio.save("small");
});

const Picture kNotice("notice", everyScreen(), [](Camera& camera) {
    Studio studio(camera);
    NotifyPopup* notice = boards().createNotifyPopup();
    notice->initValue(text(TextId::NotEnoughMoney));
    studio.show(notice, "plain");

    notice->initValue(text(TextId::TableNeedsMoney, "$250,5K"));
    notice->setSize(560, 200);
    studio.save("small");

    notice->initValue(text(TextId::LuckyBonusRules, GameUtils::getBonusRateText(0), 5));
    notice->setSize(650, 350);
    studio.save("lucky");

    // From here on `notice` is not used again, because cleared() takes it off the holder. These
    // two explanations are built by the game's own functions, which get the emptied holder as
    // their parent.
    GameUtils::showJackpotExplain(studio.cleared());
    studio.save("jackpot");
    GameUtils::showJackpotExplain2(studio.cleared(), {}, 0, 1'000'000, 500'000);
    studio.save("jackpot-fee");

    studio.show(boards().createSuggestUpdatePopup(), "update");
    studio.show(boards().createLeaderboardPopup(), "leaderboards");
});

const Picture kBonus("bonus", everyScreen(), [](Camera& camera) {
    Studio studio(camera);
    RewardPopup* reward = boards().createRewardPopup();
    reward->setContent(text(TextId::StartUpBonus, GameUtils::getGameName()));
    reward->setRewardContent("+100.000");
    studio.show(reward, "reward");

    // Makes a new popup for each call, since cleared() removes the one before. It waits 2 seconds
    // where save() would wait 0.5.
    const auto showDaily = [&studio](const std::string& moment) {
        auto* daily = engine::create<DailyBonusPopup>();
        daily->setContent(0, 20'000, 30'000, {});
        daily->show(studio.cleared());
        studio.save(moment, 2);
    };
    showDaily("daily");
    // Set between the two calls, so that the first popup is made without the event and the second
    // one with it. Moving these lines up would make both pictures show the same state.
    studio.host.setRemote("function_event_decor_enable", true);
    studio.host.setRemote("function_event_decor_json",
                          std::string(R"({"start_time": 0, "end_time": 2000000000})"));
    showDaily("daily-event");
});

const Picture kMoneyOffer("money-offer", everyScreen(), [](Camera& camera) {
    Studio studio(camera);
    GetMoneyToPlayPopup* offer = boards().createGetMoneyToPlayPopupBoard();
    offer->setTextOfGetGold("+10.000");
    offer->setTextOfViewAds("+25.000");
    studio.show(offer, "video");

    // The states build on each other: this turns off both offers, and the "gift" state below turns
    // free gold on again without enabling the ads.
    offer->setEnableViewAds(false);
    offer->setEnableFreeGold(false);
    studio.save("unavailable");

    offer->setEnableFreeGold(true);
    offer->onVideoRewardEnable(true, 0);
    studio.save("gift");
});

const Picture kRating("rating", everyScreen(), [](Camera& camera) {
    Studio studio(camera);
    // The popup stays the same up to "thanks-low", which is reached as a player would reach it: a
    // star is pressed, then the submit button. A step left out or moved would change each picture
    // after it.
    GameUtils::showRatingPopup(studio.cleared(), 0, "gallery");
    studio.save("unrated");
    studio.press("Star3");
    studio.save("chosen");
    studio.press("ButtonSubmit");
    studio.save("thanks-low", 1);
    // Made directly instead of through a second rating; show() first clears away what the presses
    // left.
    studio.show(boards().createRatingThankPopup(), "thanks-high");
});

const Picture kHelp("help", everyScreen(), [](Camera& camera) {
    Studio studio(camera);
    studio.cleared()->addChild(TutorialView::createWithRules());
    studio.save("playing");
    // Each press moves on from the page that is shown, so these names must stand in the order of
    // the pages. "playing" is saved before any press.
    for (const char* page : {"money", "terms"}) {
        studio.press("ButtonMoveRight");
        studio.save(page, 1);
    }
});

}  // namespace
}  // namespace gallery
