#pragma once

#include <functional>
#include <map>

#include "bridge/Host.h"

namespace quav {

/// A host for tests: it is the game's host for as long as it lives, records every call and answers as told.
/// To begin with it is ready, online and allows music; it has no ads, games service or remote values.
/// A test plays the host's reports itself, through bridge/HostCallbacks.h.
class ScriptedHost : public Host {
public:
    using Handler = std::function<std::optional<HostValue>(const HostCall&)>;

    ScriptedHost();
    ~ScriptedHost() override;
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    /// `method` is the host's name for it, such as "call_IsRewardedAdsAvailable".
    void answer(const std::string& method, HostValue result);
    void handle(const std::string& method, Handler handler);
    void remove(const std::string& method);

    /// The value must have the type that the game reads: 100.0 for a double, not 100.
    void setRemote(const std::string& key, HostValue value);
    /// From now on a rewarded video is always ready, and watched to its end as soon as it is shown.
    void playVideosAtOnce();

    /// Reads of remote values are not recorded: they would bury the rest.
    const std::vector<HostCall>& calls() const { return _calls; }
    std::vector<HostCall> calls(const std::string& method) const;
    int count(const std::string& method) const { return static_cast<int>(calls(method).size()); }
    void clearCalls() { _calls.clear(); }
    /// For long runs, whose record would grow without end.
    void stopRecording() { _recording = false; }

    std::optional<HostValue> call(const HostCall& call) override;

private:
    Host* _previous;
    std::map<std::string, Handler> _handlers;
    std::map<std::string, HostValue> _remote;
    std::vector<HostCall> _calls;
    bool _recording = true;
};

}  // namespace quav
