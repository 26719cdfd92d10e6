/*
 * Chooses the moments at which a user is asked to rate the game. Named sets of conditions are
 * loaded from configuration on first use, and the first set whose conditions all hold gives the
 * offer its name. Each condition names a measure by a short code, which is read live from the
 * profile, the level, the shop or the current session. An offer stores its time and raises a
 * count, and both are measures themselves, so earlier offers can hold back later ones. A submitted
 * rating stores the state that ends the asking.
 */
#include "server/services/SvrRating.h"

#include <algorithm>
#include <cmath>

#include "bridge/RemoteConfig.h"
#include "common/Calendar.h"
#include "common/JsonHelper.h"
#include "common/Numbers.h"
#include "common/SettingsCodec.h"
#include "server/dispatch/ServerOffline.h"
#include "server/profile/SvrLevel.h"
#include "server/profile/SvrUserProfile.h"
#include "server/services/SvrShop.h"

namespace quav {
namespace {

constexpr const char* kStateKey = "user_rating_state_new";
constexpr const char* kOfferCountKey = "user_rating_show_count_new";
constexpr const char* kLastOfferKey = "user_rating_show_last_time";
constexpr int kDefaultNeverShow = 100;
constexpr int kMostStars = 5;

// In percent, at single precision.
double winRate() {
    const double wins = SvrUserProfile::getCountWinMatchUser();
    const double matches = wins + SvrUserProfile::getCountLoseMatchUser();
    // Without any match the rate is 0, which also avoids dividing by zero. Three wins and one loss
    // give 75.
    return matches == 0 ? 0 : static_cast<float>(wins) * kPercent / static_cast<float>(matches);
}

double minutesSinceLastOffer() {
    const double last = std::trunc(GameUtils::getDoubleForKeyUserDefault(kLastOfferKey));
    // Whole minutes count: a difference of 4.9 becomes 4, so a minimum of 5 does not hold yet.
    return std::trunc(GameUtils::MinuteDiff(last, GameUtils::now()));
}

// Pairs a code from the condition data with the function that reads its value. The functions run
// at each check, so the table itself holds no values that could grow old.
struct Measure {
    std::string_view code;
    double (*read)();
};

// The codes must match the member names in the condition data. The codes "sig" and "sil" are
// missing here because they depend on the occasion, which these functions do not receive;
// getConditionValue answers them first.
constexpr Measure kMeasures[] = {
    {"m", SvrUserProfile::getMoney},
    {"lv", []() -> double { return SvrLevel::getLevel(); }},
    {"wr", winRate},
    {"ws", []() -> double { return ServerOffline::_consecutiveWin; }},
    {"tmlt", []() -> double { return SvrUserProfile::getTotalMatchCount(); }},
    {"mc1", []() -> double { return SvrUserProfile::getMatchCount(CityType::TwoSeats); }},
    {"mc2", []() -> double { return SvrUserProfile::getMatchCount(CityType::ThreeSeats); }},
    {"mc3", []() -> double { return SvrUserProfile::getMatchCount(CityType::FourSeats); }},
    {"cu", []() -> double { return SvrShop::getLastedAlreadyBuyCity(); }},
    {"wbm", []() -> double { return ServerOffline::_winBetMultiple; }},
    {"lm", minutesSinceLastOffer},
    {"sc", []() -> double { return SvrRating::getCountShowRatingPopup(); }},
    {"mo", []() -> double { return ServerOffline::_matchCountPerOneTimeEnterRoom; }},
    {"wjr", []() -> double { return ServerOffline::_winJackpotRound; }},
};

std::vector<RatingObjectCondition> readConditions(const JsonValue& set) {
    std::vector<RatingObjectCondition> conditions;
    for (const auto& member : set.GetObject()) {
        conditions.push_back({.code = member.name.GetString(),
                              .enabled = JsonHelper::getInt(member.value, "enabled"),
                              .min = JsonHelper::getDouble(member.value, "min", -1),
                              .max = JsonHelper::getDouble(member.value, "max", -1)});
    }
    return conditions;
}

bool holds(const RatingObjectCondition& condition, RatingOccasion occasion) {
    // A condition that is switched off counts as met, so it never blocks its set.
    if (condition.enabled <= 0) {
        return true;
    }
    const double value = SvrRating::getConditionValue(condition.code, occasion);
    // Zero is a real bound, unlike a negative number. With min 3 and max -1, the values 3 and 10
    // pass and 2 fails; with max 0, a value of 1 fails.
    return (condition.min < 0 || value >= condition.min) && (condition.max < 0 || value <= condition.max);
}

}  // namespace

int SvrRating::_ratingStateNeverShow = kDefaultNeverShow;
std::string SvrRating::_dataRatingJson;
std::vector<RatingCondition> SvrRating::_listRatingCondition;

std::string SvrRating::offerRating(RatingOccasion occasion) {
    loadIfEmpty();
    // The configured state must be loaded before this comparison, or the default would stand in
    // for it.
    if (getStateRating() == _ratingStateNeverShow) {
        return {};
    }
    std::string name = checkConditionToShowRatingPopup(occasion);
    if (!name.empty()) {
        // Recorded after the check, so the conditions saw only earlier offers. A max of 2 on "sc"
        // passes at counts 0, 1 and 2 and stops at 3.
        setLastTimeShowRatingPopup(GameUtils::getCurrentTime());
        setCountShowRatingPopup(saturatingAdd(getCountShowRatingPopup(), 1));
    }
    return name;
}

void SvrRating::submitRating(int stars) {
    // Loading first matters: the state stored below must be the configured one, or offerRating
    // would not recognise it. A number of stars outside 1 to 5 stores nothing.
    loadIfEmpty();
    if (stars >= 1 && stars <= kMostStars) {
        setStateRating(_ratingStateNeverShow);
    }
}

void SvrRating::initStateRating() {
    setStateRating(0);
}

int SvrRating::getStateRating() {
    return GameUtils::getIntegerForKeyUserDefault(kStateKey, 0);
}

void SvrRating::setStateRating(int state) {
    GameUtils::setIntegerForKeyUserDefault(kStateKey, state);
}

int SvrRating::getCountShowRatingPopup() {
    return GameUtils::getIntegerForKeyUserDefault(kOfferCountKey, 0);
}

void SvrRating::setCountShowRatingPopup(int count) {
    GameUtils::setIntegerForKeyUserDefault(kOfferCountKey, count);
}

void SvrRating::setLastTimeShowRatingPopup(std::int64_t time) {
    GameUtils::setDoubleForKeyUserDefault(kLastOfferKey, static_cast<double>(time));
}

void SvrRating::getDataConditionRatingPopup() {
    _dataRatingJson = RemoteConfig::getStringData("function_rating_condition", "list_condition_rating.json");
    // Read before the sets, so it takes effect even when they are missing. Stored states are
    // compared with it for equality, so a new value no longer matches users who stored the former
    // one.
    _ratingStateNeverShow = RemoteConfig::getInteger("function_rating_state_never_show", kDefaultNeverShow);
    _listRatingCondition.clear();

    const JsonDocument data = JsonHelper::parseStringToJson(_dataRatingJson);
    const JsonValue& sets = JsonHelper::getValue(data, "condition");
    if (!sets.IsObject()) {
        return;
    }
    for (const auto& set : sets.GetObject()) {
        if (set.value.IsObject()) {
            _listRatingCondition.push_back({set.name.GetString(), readConditions(set.value)});
        }
    }
}

std::string SvrRating::checkConditionToShowRatingPopup(RatingOccasion occasion) {
    for (const RatingCondition& set : _listRatingCondition) {
        // A set without conditions, or with all of them switched off, holds at once and hides the
        // sets after it.
        if (std::ranges::all_of(set.conditions, [=](const auto& each) { return holds(each, occasion); })) {
            return set.name;
        }
    }
    return {};
}

double SvrRating::getConditionValue(const std::string& code, RatingOccasion occasion) {
    if (code == "sig") {
        return occasion == RatingOccasion::EndOfMatch ? 1 : 0;
    }
    if (code == "sil") {
        return occasion == RatingOccasion::BackInLobby ? 1 : 0;
    }
    const Measure* measure = std::ranges::find(kMeasures, code, &Measure::code);
    // The 0 for an unknown code fails a minimum above 0 but passes when there is no minimum.
    return measure == std::end(kMeasures) ? 0 : measure->read();
}

// The stored state, count and time of the last offer stay; only what came from configuration goes,
// and the next offer loads it again.
void SvrRating::reset() {
    _ratingStateNeverShow = kDefaultNeverShow;
    _dataRatingJson.clear();
    _listRatingCondition.clear();
}

void SvrRating::loadIfEmpty() {
    // An empty list means not loaded, so configuration without usable sets is read again on each
    // call.
    if (_listRatingCondition.empty()) {
        getDataConditionRatingPopup();
    }
}

}  // namespace quav
