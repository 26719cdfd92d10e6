/*
 * Stores settings and small files as base64 text. Numbers are first written as decimal text, so
 * the typed setters and getters all pass through encodeUserDefault and decodeUserDefault. For the
 * getters an empty decoded text means that nothing usable is stored.
 */
#include "common/SettingsCodec.h"

#include <cmath>
#include <cstdlib>

#include <fmt/core.h>

#include "common/Strings.h"
#include "engine/base/Base64.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace quav::GameUtils {
namespace {

std::string upToFirstZero(const std::string& bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

// Cutting at the first zero before appending one leaves a single zero byte, at the end: "12"
// becomes the bytes '1', '2', 0 and is stored as "MTIA".
std::string encodeString(const std::string& text) {
    return engine::encodeBase64(upToFirstZero(text) + '\0');
}

std::string writablePathOf(const std::string& fileName) {
    return engine::files().writablePath() + "/" + fileName;
}

}  // namespace

void encodeUserDefault(const std::string& key, const std::string& text) {
    engine::settings().setString(key, encodeString(text));
}

std::string decodeUserDefault(const std::string& key) {
    return decodeString(engine::settings().getString(key));
}

std::string decodeString(const std::string& encoded) {
    return upToFirstZero(engine::decodeBase64(encoded).value_or(""));
}

void setIntegerForKeyUserDefault(const std::string& key, int value) {
    encodeUserDefault(key, std::to_string(value));
}

int getIntegerForKeyUserDefault(const std::string& key, int fallback) {
    const std::string text = decodeUserDefault(key);
    return text.empty() ? fallback : leadingInteger(text);
}

void setDoubleForKeyUserDefault(const std::string& key, double value) {
    // Fixed notation without decimals: 1234567.8 is stored as "1234568", never with an exponent.
    encodeUserDefault(key, fmt::format("{:.0f}", value));
}

double getDoubleForKeyUserDefault(const std::string& key, double fallback) {
    const std::string text = decodeUserDefault(key);
    if (text.empty()) {
        return fallback;
    }
    const double value = std::strtod(text.c_str(), nullptr);
    // strtod reads "inf", "nan" and overflowing numbers such as "1e999" as non-finite values.
    // These give 0, not the fallback.
    return std::isfinite(value) ? value : 0;
}

void setStringForKeyUserDefault(const std::string& key, const std::string& text) {
    encodeUserDefault(key, text);
}

std::string getStringForKeyUserDefault(const std::string& key, const std::string& fallback) {
    const std::string text = decodeUserDefault(key);
    return text.empty() ? fallback : text;
}

void writeStringToFileEncode(const std::string& fileName, const std::string& text) {
    if (!fileName.empty()) {
        engine::writeFile(writablePathOf(fileName), encodeString(text));
    }
}

std::string readStringFromFileDecode(const std::string& fileName, const std::string& fallback) {
    if (fileName.empty()) {
        return fallback;
    }
    const std::string bytes =
        engine::decodeBase64(engine::readFile(writablePathOf(fileName)).value_or("")).value_or("");
    // Tested before the cut: an empty text was written as one zero byte, so it comes back empty
    // instead of as the fallback. The settings above cannot tell the two apart.
    return bytes.empty() ? fallback : upToFirstZero(bytes);
}

}  // namespace quav::GameUtils
