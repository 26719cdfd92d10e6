#pragma once

#include <utility>

#include "bridge/Host.h"

namespace quav {

/// Calls the current host with the signature that the types of `arguments` and of `neutral` spell, so the
/// two can never disagree. Returns `neutral` unless the host answers with a value of that same type.
HostValue invokeHost(const char* classPath, const char* method, std::vector<HostValue> arguments,
                     HostValue neutral);

/// Calls a void method.
inline void tellHost(const char* classPath, const char* method, std::vector<HostValue> arguments = {}) {
    invokeHost(classPath, method, std::move(arguments), {});
}

/// Calls a method that has a result.
template <typename Result>
Result askHost(const char* classPath, const char* method, std::vector<HostValue> arguments = {},
               Result neutral = {}) {
    return std::get<Result>(invokeHost(classPath, method, std::move(arguments), std::move(neutral)));
}

}  // namespace quav
