#include <tuple>

#include "cards/CardTableTest.h"
#include "common/Calendar.h"
#include "engine/Engine.h"
#include "lobby/LobbyFixture.h"
#include "popups/VideoRewardsPopup.h"

namespace quav::test {
namespace {

// Steps that long and fails at the first that did more than ambient work.
void expectOnlyOrnaments(engine::testing::HeadlessEngine& game, double seconds) {
    engine::Engine::current().takeWork();
    for (double time = 0; time < seconds; time += engine::testing::HeadlessEngine::kFrame) {
        game.step();
        ASSERT_FALSE(engine::Engine::current().takeWork()) << "after " << time << " s";
    }
}

// The lobby, with its gift ready to open.
class AmbienceInLobby : public LobbyFixture {
protected:
    AmbienceInLobby() {
        launchToQuietLobby();
        deliver(makeMessage(MessageID::VideoRewardEnableAnswer)
                    .add("result", true)
                    .add("video_reward_available_at", static_cast<double>(GameUtils::getCurrentTime())));
        run(10);
    }
};

TEST_F(AmbienceInLobby, TheGiftWobblesAsAnOrnament) {
    ASSERT_TRUE(shown("ImageGlow0"));
    expectOnlyOrnaments(*this, 3);
}

// The ladder's page hides the whole lobby: the gift holds its pose beneath it, and goes on once it closes.
TEST_F(AmbienceInLobby, TheGiftHoldsStillBeneathTheLadder) {
    engine::Node* box = shown("ImageBox");
    engine::Node* glow = shown("ImageGlow0");
    ASSERT_TRUE(box && glow);
    const auto pose = [&] { return std::tuple{box->scales().x, box->scales().y, glow->rotation()}; };
    press("ButtonVideoBonusReward");
    run(1);
    ASSERT_TRUE(shown<VideoRewardsPopup>());
    const auto beneath = pose();
    run(5);
    EXPECT_EQ(pose(), beneath);
    press("ButtonClose");
    run(1);
    EXPECT_NE(pose(), beneath);
}

class AmbienceAtTable : public CardTableTest {};

TEST_F(AmbienceAtTable, TheHintArrowBobsAsAnOrnament) {
    play({.seats = {{"5h 6h As 3c 9d 10c Js Qd Kc", "2d"}, {"2s 2c 5s 5c 8c 8d", "7h", "Kh Kd Ks"}}});
    cardLayer().hintTakeCard(true, kTopPlace);
    waitFor("ButtonTake");
    run(3);
    expectOnlyOrnaments(*this, 3);
}

// The notice fades in, stays two seconds and fades out; while it stays, only the arrow moves.
TEST_F(AmbienceAtTable, ARefusalNoticeThatStaysIsNoWork) {
    play({.seats = {{"Kd 7s 3c Qh 9s Ad 6d 8s Jc 4h"}, {"2s 2c 5s 5c 8c 8d Js Jd Ks"}}});
    waitFor("ButtonDanh");
    run(3);
    tap(*shown("ButtonDanh"));
    run(0.1);
    ASSERT_EQ(notice(), quav::text(TextId::SelectCardToThrow));
    expectOnlyOrnaments(*this, 1.9);
    run(0.5);
    EXPECT_EQ(notice(), "");
}

}  // namespace
}  // namespace quav::test
