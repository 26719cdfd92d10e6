// The native methods through which the Java layer reports back. They run on Java's threads, so they only
// copy their arguments and pass them on.

#include <jni.h>

#include "bridge/HostCallbacks.h"
#include "host/jni/JniText.h"

extern "C" {

JNIEXPORT void JNICALL Java_org_ostrel_cpp_Ads_AdManager_interstitialHide(JNIEnv* env, jclass, jstring name,
                                                                          jboolean closed) {
    quav::HostCallbacks::interstitialHide(quav::GameUtils::jString2String(env, name), closed != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_org_ostrel_cpp_Ads_AdManager_watchVideoCompleted(JNIEnv*, jclass, jint source) {
    quav::HostCallbacks::watchVideoCompleted(source);
}

JNIEXPORT void JNICALL Java_org_ostrel_cpp_PlayGameService_onPlayGameServiceSignedIn(JNIEnv*, jclass) {
    quav::HostCallbacks::onPlayGameServiceSignedIn();
}

JNIEXPORT void JNICALL Java_org_ostrel_cpp_PlayGameService_onPlayGameServiceSignedOut(JNIEnv*, jclass) {
    quav::HostCallbacks::onPlayGameServiceSignedOut();
}

JNIEXPORT void JNICALL Java_org_ostrel_cpp_StoreService_completedAppReview(JNIEnv*, jclass) {
    quav::HostCallbacks::completedAppReview();
}

}  // extern "C"
