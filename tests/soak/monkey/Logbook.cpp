/*
 * Keeps three records of a run: a tally of named events, a digest of the entries' text and, on
 * request, a printed trace. Events, new screens and server answers all pass through remark, which
 * feeds the digest and the trace; a bare check touches the tally alone. The constructor enters the
 * expected names at 0, and names built elsewhere must match them letter for letter, or a second
 * entry appears and the expected one stays at 0.
 */
#include "soak/monkey/Logbook.h"

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

#include "common/JsonHelper.h"
#include "soak/monkey/Screen.h"

namespace quav::soak {
namespace {

constexpr const char* kCoversOfBoth[] = {
    "GameCenterPopup", "GetMoneyToPlayPopup", "LoadingLayer", "LobbySettingBoard", "NotifyPopup",
    "RatingPopup",     "RatingPopupThank",    "RewardPopup",  "VideoRewardsPopup", "YesNoConfirmPopup"};
constexpr const char* kCoversOfLobby[] = {
    "ChangeAvatarPopup",      "DailyBonusPopup",     "LeaderboardPopup", "LobbyInfoUserBoard",
    "LobbyShopTableBoard",    "MailboxContentPopup", "MailboxPopup",     "NewsPopup",
    "LobbyTicketFlightBoard", "SuggestUpdatePopup"};

// Each label of the user's money where it can be, as the monkey's check names it.
constexpr const char* kLabelChecks[] = {
    "checked: the lobby's money at rest",        "checked: the lobby's money under a popup",
    "checked: the ladder's money under a popup", "checked: the profile's money under a popup",
    "checked: the seat's money at rest",         "checked: the seat's money under a popup"};

// And what else tells the user of their own state.
constexpr const char* kOwnStateChecks[] = {"checked: the mail marker",
                                           "checked: the shop's marker",
                                           "checked: the marker of place 1",
                                           "checked: the lobby's name",
                                           "checked: the lobby's level",
                                           "checked: the lobby's level bar",
                                           "checked: the lobby's hourly bonus, ready",
                                           "checked: the lobby's hourly bonus, waiting",
                                           "checked: the lobby's gift, stirring",
                                           "checked: the lobby's gift, still",
                                           "checked: the seat's level",
                                           "checked: the table's hourly bonus, waiting",
                                           "checked: the table's gift, still"};

// Answers listed here are counted as well as remarked; any other id reaches only the digest and
// the trace.
const std::map<MessageID, std::string> kOutcomes{
    {MessageID::EndMatch, "server: match ended"},
    {MessageID::ClaimJackpot, "server: pot claimed"},
    {MessageID::UnlockCityAnswer, "server: place sold or refused"},
    {MessageID::UnlockTableAnswer, "server: table sold or refused"},
    {MessageID::ChangeNameAnswer, "server: name changed"},
    {MessageID::ChangeProfilePictureAnswer, "server: avatar changed"},
    {MessageID::BonusMoneyWatchVideoAnswer, "server: video paid"},
    {MessageID::GoldBonusAnswer, "server: free gold"},
    {MessageID::ClaimMailboxRewardAnswer, "server: mail claimed"},
    {MessageID::VideoRewardClaimAnswer, "server: ladder step claimed"},
    {MessageID::VideoRewardSkipAnswer, "server: ladder wait skipped"},
    {MessageID::RatingSubmitAnswer, "server: rating taken"},
};

}  // namespace

Logbook::Logbook(bool trace)
    : _trace(trace),
      _tally{{"splash", 0},
             {"lobby", 0},
             {"table", 0},
             {"table: TutorialView", 0},
             {"table: ContinueToPlayConfirmPopup", 0}} {
    // Declared as a string, not a pointer, so that the literal in front can be joined to it with a
    // plus.
    for (const std::string cover : kCoversOfBoth) {
        _tally["lobby: " + cover] = _tally["table: " + cover] = 0;
    }
    for (const std::string cover : kCoversOfLobby) {
        _tally["lobby: " + cover] = 0;
    }
    for (const auto& [id, outcome] : kOutcomes) {
        _tally[outcome] = 0;
    }
    // checkMoneyLabels builds the same keys from "checked: ", the label's what, and " at rest" or
    // " under a popup".
    for (const std::string check : kLabelChecks) {
        _tally[check] = 0;
    }
    for (const std::string check : kOwnStateChecks) {
        _tally[check] = 0;
    }
}

void Logbook::count(const std::string& event) {
    ++_tally[event];
    remark(event);
}

void Logbook::countCheck(const std::string& check) {
    ++_tally[check];
}

// Compares with the previous look only, so a popup that stays open counts once, and one that comes
// back after a look without it counts again. From the lobby alone to the lobby with a NewsPopup,
// just "lobby: NewsPopup" is counted.
void Logbook::noteScreen(const Screen& screen) {
    std::vector<std::string> seen{screen.scene};
    for (const engine::Node* cover : screen.covers) {
        const std::string name = screen.scene + ": " + classNameOf(*cover);
        // A second cover of the same class gets a name of its own, so it is counted even while the
        // first stays seen.
        seen.push_back(std::ranges::count(seen, name) > 0 ? name + " twice over" : name);
    }
    for (const std::string& name : seen) {
        if (std::ranges::count(_lastSeen, name) == 0) {
            count(name);
        }
    }
    _lastSeen = std::move(seen);
}

void Logbook::noteMessage(MessageID id, const JsonValue& message) {
    remark(fmt::format("answer {} {}", static_cast<int>(id), JsonHelper::convertValueToString(message)));
    if (const auto outcome = kOutcomes.find(id); outcome != kOutcomes.end()) {
        count(outcome->second);
    }
}

void Logbook::remark(const std::string& text) {
    // The digest takes the text whether or not it is printed, so tracing leaves it unchanged.
    _digest.add(text);
    if (_trace) {
        fmt::print("{}\n", text);
        // Flushed at once, so that the last entry is out even if the next step crashes.
        std::fflush(stdout);
    }
}

}  // namespace quav::soak
