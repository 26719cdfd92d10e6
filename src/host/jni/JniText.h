#pragma once

#include <list>
#include <string>
#include <vector>

#include <jni.h>

#include "common/Value.h"

// Texts cross as UTF-16, because JNI's own "UTF" functions garble emoji. Whatever is not valid Unicode
// becomes U+FFFD, and a null string or array reads as empty. What is made is a local reference, or null
// with an exception pending.

namespace quav::GameUtils {

jstring string2jString(JNIEnv* env, const std::string& text);
std::string jString2String(JNIEnv* env, jstring text);

jobjectArray jStringVector2StringArray(JNIEnv* env, const std::vector<std::string>& texts);
std::vector<std::string> jStringArray2StringVector(JNIEnv* env, jobjectArray texts);
std::list<std::string> jStringArray2StringList(JNIEnv* env, jobjectArray texts);
std::list<std::string> valueVector2StringList(const ValueVector& values);

}  // namespace quav::GameUtils
