/*
 * Installs handlers on the scripted host that answer the game's calls by lot. Calls that expect a
 * later report put it in a queue ordered by due time, and advance moves the time on and makes what
 * has fallen due. The remote values are drawn for each launch and can be redrawn one by one in
 * between.
 */
#include "soak/monkey/FickleHost.h"

#include "bridge/HostCallbacks.h"
#include "host/desktop/ConfigKeys.h"
#include "soak/Soak.h"
#include "soak/monkey/Logbook.h"
#include "support/game/ScriptedHost.h"

namespace quav::soak {
namespace {

constexpr float kPromptSeconds = 2;
constexpr float kLateSeconds = 120;

// Values that change the course of a game. Any other key is on or off, or has its sample or its default.
const std::map<std::string_view, std::vector<HostValue>> kChoices{
    {"function_ads_show_force_rate", {0.0, 50.0, 100.0}},
    {"function_ads_show_ingame_frequency", {1, 2, 3}},
    {"function_jackpot_consecutive", {1, 2, 2, 3}},
    {"function_jackpot_require_money_minimum", {1e4, 1e7}},
    {"function_news_popup_version", {0, 1, 2}},
    {"function_rating_condition",
     {"", R"({"condition": {"at a table": {"sig": {"enabled": 1, "min": 1}}}})",
      R"({"condition": {"in the lobby": {"sil": {"enabled": 1, "min": 1}}}})"}},
    {"function_rating_state_never_show", {100, 1000}},
};

}  // namespace

FickleHost::FickleHost(ScriptedHost& host, Logbook& log, unsigned seed)
    : _host(host), _log(log), _dice(seed) {
    require(_samples.load(QUAV_SAMPLE_CONFIG).empty(), "the sample configuration draws warnings");
    _host.stopRecording();
    for (const char* method : {"checkStartup", "checkInternet", "willPlayBackgroundMusic", "isSignedIn",
                               "call_IsRewardedAdsAvailable", "call_CanShowInterstitialAds"}) {
        answerTrueMostly(method);
    }
    scriptReports();
}

void FickleHost::answerTrueMostly(const char* method) {
    // True in three of four cases, and drawn anew at each call, so two calls in a row may get
    // different answers.
    _host.handle(method, [this](const HostCall&) { return !_dice.oneIn(4); });
}

void FickleHost::scriptReports() {
    _host.handle("call_ShowRewardedAds", [this](const HostCall& call) {
        owe("video",
            std::bind_front(HostCallbacks::watchVideoCompleted, std::get<int>(call.arguments.at(0))));
        return true;
    });
    _host.handle("call_ShowInterstitialAds", [this](const HostCall& call) {
        // The arguments are bound now, while the call is at hand. The lot is drawn now as well, so
        // a repeated report carries the same result as the first.
        owe("interstitial", std::bind_front(HostCallbacks::interstitialHide,
                                            std::get<std::string>(call.arguments.at(1)), !_dice.oneIn(4)));
        return HostValue();
    });
    const auto reportAfter = [this](const char* method, const char* what, void (*report)()) {
        // Captures by copy, because the handler outlives both this function and the parameters of
        // reportAfter.
        _host.handle(method, [=, this](const HostCall&) {
            owe(what, report);
            return HostValue();
        });
    };
    reportAfter("showInAppReview", "review", HostCallbacks::completedAppReview);
    reportAfter("signinPlayGameService", "sign-in", HostCallbacks::onPlayGameServiceSignedIn);
    reportAfter("signoutPlayGameService", "sign-out", HostCallbacks::onPlayGameServiceSignedOut);
}

void FickleHost::prepareLaunch() {
    // Reports owed to the previous launch must not reach the next one. The time itself runs on.
    _owed.clear();
    for (const char* feature : {"havePlayGameService", "isPackageInstalled"}) {
        _host.answer(feature, _dice.oneIn(2));
    }
    for (const ConfigKey& key : kConfigKeys) {
        drawRemoteValue(key);
    }
}

void FickleHost::redrawOneRemoteValue() {
    drawRemoteValue(_dice.pick(kConfigKeys));
}

void FickleHost::drawRemoteValue(const ConfigKey& key) {
    const std::string name(key.name);
    const bool on = !_dice.oneIn(3);
    if (const auto choices = kChoices.find(key.name); choices != kChoices.end()) {
        // A value listed twice is twice as likely: an even draw from 1, 2, 2, 3 gives 2 in half
        // the cases.
        _host.setRemote(name, _dice.pick(choices->second));
    } else if (key.type == ConfigType::Boolean) {
        _host.setRemote(name, on);
        _log.remark(name + (on ? " on" : " off"));
    } else if (key.type == ConfigType::Json) {
        // Switched off, or without a sample, the value is an empty string. A key of another type
        // that has no choices is left untouched.
        _host.setRemote(name, on ? _samples.get(name, std::string()) : std::string());
    }
}

// Of 32 reports, about 4 never come, 7 are late and 21 prompt. About 7 of those that come are made
// twice, each time with a delay of its own, so the repetition may arrive first.
void FickleHost::owe(const std::string& what, const Report& report) {
    const auto reportWithin = [&](float seconds) {
        // The delay starts from zero in both cases, so even a late report can fall due quickly;
        // only the upper limit differs.
        _owed.emplace(_now + _dice.between(0, seconds), std::pair(what, report));
    };
    if (_dice.oneIn(8)) {
        _log.count("host: report missing");
        return;
    }
    const bool late = _dice.oneIn(4);
    _log.count(late ? "host: report late" : "host: report prompt");
    reportWithin(late ? kLateSeconds : kPromptSeconds);
    if (_dice.oneIn(4)) {
        _log.count("host: report repeated");
        reportWithin(_dice.oneIn(2) ? kLateSeconds : kPromptSeconds);
    }
}

void FickleHost::advance(double seconds) {
    _now += seconds;
    while (!_owed.empty() && _owed.begin()->first <= _now) {
        // Taken out of the queue before it is made, since a report may lead the game to call the
        // host again and so add to the queue. The loop looks at the front afresh each time, so a
        // new report that is already due is made in the same call.
        const auto [what, report] = _owed.extract(_owed.begin()).mapped();
        _log.count("host: " + what + " reported");
        ++_reportsMade;
        report();
    }
}

}  // namespace quav::soak
