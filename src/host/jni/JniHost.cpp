/*
 * Carries a host call to a static Java method and brings the result back as a HostValue.
 * JniHost::call opens a frame for local references, looks up the class and method, converts the
 * arguments and lets invoke choose the JNI function by the result type. A failure on the way gives
 * nullopt, and the destructor of CallScope tidies up on each path out.
 */
#include "host/jni/JniHost.h"

#include "host/jni/JniText.h"

namespace quav {
namespace {

// Releases every local reference made during its life, and any exception left pending.
class CallScope {
public:
    CallScope(JNIEnv* env, jint references) : _env(env), _open(env->PushLocalFrame(references) == JNI_OK) {}
    ~CallScope() {
        // Needed even without an open frame, since a PushLocalFrame that fails leaves an
        // OutOfMemoryError pending.
        _env->ExceptionClear();
        // Without a frame of its own, a pop would release one that belongs to the caller.
        if (_open) {
            _env->PopLocalFrame(nullptr);
        }
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    bool isOpen() const { return _open; }

private:
    JNIEnv* _env;
    bool _open;
};

// A jvalue is a union that does not know its type, so each HostValue must hold the very type that
// the signature names: a float passed for a D would be misread.
struct ToJava {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {}; }
    jvalue operator()(bool value) const { return {.z = static_cast<jboolean>(value)}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& text) const { return {.l = GameUtils::string2jString(env, text)}; }
};

// Results other than void and the listed primitives are taken to be strings. After a primitive
// call the caller must check for an exception, because the value means nothing if the method
// threw.
std::optional<HostValue> invoke(JNIEnv* env, jclass owner, jmethodID method, char resultCode,
                                const jvalue* arguments) {
    switch (resultCode) {
        case 'V': env->CallStaticVoidMethodA(owner, method, arguments); return HostValue();
        case 'Z': return env->CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
        case 'I': return int{env->CallStaticIntMethodA(owner, method, arguments)};
        case 'J': return std::int64_t{env->CallStaticLongMethodA(owner, method, arguments)};
        case 'F': return env->CallStaticFloatMethodA(owner, method, arguments);
        case 'D': return env->CallStaticDoubleMethodA(owner, method, arguments);
        default: break;
    }
    const auto text = static_cast<jstring>(env->CallStaticObjectMethodA(owner, method, arguments));
    if (env->ExceptionCheck() || !text) {
        return std::nullopt;
    }
    return GameUtils::jString2String(env, text);
}

}  // namespace

std::optional<HostValue> JniHost::call(const HostCall& call) {
    JNIEnv* env = nullptr;
    if (_machine->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) {
        return std::nullopt;
    }
    constexpr jint kClassAndResult = 2;
    // Asks for one reference per argument besides the class and the result, so a call with 3
    // arguments reserves 5.
    const CallScope scope(env, static_cast<jint>(call.arguments.size()) + kClassAndResult);
    jclass owner = scope.isOpen() ? env->FindClass(call.classPath.c_str()) : nullptr;
    jmethodID method =
        owner ? env->GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str()) : nullptr;
    if (!method) {
        return std::nullopt;
    }

    std::vector<jvalue> arguments;
    for (const HostValue& argument : call.arguments) {
        arguments.push_back(std::visit(ToJava{env}, argument));
        // A pending exception forbids most JNI calls, so it has to be noticed before the next
        // conversion or the call itself.
        if (env->ExceptionCheck()) {
            return std::nullopt;
        }
    }
    // The result type follows the closing bracket: for (I)Z this is Z.
    const char resultCode = call.signature[call.signature.find(')') + 1];
    std::optional<HostValue> result = invoke(env, owner, method, resultCode, arguments.data());
    // Checked while scope is alive, as its destructor clears the exception and a method that threw
    // would then seem to have returned a value.
    return env->ExceptionCheck() ? std::nullopt : result;
}

}  // namespace quav
