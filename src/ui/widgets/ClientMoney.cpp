#include "ui/widgets/ClientMoney.h"

#include <algorithm>
#include <limits>

#include "channel/MessageHandler.h"
#include "channel/MessageSender.h"
#include "common/JsonHelper.h"
#include "common/UserData.h"
#include "engine/scene/Stage.h"
#include "ui/widgets/MoneyFollower.h"

namespace quav {
namespace {

// After every other update of the frame, when this frame's answers have all been delivered.
constexpr int kLastPriority = std::numeric_limits<int>::max();

using enum MessageID;

// The answers that carry the user's total as "money". A failed claim of the ladder carries none.
constexpr MessageID kReports[] = {
    UserProfileAnswer, UnlockCityAnswer, UnlockTableAnswer, BonusMoneyWatchVideoAnswer,
    GoldBonusAnswer,   LogInBonusAnswer, HourlyBonusAnswer, VideoRewardClaimAnswer,
};

}  // namespace

ClientMoney::~ClientMoney() {
    if (MessageHandler* handlers = MessageHandler::existingInstance()) {
        handlers->unregisterHandleMessage(this);
    }
}

double ClientMoney::take(double money) {
    ClientMoney* owner = getInstance();
    ++owner->_came;
    ++owner->_taken;
    owner->_ahead.reset();
    UserData* user = UserData::getInstance();
    const double before = user->getMoney();
    user->setMoney(money);
    return before;
}

ClientMoney::Stamp ClientMoney::stamp() {
    return ++getInstance()->_came;
}

double ClientMoney::takeLater(double money, Stamp came) {
    ClientMoney* owner = getInstance();
    if (owner->_came != came) {
        return shown();
    }
    if (owner->_ahead && owner->_aheadCame == came) {
        // A match has shown a newer total since, which this figure lacks: the server's is asked for instead.
        owner->_reported = owner->_totalUnknown = true;
    } else {
        take(money);
    }
    return shown();
}

void ClientMoney::showAhead(double money) {
    ClientMoney* owner = getInstance();
    owner->_ahead = money;
    owner->_aheadCame = owner->_came;
}

double ClientMoney::shown() {
    const ClientMoney* owner = getInstance();
    if (const Hold oldest = owner->oldestHold()) {
        return oldest->figure;
    }
    return owner->_ahead.value_or(UserData::getInstance()->getMoney());
}

ClientMoney::Hold ClientMoney::hold() {
    return makeHold(false);
}

ClientMoney::Hold ClientMoney::holdLabels() {
    return makeHold(true);
}

ClientMoney::Hold ClientMoney::makeHold(bool labelsOnly) {
    ClientMoney* owner = getInstance();
    Hold hold = std::make_shared<const Holder>(Holder{MessageHandler::getInstance()->postedCount(),
                                                      engine::stage().runningScene(), labelsOnly, shown()});
    std::erase_if(owner->_holds, [](const auto& ended) { return ended.expired(); });
    owner->_holds.push_back(hold);
    return hold;
}

void ClientMoney::ask() {
    getInstance()->_askAnyway = true;
}

bool ClientMoney::isHeld() {
    return getInstance()->oldestHold() != nullptr;
}

bool ClientMoney::init() {
    keepActiveOffStage();
    scheduleUpdate(kLastPriority);
    const auto hear = [this](MessageID id, const JsonDocument& answer) { this->hear(id, answer); };
    for (const MessageID id : kReports) {
        MessageHandler::getInstance()->registerHandleMessage(this, id, hear);
    }
    MessageHandler::getInstance()->registerHandleMessage(this, ClaimMailboxRewardAnswer, hear);
    MessageHandler::getInstance()->registerHandleMessage(this, UserDataAnswer, hear);
    return true;
}

void ClientMoney::hear(MessageID id, const JsonDocument& answer) {
    if (id == UserDataAnswer) {
        _newest = JsonHelper::getDouble(answer, "money");
        // The screen that holds the money shows this figure only on the answer asked for at the hold's end.
        if (heldBeforeThisAnswer()) {
            _reported = _reportedWhileHeld = true;
        }
    } else if (id == ClaimMailboxRewardAnswer) {
        if (JsonHelper::getDouble(answer, "bonus_money") > 0) {
            report(std::nullopt);
        }
    } else if (JsonHelper::getValue(answer, "money").IsNumber()) {
        report(JsonHelper::getDouble(answer, "money"));
    }
}

void ClientMoney::report(std::optional<double> total) {
    _reported = true;
    _totalUnknown |= !total;
    _newest = total;
    // The screen that holds the money will show an older figure than this one.
    _reportedWhileHeld |= heldBeforeThisAnswer();
}

void ClientMoney::update(float /*seconds*/) {
    if (_askAnyway || !moneyHeld()) {
        askIfBehind();
    }
    if (isHeld()) {
        return;
    }
    const double money = shown();
    // By index, as a follower may come while the figure is handed out.
    for (std::size_t index = 0; index < _followers.size(); ++index) {
        if (_followers[index]->follows()) {
            _followers[index]->follow(money);
        }
    }
}

void ClientMoney::askIfBehind() {
    if (_reported || _askAnyway) {
        const bool behind = _askAnyway || _totalUnknown || _reportedWhileHeld || isBehind();
        _reported = _totalUnknown = _reportedWhileHeld = _askAnyway = false;
        if (behind) {
            MessageSender::requestUserData();
        }
    }
}

bool ClientMoney::heldBeforeThisAnswer() const {
    return moneyHeldBefore(MessageHandler::getInstance()->postedCount());
}

bool ClientMoney::moneyHeld() const {
    return moneyHeldBefore(std::numeric_limits<std::uint64_t>::max());
}

bool ClientMoney::moneyHeldBefore(std::uint64_t posted) const {
    return std::ranges::any_of(_holds, [this, posted](const auto& hold) {
        const Hold held = hold.lock();
        return holds(held) && !held->labelsOnly && held->posted < posted;
    });
}

ClientMoney::Hold ClientMoney::oldestHold() const {
    for (const auto& hold : _holds) {
        if (Hold held = hold.lock(); holds(held)) {
            return held;
        }
    }
    return nullptr;
}

bool ClientMoney::holds(const Hold& hold) const {
    // A screen that has gone, or is going, shows no money any more.
    return hold && hold->scene == engine::stage().runningScene();
}

bool ClientMoney::isBehind() const {
    return !_newest || UserData::getInstance()->getMoney() != *_newest;
}

}  // namespace quav
