// How a Java host starts and stops the game. It declares, in org.ostrel.cpp.Game:
//
//     static native void run(String assetFolder, String profileFolder);
//     static native void quit();
//
// `run` makes its thread the engine thread and returns when the game has ended; it throws
// IllegalStateException if the game cannot start or save. `quit` may be called from any thread.

#include <mutex>

#include "host/jni/JniHost.h"
#include "host/jni/JniText.h"
#include "host/runtime/Runtime.h"

namespace quav {
namespace {

// Lets `quit` find the game for as long as this lives.
class Quittable {
public:
    explicit Quittable(Runtime& runtime) { set(&runtime); }
    ~Quittable() { set(nullptr); }

    static void quit() {
        const std::lock_guard lock(_mutex);
        if (_runtime) {
            _runtime->window().requestClose();
        }
    }

private:
    static void set(Runtime* runtime) {
        const std::lock_guard lock(_mutex);
        _runtime = runtime;
    }

    static inline std::mutex _mutex;
    static inline Runtime* _runtime = nullptr;
};

void play(JavaVM* machine, const RuntimeOptions& options) {
    static std::mutex playing;
    const std::unique_lock onlyGame(playing, std::try_to_lock);
    if (!onlyGame) {
        throw std::runtime_error("the game is already running");
    }
    JniHost host(machine);
    Runtime runtime(options);
    const Quittable quittable(runtime);
    runtime.run(host);
}

void throwToJava(JNIEnv* env, const std::string& message) {
    jclass type = env->FindClass("java/lang/IllegalStateException");
    jmethodID constructor = env->GetMethodID(type, "<init>", "(Ljava/lang/String;)V");
    jobject error = env->NewObject(type, constructor, GameUtils::string2jString(env, message));
    if (!env->ExceptionCheck()) {
        env->Throw(static_cast<jthrowable>(error));
    }
}

void JNICALL run(JNIEnv* env, jclass, jstring assetFolder, jstring profileFolder) {
    JavaVM* machine = nullptr;
    env->GetJavaVM(&machine);
    try {
        play(machine, {.assetFolder = GameUtils::jString2String(env, assetFolder),
                       .profileFolder = GameUtils::jString2String(env, profileFolder)});
    } catch (const std::exception& error) {
        throwToJava(env, error.what());
    }
}

void JNICALL quit(JNIEnv*, jclass) {
    Quittable::quit();
}

template <class Function>
JNINativeMethod nativeMethod(const char* name, const char* signature, Function* function) {
    // jni.h predates const; the texts are only read.
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

}  // namespace
}  // namespace quav

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), quav::kJniVersion) != JNI_OK) {
        return JNI_ERR;
    }
    const JNINativeMethod methods[] = {
        quav::nativeMethod("run", "(Ljava/lang/String;Ljava/lang/String;)V", quav::run),
        quav::nativeMethod("quit", "()V", quav::quit)};
    if (jclass game = env->FindClass("org/ostrel/cpp/Game")) {
        env->RegisterNatives(game, methods, std::size(methods));
    }
    // Like every other class of the host, this one may be missing.
    env->ExceptionClear();
    return quav::kJniVersion;
}
