// The video-reward ladder and its lottery, in each of their states.

#include "channel/MessageHandler.h"
#include "common/Calendar.h"
#include "common/JsonObject.h"
#include "common/UserData.h"
#include "gallery/Studio.h"
#include "popups/VideoRewardsPopup.h"

namespace gallery {
namespace {

using namespace quav;

// The state of a ladder, with defaults for one whose next video is ready. Times are in seconds
// from now. A picture names just the fields that differ, in the order of their declaration, as
// designated initializers demand.
struct Ladder {
    int step = 0;
    int wait = 0;
    bool skippable = false;
    int resetsIn = 9 * kSecondsPerHour;
    std::vector<double> amounts = {20'000, 30'000, 50'000, 80'000, 500'000};
    bool enable = true;
};

// Builds the answer a server would give and hands it to a new popup as parsed JSON, so the popup's
// own reading of the data is part of the picture. The popup is attached before it gets its data,
// then has a second to settle.
VideoRewardsPopup* openLadder(Studio& studio, const Ladder& ladder) {
    const double now = GameUtils::now();
    const std::string answer = JsonObject()
                                   .add("enable", ladder.enable)
                                   .add("current_step", ladder.step)
                                   .add("count_down", now + ladder.wait)
                                   .add("skippable", ladder.skippable)
                                   .add("video_reward_reset_at", now + ladder.resetsIn)
                                   .add("data", ladder.amounts)
                                   .toString();
    UserData::getInstance()->setMoney(1'250'000);
    VideoRewardsPopup* popup = boards().createVideoRewardsPopup();
    popup->attach(studio.cleared());
    popup->setData(JsonHelper::parseStringToJson(answer), true);
    studio.run(1);
    return popup;
}

const Picture kLadder("ladder", everyScreen(), [](Camera& camera) {
    Studio studio(camera);
    // Set before the first press, so that ButtonGet leads on to the reward without a video to sit
    // through.
    studio.host.playVideosAtOnce();
    openLadder(studio, {});
    studio.save("ready");
    studio.press("ButtonGet");
    studio.save("reward");

    openLadder(studio, {.step = 1, .wait = 300});
    studio.save("wait");
    openLadder(studio, {.step = 2, .wait = 300, .skippable = true});
    studio.save("skippable");
    studio.press("ButtonVideo");
    studio.save("skip-question");
    openLadder(studio, {.enable = false});
    studio.save("finished");

    // The decoration comes last because the setting stays on for every popup opened after it. Its
    // span from 0 to a distant end keeps it in season.
    studio.host.setRemote("function_event_decor_enable", true);
    studio.host.setRemote("function_event_decor_json", R"({"start_time": 0, "end_time": 4102444800})");
    // Counted from zero, step 7 is the last of these eight amounts. They grow to 2e9, which tests
    // the widest figures, and the reset is ten minutes away.
    openLadder(studio, {.step = 7, .resetsIn = 600, .amounts = {1e5, 2e5, 4e5, 8e5, 2e6, 5e6, 1e7, 2e9}});
    studio.save("long-festive-late");
});

const Picture kLottery("lottery", everyScreen(), [](Camera& camera) {
    Studio studio(camera);
    // Counted from zero, step 4 is the last of the five default amounts.
    openLadder(studio, {.step = 4});
    // The claim's answer is posted directly, so the lottery opens without a video or a request.
    MessageHandler::getInstance()->postMessage(
        MessageID::VideoRewardClaimAnswer,
        JsonHelper::parseStringToJson(R"({"result": true, "is_lottery": true, "bonus_money": 250000})"));
    studio.save("closed", 1.5);
    studio.press("ButtonOpen");
    studio.save("open", 3);
});

}  // namespace
}  // namespace gallery
