/*
 * Answers the game's calls from two tables, one of handlers by method name and one of remote
 * values by key. It installs itself as the current host on construction and puts the previous one
 * back on destruction, so nested hosts must end in reverse order. A fixed answer is just a handler
 * that returns the same value each time.
 */
#include "support/game/ScriptedHost.h"

#include <algorithm>
#include <iterator>

#include "bridge/HostCallbacks.h"

namespace quav {

ScriptedHost::ScriptedHost() : _previous(currentHost()) {
    answer("checkStartup", true);
    answer("checkInternet", true);
    answer("willPlayBackgroundMusic", true);
    answer("getVersionCode", 1);
    answer("getVersionName", "1.0.0");
    setHost(this);
}

ScriptedHost::~ScriptedHost() {
    setHost(_previous);
}

void ScriptedHost::answer(const std::string& method, HostValue result) {
    handle(method, [result = std::move(result)](const HostCall&) { return result; });
}

void ScriptedHost::handle(const std::string& method, Handler handler) {
    _handlers[method] = std::move(handler);
}

void ScriptedHost::remove(const std::string& method) {
    _handlers.erase(method);
}

void ScriptedHost::setRemote(const std::string& key, HostValue value) {
    _remote[key] = std::move(value);
}

void ScriptedHost::playVideosAtOnce() {
    answer("call_IsRewardedAdsAvailable", true);
    // The completion report is made inside the show call, before that call returns. The first
    // argument must hold an int, or std::get throws.
    handle("call_ShowRewardedAds", [](const HostCall& call) {
        HostCallbacks::watchVideoCompleted(std::get<int>(call.arguments.at(0)));
        return HostValue(true);
    });
}

std::vector<HostCall> ScriptedHost::calls(const std::string& method) const {
    std::vector<HostCall> found;
    std::copy_if(_calls.begin(), _calls.end(), std::back_inserter(found),
                 [&](const HostCall& call) { return call.method == method; });
    return found;
}

std::optional<HostValue> ScriptedHost::call(const HostCall& call) {
    // A remote read passes the key and then its default, which is returned when no value was set.
    if (call.classPath == HostClass::kRemoteConfig) {
        const auto value = _remote.find(std::get<std::string>(call.arguments.at(0)));
        return value != _remote.end() ? value->second : call.arguments.at(1);
    }
    if (_recording) {
        // Recorded before the lookup, so calls without a handler, which return nullopt, are
        // counted too.
        _calls.push_back(call);
    }
    const auto handler = _handlers.find(call.method);
    return handler != _handlers.end() ? handler->second(call) : std::nullopt;
}

}  // namespace quav
