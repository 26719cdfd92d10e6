/*
 * Plays one profile frame by frame. The first frame starts the server; each later one either steps
 * the match in progress or draws a deed, sends its requests and steps the game once. Messages come
 * back through onMessage, which ends the match or hands them to the random user. Deeds that may
 * only exchange wealth are checked by comparing its sum before and after the step. The seed feeds
 * the game and the dice alike, so the order and number of draws are part of what makes a run
 * repeatable.
 */
#include "soak/kills/Career.h"

#include <cmath>

#include <fmt/format.h>

#include "channel/MessageSender.h"
#include "common/Calendar.h"
#include "server/profile/CityType.h"
#include "server/profile/SvrUserProfile.h"
#include "server/services/SvrMailbox.h"
#include "server/services/SvrShop.h"
#include "soak/Soak.h"

namespace quav::soak {
namespace {

// A frame as long as the longest pause of a computer player.
constexpr double kFrameSeconds = 0.5;
constexpr double kLongestWaitSeconds = 30 * kSecondsPerMinute;
// More than the settings remember by themselves, and together enough for every table.
constexpr int kGiftCount = 30;
constexpr double kGiftMoney = 100'000'000;
constexpr double kBalanceInBets = 1000;

enum class Deed { BuyTable, ClaimMail, HourlyBonus, DailyBonus, Ladder, Match };
// Buying and claiming stand here twice, so an even draw takes each of them in 2 of 8 cases and
// each other deed in 1 of 8.
constexpr Deed kDeeds[] = {Deed::BuyTable,    Deed::BuyTable,   Deed::ClaimMail, Deed::ClaimMail,
                           Deed::HourlyBonus, Deed::DailyBonus, Deed::Ladder,    Deed::Match};

std::string giftMails() {
    std::vector<std::string> mails;
    for (int id = 0; id < kGiftCount; ++id) {
        mails.push_back(
            fmt::format(R"({{"id": "{}", "type": "reward", "reward": [{{"type": "money", "value": {}}}]}})",
                        id, kGiftMoney));
    }
    return fmt::format("[{}]", fmt::join(mails, ","));
}

// Money, tables at their price, and gifts not yet claimed.
double wealth() {
    // With 5,000,000 in hand and two gifts waiting this gives 205,000,000. Claiming one gift moves
    // 100,000,000 from the second term to the first and must leave the sum as it was.
    double sum =
        SvrUserProfile::getMoney() + kGiftMoney * static_cast<double>(SvrMailbox::getMailboxList().size());
    for (const SvrTable& table : SvrShop::getTables()) {
        const bool owned = SvrShop::isBuyTable(table.id);
        // Both sources must agree, or the sum would depend on which of them was asked.
        require(owned == (table.status == ShopStatus::Owned), "the shop and the list of purchases disagree");
        sum += owned ? table.purchase_price : 0;
    }
    return sum;
}

}  // namespace

// The members are built in the order of their declaration: the settings before the game that gets
// their address, the dice before the user that draws from them.
Career::Career(const std::string& profile, unsigned seed, std::int64_t time)
    : _settings(profile),
      _game({.seed = seed, .writableFolder = profile, .settings = &_settings}),
      _dice(seed),
      _user(_dice) {
    require(!_settings.damagedFile(), "the profile is damaged");
    _game.clock.set(time);
    _game.host.setRemote("function_mailbox_data", giftMails());
    // The listener holds `this`, so a Career has to stay where it was built.
    _game.listen([this](MessageID id, const JsonDocument& message) { onMessage(id, message); });
}

void Career::playFrame() {
    // No deed is named until the first frame, so the null pointer also tells that the server has
    // yet to be started.
    if (!_deed) {
        _deed = "starting";
        _game.startServer();
        _game.step();
    } else if (_inMatch) {
        _deed = "playing";
        _game.step(kFrameSeconds);
    } else {
        beginDeed();
    }
}

Holdings Career::holdings() const {
    Holdings holdings{.settings = settings(), .gifts = {}};
    for (const MailboxData& mail : SvrMailbox::getMailboxList()) {
        holdings.gifts.push_back(mail.id);
    }
    return holdings;
}

void Career::onMessage(MessageID id, const JsonValue& message) {
    if (id == MessageID::EndMatch) {
        // This arrives after playFrame has written "playing", so the frame that ends a match is
        // reported as "settling".
        _deed = "settling";
    }
    if (id == MessageID::EndMatch || id == MessageID::QuitInGameAnswer ||
        id == MessageID::CheckJackpotMoney) {
        _inMatch = false;
    } else {
        _user.onMessage(id, message);
    }
}

void Career::beginDeed() {
    switch (_dice.pick(kDeeds)) {
        case Deed::BuyTable:
            _deed = "buying a table";
            MessageSender::requestUnlockTable(_dice.pick(SvrShop::getTables()).id);
            return exchange("a table is not owned exactly when it is paid for");
        case Deed::ClaimMail:
            _deed = "claiming mail";
            MessageSender::requestMailbox();
            // Drawn from all the ids, so it may name a gift that is already claimed. The wealth
            // must then stay the same too.
            MessageSender::requestClaimMailboxReward("reward", std::to_string(_dice.below(kGiftCount)));
            return exchange("a gift is lost, or can be claimed twice");
        // The bonuses and the ladder leave through `break` instead of exchange, because they may
        // add money and the sum need not hold.
        case Deed::HourlyBonus:
            _deed = "claiming the hourly bonus";
            _game.clock.advance(kLongestWaitSeconds);
            MessageSender::requestHourlyBonus();
            break;
        case Deed::DailyBonus:
            _deed = "claiming the daily bonus";
            MessageSender::requestLogInBonus();
            break;
        case Deed::Ladder:
            _deed = "climbing the ladder";
            _game.clock.advance(kLongestWaitSeconds);
            MessageSender::requestVideoRewardClaim(false);
            break;
        case Deed::Match: startMatch(); break;
    }
    _game.step();
}

void Career::exchange(const char* complaint) {
    const double before = wealth();
    _game.step();
    // Compared exactly, without a tolerance: even the smallest difference is a fault.
    require(wealth() == before, complaint);
}

void Career::startMatch() {
    _deed = "playing";
    // A thousandth of the money, rounded down: 2,500,000 gives a bet of 2500. Below 1000 the bet
    // is 0, no match is requested, and the frame only steps the game.
    const double bet = std::floor(SvrUserProfile::getMoney() / kBalanceInBets);
    if (bet > 0) {
        const bool mayGamble = SvrUserProfile::getMoney() >= kGiftMoney;
        const CityType city = mayGamble && _dice.oneIn(2) ? CityType::Jackpot : CityType::TwoSeats;
        MessageSender::requestFlightNow(static_cast<int>(city), SvrShop::getAlreadyBuyTable().back(), bet);
        MessageSender::requestStartGame();
        // Set before beginDeed steps the game, so that a message which ends the match in that very
        // step can still clear it.
        _inMatch = true;
    }
}

}  // namespace quav::soak
