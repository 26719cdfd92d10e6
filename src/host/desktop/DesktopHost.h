#pragma once

#include <functional>
#include <map>

#include "bridge/Host.h"
#include "host/desktop/Config.h"

namespace quav {

/// The desktop's answers to the game's calls. It is ready at once, its services are local, and it lacks the
/// methods of what it does not have: a games service, interstitials, reminders and analytics.
class DesktopHost : public Host {
public:
    /// Puts the text on the clipboard; false if it could not.
    using Clipboard = std::function<bool(const std::string& text)>;

    DesktopHost(Config config, Clipboard clipboard);
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    std::optional<HostValue> call(const HostCall& call) override;

private:
    using Arguments = std::vector<HostValue>;

    void copy(const std::string& text) const;

    Config _config;
    Clipboard _clipboard;
    /// By method name, which no two of the host's classes share.
    std::map<std::string, HostValue> _facts;
    std::map<std::string, std::function<void(const Arguments&)>> _commands;
};

}  // namespace quav
