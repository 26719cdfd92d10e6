/*
 * Runs the C++ bridge against a real Java virtual machine, in both directions. Calls from C++ go
 * through the installed JniHost to Java classes that record each one as text, and the tests
 * compare that record and the answer with what was sent. For the way back, a Java thread sends
 * reports while the game runs, and the NativeCallBack definitions at the end collect them through
 * hear. The machine, the Java state and the list of reports belong to the process, while the host
 * is installed and removed around each test.
 */
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bridge/CallToOtherLanguage.h"
#include "bridge/DeviceInfo.h"
#include "bridge/Firebase.h"
#include "bridge/HostMethod.h"
#include "bridge/NativeCallBack.h"
#include "bridge/RemoteConfig.h"
#include "host/jni/JniHost.h"
#include "host/jni/JniText.h"
#include "support/engine/TemporaryFolder.h"

namespace quav {
namespace {

constexpr const char* kCalls = "org/ostrel/cpp/Calls";
constexpr const char* kGame = "org/ostrel/cpp/Game";
// The emoji lies outside the 16-bit range, so it takes four bytes in UTF-8 but two units in a Java
// string. A conversion that treats either as one character per unit would damage it.
const std::string kText = "Hạ bộ 🎴";

// A process can start only one.
JavaVM* machine() {
    // The initializer of a local static runs once, on first use. If it throws, the static stays
    // unset and the next call tries again.
    static JavaVM* const kMachine = [] {
        // The options only point into these strings, so the strings must live until the machine
        // has been created. The first option makes the machine check how JNI is used.
        std::string texts[] = {"-Xcheck:jni", "-XX:-UsePerfData", "-Djava.class.path=" QUAV_JAVA_HOST};
        std::vector<JavaVMOption> options;
        for (std::string& text : texts) {
            options.push_back({text.data(), nullptr});
        }
        // JNI_FALSE makes the start fail on an option that the machine does not recognize, rather
        // than ignore it.
        JavaVMInitArgs arguments{kJniVersion, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        JavaVM* started = nullptr;
        void* env = nullptr;
        // Creating the machine also attaches the calling thread, which is why the fixture can
        // simply ask for its environment afterwards.
        if (JNI_CreateJavaVM(&started, &env, &arguments) != JNI_OK) {
            throw std::runtime_error("the virtual machine did not start");
        }
        return started;
    }();
    return kMachine;
}

// The members are built before the constructor's body, so the machine is already running, started
// by the host's initializer, when the body first uses it.
class JniHostTest : public ::testing::Test {
protected:
    JniHostTest() {
        // GetEnv finds the environment of a thread that is already attached; it does not attach
        // one.
        machine()->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
        // The host must be installed before tellHost and askHost can reach Java, so this comes
        // before loading the library.
        setHost(&host);
        tellHost(kCalls, "load", {QUAV_LIBRARY});
        // Drops whatever was recorded so far, so that a test's first expectation sees its own call
        // alone.
        takeCalls();
    }
    // Runs before the members are destroyed, so the global pointer never outlives the host.
    ~JniHostTest() override { setHost(nullptr); }

    // The expectations compare with one record each, so taking must also empty the record. A
    // failed call yields the fallback, which matches no expected record.
    static std::string takeCalls() { return askHost<std::string>(kCalls, "take", {}, "no record"); }

    JNIEnv* env = nullptr;
    JniHost host{machine()};
    CallToOtherLanguage& calls = *CallToOtherLanguage::getInstance();
};

// The call runs first and the record is taken after it. This expands to two statements, so it
// needs braces under an if or a loop. The answered form passes a whole EXPECT_EQ as the call,
// which evaluates the question once.
#define EXPECT_CALLED(call, record) \
    call;                           \
    EXPECT_EQ(takeCalls(), record)

// The Java classes answer true, -42, 2^40, 2.5 and kText.
#define EXPECT_ANSWERED(call, answer, record) EXPECT_CALLED(EXPECT_EQ(call, answer), record)

TEST_F(JniHostTest, EveryQuestionArrivesAndIsAnswered) {
    EXPECT_ANSWERED(calls.checkInternet(), true, "AppActivity.checkInternet[]");
    // The enumerator crosses as its number, here 2, and comes back as the same number in the
    // report of a completed video.
    EXPECT_ANSWERED(calls.showRewardedAds(VideoAdsRequestSourceEnum::SkipVideoRewardWait), true,
                    "Ads.AdManager.call_ShowRewardedAds[2]");
    EXPECT_ANSWERED(calls.isRewardedAdsAvailable(), true, "Ads.AdManager.call_IsRewardedAdsAvailable[]");
    EXPECT_ANSWERED(calls.canShowInterstitialAds(), true, "Ads.AdManager.call_CanShowInterstitialAds[]");
    EXPECT_ANSWERED(calls.isPlayGameServiceSignedIn(), true, "PlayGameService.isSignedIn[]");
    EXPECT_ANSWERED(calls.havePlayGameService(), true, "PlayGameService.havePlayGameService[]");
    EXPECT_ANSWERED(calls.getMyPackageName(), kText, "AppActivity.getMyPackageName[]");
    EXPECT_ANSWERED(calls.isPackageInstalled("a"), true, "AppActivity.isPackageInstalled[a]");
    EXPECT_ANSWERED(calls.getVersionCode(), -42, "AppActivity.getVersionCode[]");
    EXPECT_ANSWERED(calls.getVersionName(), kText, "AppActivity.getVersionName[]");
    EXPECT_ANSWERED(calls.checkStartup(), true, "AppActivity.checkStartup[]");
    EXPECT_ANSWERED(calls.willPlayBackgroundMusic(), true, "AppActivity.willPlayBackgroundMusic[]");
    EXPECT_ANSWERED(calls.getURLAppStore(), kText, "AppActivity.getURLAppStore[]");
    EXPECT_ANSWERED(calls.getURLAppStoreTracking("a", "b"), kText,
                    "AppActivity.getURLAppStoreTracking[a, b]");
    EXPECT_ANSWERED(JNI_getDeviceLanguage(), kText, "DeviceInfo.getDeviceLanguage[]");
    EXPECT_ANSWERED(JNI_getDeviceLanguageCountry(), kText, "DeviceInfo.getDeviceLanguageCountry[]");
    EXPECT_ANSWERED(RemoteConfig::getString("a", "b"), kText, "FirebaseRC.getString[a, b]");
    EXPECT_ANSWERED(RemoteConfig::getInteger("a", 2), -42, "FirebaseRC.getInteger[a, 2]");
    EXPECT_ANSWERED(RemoteConfig::getDouble("a", 2.5), 2.5, "FirebaseRC.getDouble[a, 2.5]");
    EXPECT_ANSWERED(RemoteConfig::getBoolean("a", true), true, "FirebaseRC.getBoolean[a, true]");
    // Both 2^33, on the way out, and 2^40, on the way back, exceed 32 bits, so narrowing in either
    // direction would show.
    EXPECT_ANSWERED(RemoteConfig::getLong("a", 1LL << 33), 1LL << 40, "FirebaseRC.getLong[a, 8589934592]");
}

// A command has no answer, so the record is the only evidence that the right method ran with the
// right arguments.
TEST_F(JniHostTest, EveryCommandArrives) {
    EXPECT_CALLED(calls.showAlert("a"), "AppActivity.showAlert[a]");
    EXPECT_CALLED(calls.openAppInStore(), "AppActivity.openAppInStore[]");
    EXPECT_CALLED(calls.openAnotherAppInStore("a"), "AppActivity.openAnotherAppInStore[a]");
    EXPECT_CALLED(calls.openAnotherAppInStoreByLink("a"), "AppActivity.openAnotherAppInStoreByLink[a]");
    EXPECT_CALLED(calls.initAds(), "AppActivity.initAds[]");
    EXPECT_CALLED(calls.loadAllAds(), "Ads.AdManager.callLoadAllAds[]");
    EXPECT_CALLED(calls.fetchRewardedAds(), "Ads.AdManager.call_FetchRewardedAds[]");
    EXPECT_CALLED(calls.loadInterstitialAds(), "Ads.AdManager.call_LoadInterstitialAds[]");
    EXPECT_CALLED(calls.showInterstitialAds(true, "b"), "Ads.AdManager.call_ShowInterstitialAds[true, b]");
    EXPECT_CALLED(calls.submitLeaderboardMoney(1.5), "PlayGameService.submitLeaderBoardMoney[1.5]");
    EXPECT_CALLED(calls.submitLeaderboardLevel(1.5), "PlayGameService.submitLeaderBoardLevel[1.5]");
    EXPECT_CALLED(calls.showLeaderBoardBillionaireClub(), "PlayGameService.showLeaderBoardBillionaireClub[]");
    EXPECT_CALLED(calls.showLeaderBoardMillionaireClub(), "PlayGameService.showLeaderBoardMillionaireClub[]");
    EXPECT_CALLED(calls.showLeaderBoardLevel(), "PlayGameService.showLeaderBoardLevel[]");
    EXPECT_CALLED(calls.signinPlayGameService(), "PlayGameService.signinPlayGameService[]");
    EXPECT_CALLED(calls.signoutPlayGameService(), "PlayGameService.signoutPlayGameService[]");
    EXPECT_CALLED(calls.copyToClipboard("a"), "AppActivity.copyToClipboard[a]");
    EXPECT_CALLED(calls.scheduleLocalNotification("a"), "AppActivity.scheduleLocalNotification[a]");
    EXPECT_CALLED(calls.cancelAllLocalNotification(), "AppActivity.cancelAllLocalNotification[]");
    EXPECT_CALLED(calls.cleanAllLocalNotification(), "AppActivity.cleanAllLocalNotification[]");
    EXPECT_CALLED(calls.shareDataToMessenger("a", "b"), "AppActivity.shareDataToMessenger[a, b]");
    EXPECT_CALLED(calls.forceToRegisterAudioFocusListenner(),
                  "AppActivity.forceToRegisterAudioFocusListenner[]");
    EXPECT_CALLED(calls.showInAppReview(1, "b"), "StoreService.showInAppReview[1, b]");
}

// The values tell their own position: a or 1.5 comes first, b or 2.5 second, and f sixth, so
// swapped arguments change the record. Fractions of .25 mark floats and .5 doubles; both are exact
// in binary, so they print without rounding noise.
TEST_F(JniHostTest, EveryEventArrives) {
    const std::string owner = "FirebaseAnalyticsController.";
    EXPECT_CALLED(Firebase::logGetMoneyDefault("a", 2.25f), owner + "logGetMoneyDefault[a, 2.25]");
    EXPECT_CALLED(Firebase::logGetMoneyWatchVideo("a", 2, 3.25f),
                  owner + "logGetMoneyWatchVideo[a, 2, 3.25]");
    EXPECT_CALLED(Firebase::logGetMoneyWelcomeBack("a", 2, 3.25f),
                  owner + "logGetMoneyWelcomeBack[a, 2, 3.25]");
    EXPECT_CALLED(Firebase::logOpenAppRating(), owner + "logOpenAppRating[]");
    EXPECT_CALLED(Firebase::logOpenWatchVideo("a"), owner + "logOpenWatchVideo[a]");
    EXPECT_CALLED(Firebase::logOpenTutorial(), owner + "logOpenTutorial[]");
    EXPECT_CALLED(Firebase::logContinueToPlay(1.5, 2.25f), owner + "logContinueToPlay[1.5, 2.25]");
    EXPECT_CALLED(Firebase::logUnlockCity("a", 2.5), owner + "logUnlockCity[a, 2.5]");
    EXPECT_CALLED(Firebase::logUnlockTable("a", 2.5), owner + "logUnlockTable[a, 2.5]");
    EXPECT_CALLED(Firebase::logStartMatch("a", "b", 3.5, 4.5, 5.25f, 6.25f, 7),
                  owner + "logStartMatch[a, b, 3.5, 4.5, 5.25, 6.25, 7]");
    EXPECT_CALLED(Firebase::logUserProperties("a", "b", 3, 4, 5), owner + "logUserProperties[a, b, 3, 4, 5]");
    EXPECT_CALLED(Firebase::logWinResult(1, "b", 3.5, 4.5, 5.5, "f", 7),
                  owner + "logWinResult[1, b, 3.5, 4.5, 5.5, f, 7]");
    EXPECT_CALLED(Firebase::logLoseResult(1, "b", 3.5, 4.5, 5.5, "f", 7),
                  owner + "logLoseResult[1, b, 3.5, 4.5, 5.5, f, 7]");
    EXPECT_CALLED(Firebase::logTotalWatchVideoNumber(1), owner + "logTotalWatchVideoNumber[1]");
    EXPECT_CALLED(Firebase::logShowFullAds(), owner + "logShowFullAds[]");
    EXPECT_CALLED(Firebase::logOpenApp("a"), owner + "logOpenApp[a]");
    EXPECT_CALLED(Firebase::logOpenRatingPopup(1, "b"), owner + "logOpenRatingPopup[1, b]");
    EXPECT_CALLED(Firebase::logClickButtonRatingPopup(1, "b", 3, "d", "e"),
                  owner + "logClickButtonRatingPopup[1, b, 3, d, e]");
    EXPECT_CALLED(Firebase::logClickStarPopup(1, "b", 3), owner + "logClickStarPopup[1, b, 3]");
    EXPECT_CALLED(Firebase::logGameCenterAction("a", 2), owner + "logGameCenterAction[a, 2]");
    EXPECT_CALLED(Firebase::logClaimTimeBonus(1, 2.5, true, 4), owner + "logClaimTimeBonus[1, 2.5, true, 4]");
    EXPECT_CALLED(Firebase::logClaimMailboxReward("a", 2.5), owner + "logClaimMailboxReward[a, 2.5]");
    EXPECT_CALLED(Firebase::logWinJackpot("a", 2, 3, 4.5, 5.5), owner + "logWinJackpot[a, 2, 3, 4.5, 5.5]");
    EXPECT_CALLED(Firebase::logChangeAvatar("a"), owner + "logChangeAvatar[a]");
    EXPECT_CALLED(Firebase::logSpendMoney("a", 2.5), owner + "logSpendMoney[a, 2.5]");
    EXPECT_CALLED(Firebase::logEarnMoney("a", 2.5), owner + "logEarnMoney[a, 2.5]");
    EXPECT_CALLED(Firebase::logNetwork(true), owner + "logNetwork[true]");
}

TEST_F(JniHostTest, WhatIsMissingOrThrowsIsNeutralAndLeavesNothingPending) {
    // Asks for a text whatever the method really returns, so the lookup fails on a different
    // signature too. A pending exception must be cleared, because most JNI functions may not be
    // called while one is pending.
    const auto expectNeutral = [&](const char* owner, const char* method) {
        EXPECT_EQ(askHost<std::string>(owner, method, {}, "neutral"), "neutral") << owner << method;
        EXPECT_FALSE(env->ExceptionCheck());
    };
    expectNeutral("org/ostrel/cpp/Missing", "getVersionName");
    expectNeutral(HostClass::kActivity, "missing");
    expectNeutral(HostClass::kActivity, "checkInternet");  // there, but with another signature
    expectNeutral(kCalls, "nothing");

    // The switch lives in Java and outlasts this test, so it has to be turned off again below.
    // Until then the bridge must fall back on the caller's defaults.
    tellHost(kCalls, "setThrowing", {true});
    expectNeutral(HostClass::kActivity, "getVersionName");
    EXPECT_TRUE(RemoteConfig::getBoolean("key", true));
    // The default of 3 differs from the usual answer of -42, so this shows that the default was
    // used. The boolean above would be true either way.
    EXPECT_EQ(RemoteConfig::getInteger("key", 3), 3);
    calls.showAlert("alert");
    EXPECT_FALSE(env->ExceptionCheck());
    tellHost(kCalls, "setThrowing", {false});
    // Shows that the failures before it did not spoil later calls.
    EXPECT_TRUE(calls.checkInternet());
}

TEST_F(JniHostTest, TextsCrossIntactOrMended) {
    // Java gives the verdict here. An echo alone could hide a mistake that the way back undoes.
    EXPECT_TRUE(askHost<bool>(kCalls, "isText", {kText}));
    // Half of a surrogate pair has no valid UTF-8 form, so U+FFFD stands in for it and the letters
    // around it survive.
    EXPECT_EQ(askHost<std::string>(kCalls, "halfAnEmoji"), "a\uFFFDb");
    // The explicit length keeps the zero and the b; without it the string would end after the a.
    const std::string withZero("a\0b", 3);
    // The byte FF never occurs in UTF-8 and becomes one U+FFFD. F0 9F begins a sequence of four
    // bytes, and the two that are there become a single U+FFFD, not one each.
    const std::pair<std::string, std::string> echoes[] = {
        {"", ""}, {withZero, withZero}, {"a\xFFz", "a\uFFFDz"}, {"cut \xF0\x9F", "cut \uFFFD"}};
    for (const auto& [sent, expected] : echoes) {
        // No expected text equals the fallback, so a call that fails cannot pass for an echo.
        EXPECT_EQ(askHost<std::string>(kCalls, "echo", {sent}, "none"), expected);
    }

    // JNI promises room for only 16 local references unless more is requested, so a hundred
    // elements go well beyond what a conversion may hold at once by default.
    const std::vector<std::string> many(100, kText);
    EXPECT_EQ(GameUtils::jStringArray2StringVector(env, GameUtils::jStringVector2StringArray(env, many)),
              many);
}

// Must match the number of reports expected below, since reaching it is what ends the game.
constexpr std::size_t kKindsOfReport = 5;
// Set while the program initializes, on the main thread, which also runs the tests and therefore
// the game.
const std::thread::id kEngineThread = std::this_thread::get_id();
std::vector<std::string> reports;

void hear(const std::string& report) {
    // The suffix makes a report from the wrong thread differ from the expected text, so the
    // comparison below checks the thread as well.
    reports.push_back(std::this_thread::get_id() == kEngineThread ? report : report + " on another thread");
    // Equality, so that quitting is requested once, at the fifth report.
    if (reports.size() == kKindsOfReport) {
        tellHost(kGame, "quit");
    }
}

TEST_F(JniHostTest, ReportsFromAJavaThreadArriveOnTheEngineThread) {
    const engine::testing::TemporaryFolder profile;
    // Has to be arranged before the game runs, because run keeps this thread busy until hear asks
    // it to quit.
    tellHost(kCalls, "reportOnceLaunched");
    tellHost(kGame, "run", {QUAV_ASSETS, profile.path()});
    // The order of arrival is left open, but each report must come exactly once.
    EXPECT_THAT(reports, ::testing::UnorderedElementsAre("interstitial " + kText + " true", "video 2",
                                                         "review", "signed in", "signed out"));
}

}  // namespace

// A program's definitions take precedence over a library's, so the library delivers its reports to these.

void NativeCallBack::interstitialHide(const std::string& name, bool closed) {
    // The signature must stay that of the library's own function, or this would no longer take its
    // place. The flag prints as true or false.
    hear(fmt::format("interstitial {} {}", name, closed));
}

void NativeCallBack::watchVideoCompleted(VideoAdsRequestSourceEnum source) {
    hear(fmt::format("video {}", static_cast<int>(source)));
}

void NativeCallBack::completedAppReview() {
    // Like the two sign-in reports it carries no data, so a fixed text stands for it.
    hear("review");
}

void NativeCallBack::onPlayGameServiceSignedIn() {
    hear("signed in");
}

void NativeCallBack::onPlayGameServiceSignedOut() {
    hear("signed out");
}

}  // namespace quav
