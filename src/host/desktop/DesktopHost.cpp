/*
 * Answers the game's calls from a configuration and from two tables that the constructor fills. A
 * call is tried as a configuration lookup, a rewarded video, a fixed fact and a command, in that
 * order, and the first match answers it. A command answers with an empty HostValue, which still
 * counts as an answer, while an unknown name gives nullopt.
 */
#include "host/desktop/DesktopHost.h"

#include "bridge/HostCallbacks.h"
#include "host/desktop/Browser.h"
#include "host/desktop/Toast.h"
#include "host/desktop/Version.h"
#include "host/desktop/VideoInterlude.h"

namespace quav {
namespace {

// Needs at least one argument, the last of them a string; std::get throws on another type. The
// reference is good only as long as the arguments are.
const std::string& lastText(const std::vector<HostValue>& arguments) {
    return std::get<std::string>(arguments.back());
}

}  // namespace

DesktopHost::DesktopHost(Config config, Clipboard clipboard)
    : _config(std::move(config)), _clipboard(std::move(clipboard)) {
    _facts = {
        {"checkStartup", true},
        {"checkInternet", true},
        {"willPlayBackgroundMusic", true},
        {"call_IsRewardedAdsAvailable", true},
        {"getMyPackageName", "quav"},
        {"getVersionCode", kVersionCode},
        {"getVersionName", kVersionName},
    };

    // Capturing this is sound because the host can be neither copied nor moved, so the stored
    // command stays with its object.
    const auto copyText = [this](const Arguments& arguments) { copy(lastText(arguments)); };
    const auto noStore = [](const Arguments&) { showToast(TextId::NoStorePage); };
    const auto openLink = [](const Arguments& arguments) {
        openInBrowser(lastText(arguments), [] { showToast(TextId::CannotOpenLink); });
    };
    _commands = {
        {"showAlert", [](const Arguments& arguments) { showToast(lastText(arguments)); }},
        {"copyToClipboard", copyText},
        {"shareDataToMessenger", copyText},
        {"openAppInStore", noStore},
        {"openAnotherAppInStore", noStore},
        {"openAnotherAppInStoreByLink", openLink},
    };
}

std::optional<HostValue> DesktopHost::call(const HostCall& call) {
    if (call.classPath == HostClass::kRemoteConfig) {
        return _config.get(std::get<std::string>(call.arguments.front()), call.arguments.back());
    }
    if (call.method == "call_ShowRewardedAds") {
        const int source = std::get<int>(call.arguments.front());
        // The callback holds its own copy of source, since it runs long after this call has
        // returned. The answer is false if an interlude is already showing.
        return VideoInterlude::play([source] { HostCallbacks::watchVideoCompleted(source); });
    }
    if (const auto fact = _facts.find(call.method); fact != _facts.end()) {
        return fact->second;
    }
    if (const auto command = _commands.find(call.method); command != _commands.end()) {
        command->second(call.arguments);
        return HostValue();
    }
    return std::nullopt;
}

void DesktopHost::copy(const std::string& text) const {
    showToast(_clipboard(text) ? TextId::CopiedToClipboard : TextId::CannotCopy);
}

}  // namespace quav
