/*
 * Drives the game by request messages, without touching a screen, and watches the balance. After
 * sending requests the tour calls serve, which steps the game, checks the balance and returns its
 * change, so the caller can say which changes are allowed. Answers arrive in onAnswer, which keeps
 * _inMatch up to date for playMatch and passes what it does not handle to the random user.
 */
#include <algorithm>
#include <cmath>

#include "channel/MessageSender.h"
#include "common/Calendar.h"
#include "common/Globals.h"
#include "common/MoneyText.h"
#include "common/UserData.h"
#include "hostile/tour/HostileGame.h"
#include "hostile/tour/Tours.h"
#include "server/profile/CityType.h"
#include "server/profile/SvrUserProfile.h"
#include "server/services/SvrMailbox.h"
#include "server/services/SvrShop.h"
#include "soak/Soak.h"
#include "soak/server/RandomUser.h"

namespace quav::hostile {
namespace {

using soak::require;

constexpr double kMatchFrameSeconds = 0.5;
// At half a second a frame, a match has 500 seconds of game time before it counts as stuck.
constexpr int kMaxFramesPerMatch = 1000;
constexpr int kLadderClaims = 6;
constexpr int kDaysAway = 4;
// However many the data offers.
constexpr std::size_t kMostItems = 10;

// The list is taken by value, so the caller's stays whole. The min keeps resize from padding a
// short list: 3 items stay 3, 500 become 10.
template <class Item>
std::vector<Item> firstFew(std::vector<Item> items) {
    items.resize(std::min(items.size(), kMostItems));
    return items;
}

class RequestTour {
public:
    // _game must be declared before _user: its constructor plants the seed, and the user is then
    // given the dice.
    explicit RequestTour(std::string_view entries) : _game(entries), _user(_game.dice) {
        // Registered before the server starts, so that no answer comes without a listener.
        _game.listen([this](MessageID id, const JsonDocument& message) { onAnswer(id, message); });
        _game.startServer();
        MessageSender::requestLoadSavedMatch();
        _game.step();
    }

    void run() {
        lookAround();
        claimGifts();
        shop();
        playMatch();
        _game.clock.advance(kDaysAway * kSecondsPerDay);
        lookAround();
    }

private:
    void onAnswer(MessageID id, const JsonDocument& message) {
        using enum MessageID;
        // A FlightNowAnswer with a result other than 1 goes to the random user and leaves _inMatch
        // false, so playMatch skips its loop.
        if (id == LocalNotificationDataAnswer) {
            UserData::getInstance()->parseLocalNotificationData(
                JsonHelper::getValue(message, "notifications"));
        } else if (id == FlightNowAnswer && JsonHelper::getInt(message, "result") == 1) {
            _inMatch = true;
            MessageSender::requestStartGame();
        } else if (id == EndMatch || id == QuitInGameAnswer || id == CheckJackpotMoney) {
            _inMatch = false;
        } else {
            _user.onMessage(id, message);
        }
    }

    // Serves what was requested, and returns the change of the balance.
    double serve(double seconds = HostileGame::kFrame) {
        const double before = SvrUserProfile::getMoney();
        _game.step(seconds);
        const double after = SvrUserProfile::getMoney();
        // A balance that is not a number fails here too, since both comparisons are false for it.
        require(after >= 0 && after <= kMaxMoney, "the balance is no amount of money");
        // A stored fraction is rounded away by the first payment.
        return std::trunc(after - before);
    }

    // A stored 1000.4 that is rounded to 1000 changes by -0.4, which serve truncates to -0, and
    // that passes as no cost.
    void serveForFree() { require(serve() >= 0, "a gift or a question cost money"); }

    void lookAround() {
        MessageSender::requestUserProfile("lobby", s_versionCode);
        MessageSender::requestUserData();
        MessageSender::requestLogInBonus();
        MessageSender::requestCheckSuggestUpdate();
        MessageSender::requestVideoAdsMoney();
        MessageSender::requestVideoRewardEnable();
        MessageSender::requestVideoRewardInfo();
        MessageSender::requestLocalNotificationData();
        MessageSender::requestCheckShowRatingPopup(RatingOccasion::BackInLobby);
        MessageSender::requestRatingSubmit(1);
        MessageSender::requestMailbox();
        serveForFree();
    }

    void claimGifts() {
        // The loop walks a list taken before the first claim, so claims that change the mailbox
        // cannot disturb it.
        for (const MailboxData& mail : firstFew(SvrMailbox::getMailboxList())) {
            MessageSender::requestClaimMailboxReward(mail.type, mail.id);
            serveForFree();
            MessageSender::requestClaimMailboxReward(mail.type, mail.id);
            require(serve() == 0, "a gift was paid twice");
        }
        MessageSender::requestHourlyBonus();
        // The first claim may pay or not, depending on the data; the second, sent at once, must
        // leave the balance exactly as it was.
        serveForFree();
        MessageSender::requestHourlyBonus();
        require(serve() == 0, "the hourly bonus was paid twice");
        MessageSender::requestBonusMoneyWatchVideo();
        serveForFree();
        for (int claim = 0; claim < kLadderClaims; ++claim) {
            MessageSender::requestVideoRewardSkip();
            MessageSender::requestVideoRewardClaim(true);
            serveForFree();
            // Moves on an hour, so that the next claim meets the ladder at a later time.
            _game.clock.advance(kSecondsPerHour);
        }
    }

    void shop() {
        for (const SvrCity& city : firstFew(SvrShop::getCities())) {
            buy(city.id, MessageSender::requestUnlockCity, SvrShop::isBuyCity);
        }
        for (const SvrTable& table : firstFew(SvrShop::getTables())) {
            buy(table.id, MessageSender::requestUnlockTable, SvrShop::isBuyTable);
        }
    }

    // Shared by cities and tables through the two function pointers. Money may go only for an item
    // that was not owned before and is owned now; a refused purchase must cost nothing, and a rise
    // in the balance fails as well.
    void buy(int id, void (*request)(int), bool (*owns)(int)) {
        const bool owned = owns(id);
        request(id);
        const double change = serve();
        require(change == 0 || (change < 0 && !owned && owns(id)), "money was taken for nothing");
    }

    void playMatch() {
        // One time in two this is the jackpot city, without asking whether it is owned.
        const int city = _game.dice.oneIn(2) ? static_cast<int>(CityType::Jackpot)
                                             : _game.dice.pick(SvrShop::getAlreadyBuyCity());
        const int table = _game.dice.pick(SvrShop::getAlreadyBuyTable());
        const std::vector<double> bets = amountsFor(s_betRange, 0, city, SvrUserProfile::getMoney());
        MessageSender::requestOpenTicket(city, table);
        // If amountsFor yields nothing, a bet of 1 is sent, so the request goes out all the same.
        MessageSender::requestFlightNow(city, table, bets.empty() ? 1 : _game.dice.pick(bets));
        require(serve() == 0, "sitting down changed the balance");
        for (int frame = 0; _inMatch; ++frame) {
            require(frame < kMaxFramesPerMatch, "the match does not end");
            // The change is ignored, as a match may win or lose money, but serve still checks the
            // balance in each frame.
            serve(kMatchFrameSeconds);
        }
        // Sent even if the match has ended or never began; quitting must then cost nothing.
        MessageSender::requestQuitInGame();
        serveForFree();
    }

    HostileGame _game;
    soak::RandomUser _user;
    bool _inMatch = false;
};

}  // namespace

void tourRequests(std::string_view entries) {
    RequestTour(entries).run();
}

}  // namespace quav::hostile
