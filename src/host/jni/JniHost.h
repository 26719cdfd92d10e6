#pragma once

#include <jni.h>

#include "bridge/Host.h"

namespace quav {

inline constexpr jint kJniVersion = JNI_VERSION_1_6;

/// The host as static methods of Java classes, looked up anew at every call. A missing class or method, an
/// exception and a null text all count as no answer, and leave nothing pending. The calling thread must be
/// attached to the virtual machine.
class JniHost : public Host {
public:
    explicit JniHost(JavaVM* machine) : _machine(machine) {}

    std::optional<HostValue> call(const HostCall& call) override;

private:
    JavaVM* _machine;
};

}  // namespace quav
