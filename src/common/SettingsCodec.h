#pragma once

#include <string>

// Encoded settings and files: base64 of a value's text and its terminating zero byte. A reader gives
// its default when nothing is stored or it does not decode, and 0 for a text that is not a number.

namespace quav::GameUtils {

void encodeUserDefault(const std::string& key, const std::string& text);
std::string decodeUserDefault(const std::string& key);
std::string decodeString(const std::string& encoded);

void setIntegerForKeyUserDefault(const std::string& key, int value);
int getIntegerForKeyUserDefault(const std::string& key, int fallback = 0);

/// Stores the value rounded to a whole number.
void setDoubleForKeyUserDefault(const std::string& key, double value);
/// Always a finite number.
double getDoubleForKeyUserDefault(const std::string& key, double fallback = 0);

void setStringForKeyUserDefault(const std::string& key, const std::string& text);
std::string getStringForKeyUserDefault(const std::string& key, const std::string& fallback = {});

/// The files lie in the writable directory.
void writeStringToFileEncode(const std::string& fileName, const std::string& text);
std::string readStringFromFileDecode(const std::string& fileName, const std::string& fallback);

}  // namespace quav::GameUtils
