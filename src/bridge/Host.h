#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quav {

/// An argument or a result of a call into the host. The empty alternative is the result of a void method.
using HostValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

/// One call of a static method of the host.
struct HostCall {
    std::string classPath;
    std::string method;
    std::string signature;  ///< in JNI notation, such as "(I)Z"
    std::vector<HostValue> arguments;
};

/// The application around the game: it supplies ads, analytics, remote configuration, the store and facts
/// about the device. Calls are made on the engine thread; what takes longer than a call is reported through
/// bridge/HostCallbacks.h.
class Host {
public:
    virtual ~Host() = default;

    /// Returns nothing when the host lacks the method or the call fails.
    virtual std::optional<HostValue> call(const HostCall& call) = 0;
};

/// The host is not owned. Without one, every method counts as missing.
void setHost(Host* host);
Host* currentHost();

namespace HostClass {
inline constexpr const char* kActivity = "org/ostrel/cpp/AppActivity";
inline constexpr const char* kAds = "org/ostrel/cpp/Ads/AdManager";
inline constexpr const char* kGameService = "org/ostrel/cpp/PlayGameService";
inline constexpr const char* kStore = "org/ostrel/cpp/StoreService";
inline constexpr const char* kDevice = "org/ostrel/cpp/DeviceInfo";
inline constexpr const char* kRemoteConfig = "org/ostrel/cpp/FirebaseRC";
inline constexpr const char* kAnalytics = "org/ostrel/cpp/FirebaseAnalyticsController";
}  // namespace HostClass

}  // namespace quav
