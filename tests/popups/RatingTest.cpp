/*
 * Shows the rating popup on an empty scene, works its stars and buttons, and checks what reaches
 * the server, the host and the screen. The fixture's counter listens beside the real server, and
 * tests that need a particular answer post it themselves. The last test leaves the popup out and
 * checks by which of two ways a review is asked for.
 */
#include "common/NotificationManager.h"
#include "common/Text.h"
#include "popups/PopupTest.h"
#include "popups/RatingPopup.h"
#include "popups/RatingPopupThank.h"
#include "popups/StandardPopups.h"
#include "server/dispatch/ServerOffline.h"

namespace quav::test {
namespace {

using ::testing::ElementsAre;

class Rating : public PopupTest {
protected:
    void ask() {
        GameUtils::showRatingPopup(&scene, 2, "streak");
        run(0.25);
    }

    // One character for each star.
    static std::string litStars() {
        std::string lit;
        for (const char* star : {"Star1", "Star2", "Star3", "Star4", "Star5"}) {
            lit += shown(star)->childByName("SpriteFill")->opacity() > 0 ? '*' : '-';
        }
        return lit;
    }

    static void deliver(const char* answer) {
        MessageHandler::getInstance()->postMessage(MessageID::RatingSubmitAnswer,
                                                   JsonHelper::parseStringToJson(answer));
    }

    // A reference into the base class's map, so it follows the count without being read again.
    // Entries of a std::map stay in place when others are added.
    const int& submissions = countRequests(MessageID::RatingSubmitRequest);
};

// The sweep has lit the five stars after 1.5 seconds and is dark again after 3. The second time a
// choice is made during it: the last star tapped wins, and the sweep does not come back over it.
TEST_F(Rating, TheSweepEndsDarkAndGivesWayToAChoice) {
    ask();
    run(1.25);
    EXPECT_EQ(litStars(), "*****");
    run(1.5);
    EXPECT_EQ(litStars(), "-----");
    press("ButtonLater");
    run(1);

    ask();
    press("Star3");
    press("Star1");
    run(3);
    EXPECT_EQ(litStars(), "*----");
}

TEST_F(Rating, NothingIsSentWithoutAStarOrWithLater) {
    ask();
    press("ButtonSubmit");
    tryToDismiss();
    press("Star5");
    press("ButtonLater");
    run(1);
    EXPECT_EQ(submissions, 0);
    EXPECT_FALSE(shown<InterfacePopupBoard>());
    // This is the first call logged, so the submit without a star left no entry.
    EXPECT_THAT(host.calls("logClickButtonRatingPopup").at(0).arguments,
                ElementsAre(HostValue(2), HostValue("streak"), HostValue(5), HostValue("Later"),
                            HostValue("RatingPopup")));
}

// The answer says five stars in both rounds, but thanks and store follow the star that was tapped.
// The store count adds up over the rounds: 0, then 1.
TEST_F(Rating, IsSubmittedOnceAndOnlyAHighOneLeadsToTheStore) {
    const struct {
        const char* star;
        int storeVisits;
        TextId thanks;
    } cases[] = {{"Star3", 0, TextId::RatingThanksLow}, {"Star4", 1, TextId::RatingThanksHigh}};
    int rounds = 0;
    for (const auto& [star, storeVisits, thanks] : cases) {
        ask();
        press(star);
        for (int taps = 0; taps < 3; ++taps) {
            tap(*shown("ButtonSubmit"));
        }
        deliver(R"({"result": 1, "rating_star": 5})");
        run(1);
        EXPECT_EQ(submissions, ++rounds);
        EXPECT_EQ(host.count("openAppInStore"), storeVisits);
        EXPECT_FALSE(shown<RatingPopup>());
        EXPECT_EQ(textOf("TextContent"), text(thanks));
        press("ButtonOK");
        EXPECT_FALSE(shown<InterfacePopupBoard>());
    }
}

TEST_F(Rating, CanBeSubmittedAgainAfterARefusal) {
    ask();
    press("Star5");
    // With the server deaf to the request no answer comes by itself, so the popup stays waiting
    // and the second press must send nothing.
    MessageHandler::getInstance()->unregisterHandleMessage(ServerOffline::getInstance(),
                                                           MessageID::RatingSubmitRequest);
    press("ButtonSubmit");
    press("ButtonSubmit");
    EXPECT_EQ(submissions, 1);

    deliver(R"({"result": 0, "rating_star": 5})");
    press("ButtonSubmit");
    EXPECT_EQ(submissions, 2);
    EXPECT_EQ(host.count("openAppInStore"), 0);
}

TEST_F(Rating, TheThanksCallBackOnlyForTheirButton) {
    int calls = 0;
    open(boards().createRatingThankPopup())->setCallbackOK([&] { ++calls; });
    tryToDismiss();
    EXPECT_FALSE(shown<RatingPopupThank>());
    // The two callbacks add different amounts, so 10 in the end means that the dismissed popup
    // never called back and the button did so once.
    open(boards().createRatingThankPopup())->setCallbackOK([&] { calls += 10; });
    press("ButtonOK");
    EXPECT_EQ(calls, 10);
}

TEST_F(Rating, TheHostsOwnReviewReplacesThePopupWhereItIsSwitchedOn) {
    std::vector<std::string> asked;
    NotificationManager::getInstance()->registerNotificationWithData(
        this, NotificationID::ShowRatingPopup, [&](void*, NotificationID, const Value& request) {
            asked.push_back(request["condition"].asString() + std::to_string(request["state"].asInt()));
        });
    // Asked with the switch off, then on: the first goes out as a notification, the second
    // straight to the host.
    GameUtils::showRatingAndReview(1, "level");
    host.setRemote("function_rating_in_app_review_enable", true);
    GameUtils::showRatingAndReview(2, "streak");

    EXPECT_THAT(asked, ElementsAre("level1"));
    EXPECT_EQ(host.count("showInAppReview"), 1);
}

}  // namespace
}  // namespace quav::test
