/*
 * Carries texts between C++ strings in UTF-8 and Java strings in UTF-16, one at a time or as whole
 * arrays. The array functions go through the two single-string functions, so the cleaning of
 * broken text happens there alone. Each direction cleans before it converts, because the checked
 * converters of utf8cpp throw on malformed input.
 */
#include "host/jni/JniText.h"

#include <iterator>

#include <utf8.h>

namespace quav::GameUtils {
namespace {

constexpr jchar kReplacement = 0xFFFD;

// The upper six bits tell the kind of unit: 0xD83D & 0xFC00 is 0xD800, a lead, while 0xDE00 gives
// 0xDC00, a trail.
bool isLeadSurrogate(jchar unit) {
    return (unit & 0xFC00) == 0xD800;
}

bool isTrailSurrogate(jchar unit) {
    return (unit & 0xFC00) == 0xDC00;
}

// Keeps the length: {0xD83D, 0xDE00} is a pair and stays, while {0xD83D, 0x0041} becomes {0xFFFD,
// 0x0041}.
void replaceLoneSurrogates(std::vector<jchar>& units) {
    for (size_t i = 0; i < units.size(); ++i) {
        if (isLeadSurrogate(units[i]) && i + 1 < units.size() && isTrailSurrogate(units[i + 1])) {
            // Steps over the trail as well, which the next pass would otherwise take for a lone
            // one and replace.
            ++i;
        } else if (isLeadSurrogate(units[i]) || isTrailSurrogate(units[i])) {
            units[i] = kReplacement;
        }
    }
}

}  // namespace

jstring string2jString(JNIEnv* env, const std::string& text) {
    const std::u16string units = utf8::utf8to16(utf8::replace_invalid(text));
    return env->NewString(reinterpret_cast<const jchar*>(units.c_str()), static_cast<jsize>(units.size()));
}

std::string jString2String(JNIEnv* env, jstring text) {
    const jsize length = text ? env->GetStringLength(text) : 0;
    if (length == 0) {
        return {};
    }
    std::vector<jchar> units(length);
    env->GetStringRegion(text, 0, length, units.data());
    // Has to come before utf16to8, which throws on a lone surrogate, and Java strings may hold
    // one.
    replaceLoneSurrogates(units);
    std::string result;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(result));
    return result;
}

jobjectArray jStringVector2StringArray(JNIEnv* env, const std::vector<std::string>& texts) {
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    // A null array, from a failed allocation, skips the loop and is returned as it is.
    for (size_t i = 0; array && i < texts.size(); ++i) {
        jstring text = string2jString(env, texts[i]);
        if (!text) {
            env->DeleteLocalRef(array);
            return nullptr;
        }
        env->SetObjectArrayElement(array, static_cast<jsize>(i), text);
        // Freed on each pass, as the array holds its own reference; a long list would otherwise
        // pile up local references until the native call returns.
        env->DeleteLocalRef(text);
    }
    return array;
}

std::vector<std::string> jStringArray2StringVector(JNIEnv* env, jobjectArray texts) {
    std::vector<std::string> result(texts ? env->GetArrayLength(texts) : 0);
    for (size_t i = 0; i < result.size(); ++i) {
        jobject text = env->GetObjectArrayElement(texts, static_cast<jsize>(i));
        result[i] = jString2String(env, static_cast<jstring>(text));
        env->DeleteLocalRef(text);
    }
    return result;
}

std::list<std::string> jStringArray2StringList(JNIEnv* env, jobjectArray texts) {
    const std::vector<std::string> result = jStringArray2StringVector(env, texts);
    return {result.begin(), result.end()};
}

std::list<std::string> valueVector2StringList(const ValueVector& values) {
    std::list<std::string> texts;
    for (const Value& value : values) {
        texts.push_back(value.asString());
    }
    return texts;
}

}  // namespace quav::GameUtils
