/*
 * Sets rating conditions remotely and asks for the popup after a match or back in the lobby; the
 * answer names the set that held or stays empty. An offer starts a pause and a rating can end the
 * asking, so the order of requests within a test matters.
 */
#include "server/ServiceTest.h"
#include "server/dispatch/ServerOffline.h"
#include "server/services/SvrRating.h"

namespace quav {
namespace {

class Rating : public test::ServiceTest {
protected:
    Rating() {
        // The bound "m" is not enabled and so does not block its set, and the entry that is no
        // object is passed over.
        host.setRemote("function_rating_condition", R"({"condition": {
            "not a set": 5,
            "streak": {"ws": {"enabled": 1, "min": 3, "max": 3}, "sig": {"enabled": 1, "min": 1}, "m": {"min": 9}},
            "lobby": {"sil": {"enabled": 1, "min": 1}, "lm": {"enabled": 1, "min": 10}}}})");
    }

    std::string check(RatingOccasion occasion) {
        return JsonHelper::getString(ask(MessageSender::requestCheckShowRatingPopup, occasion),
                                     "rating_condition");
    }
};

TEST_F(Rating, ASetHoldsWhenAllItsEnabledBoundsDo) {
    // Both bounds include their own value: 2 is below, 3 fits, 4 is above.
    for (const auto& [streak, expected] : {std::pair{2, ""}, {3, "streak"}, {4, ""}}) {
        ServerOffline::_consecutiveWin = streak;
        EXPECT_EQ(check(RatingOccasion::EndOfMatch), expected);
    }
    clock.advance(599);
    EXPECT_EQ(check(RatingOccasion::BackInLobby), "") << "too soon after the last offer";
    // The pause is 599 + 1 = 600 seconds long, and its last second is already free.
    clock.advance(1);
    EXPECT_EQ(json(ask(MessageSender::requestCheckShowRatingPopup, RatingOccasion::BackInLobby)),
              R"({"message_id":37,"result":1,"rating_state":2,"rating_condition":"lobby"})");
}

TEST_F(Rating, OnlyARealRatingEndsTheAsking) {
    host.setRemote("function_rating_state_never_show", 7);
    EXPECT_EQ(number(ask(MessageSender::requestRatingSubmit, 0), "rating_state"), 0);
    EXPECT_EQ(number(ask(MessageSender::requestRatingSubmit, 6), "rating_state"), 0);
    // The remotely set 7 becomes the stored state, which outlives the restart.
    EXPECT_EQ(number(ask(MessageSender::requestRatingSubmit, 3), "rating_state"), 7);
    restart();
    EXPECT_EQ(check(RatingOccasion::BackInLobby), "");
}

TEST_F(Rating, TheWinRateHasSinglePrecision) {
    EXPECT_EQ(SvrRating::getConditionValue("wr"), 0);
    SvrUserProfile::setCountWinMatchUser(2);
    SvrUserProfile::setCountLoseMatchUser(1);
    // Two wins in three matches, rounded to a float and widened again; a double would give
    // 66.66666666666667.
    EXPECT_EQ(SvrRating::getConditionValue("wr"), 66.66666412353516);
}

}  // namespace
}  // namespace quav
