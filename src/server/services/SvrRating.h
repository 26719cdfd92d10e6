#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "channel/RequestTypes.h"

namespace quav {

/// Inclusive bounds on one measure of the user's play; a negative bound is none.
struct RatingObjectCondition {
    std::string code;
    int enabled = 0;
    double min = -1;
    double max = -1;
};

/// A named set of conditions that together make a good moment to ask.
struct RatingCondition {
    std::string name;
    std::vector<RatingObjectCondition> conditions;
};

/// Decides when the user may be asked to rate the game.
class SvrRating {
public:
    /// The name of the set that holds, or "" when none does or the user has rated. A name counts as an offer.
    static std::string offerRating(RatingOccasion occasion);
    /// One to five stars end the asking for good.
    static void submitRating(int stars);

    static void initStateRating();
    static int getStateRating();
    static void setStateRating(int state);
    static int getCountShowRatingPopup();
    static void setCountShowRatingPopup(int count);
    static void setLastTimeShowRatingPopup(std::int64_t time);

    /// Loads the condition sets.
    static void getDataConditionRatingPopup();
    /// The name of the first loaded set that holds, or "".
    static std::string checkConditionToShowRatingPopup(RatingOccasion occasion);
    /// The measure of that code, such as "wr" for the win rate in percent; 0 for an unknown code.
    static double getConditionValue(const std::string& code, RatingOccasion occasion = RatingOccasion::None);

    /// Forgets what was loaded.
    static void reset();

private:
    static void loadIfEmpty();

    static int _ratingStateNeverShow;
    static std::string _dataRatingJson;
    static std::vector<RatingCondition> _listRatingCondition;
};

}  // namespace quav
