/*
 * Keeps the one installed host and carries calls to it. invokeHost spells a JNI signature from the
 * argument and result types, then hands back either an answer of the expected type or the neutral
 * value.
 */
#include "bridge/Host.h"

#include <array>

#include "bridge/HostMethod.h"

namespace quav {
namespace {

Host* installedHost = nullptr;

// In the order of HostValue's alternatives.
constexpr std::array<std::string_view, std::variant_size_v<HostValue>> kTypeCodes = {
    "V", "Z", "I", "J", "F", "D", "Ljava/lang/String;"};

// A text and an int with a bool as result give "(Ljava/lang/String;I)Z"; the empty alternative as
// result gives V.
std::string signatureOf(const std::vector<HostValue>& arguments, const HostValue& result) {
    std::string signature = "(";
    for (const HostValue& argument : arguments) {
        signature += kTypeCodes[argument.index()];
    }
    signature += ')';
    signature += kTypeCodes[result.index()];
    return signature;
}

}  // namespace

void setHost(Host* host) {
    installedHost = host;
}

Host* currentHost() {
    return installedHost;
}

HostValue invokeHost(const char* classPath, const char* method, std::vector<HostValue> arguments,
                     HostValue neutral) {
    if (!installedHost) {
        return neutral;
    }
    // Spelled before the arguments are moved into the call, while they are still there to inspect.
    std::string signature = signatureOf(arguments, neutral);
    std::optional<HostValue> answer =
        installedHost->call({classPath, method, std::move(signature), std::move(arguments)});
    // This type check is what lets askHost use std::get without it throwing.
    if (!answer || answer->index() != neutral.index()) {
        return neutral;
    }
    return std::move(*answer);
}

}  // namespace quav
