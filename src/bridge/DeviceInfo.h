/*
 * Holds two texts about the device's language, both empty until obtainDeviceInfo() or a setter
 * fills them.
 */
#pragma once

#include <string>

namespace quav {

/// What the host says about the device's language.
class DeviceInfo {
public:
    // Asks the host for both values and overwrites what was stored, even with "" when the host has
    // no answer.
    void obtainDeviceInfo();

    void setDeviceLanguage(const std::string& language) { _language = language; }
    void setDeviceLanguageCountry(const std::string& languageCountry) { _languageCountry = languageCountry; }
    const std::string& getDeviceLanguage() const { return _language; }
    const std::string& getDeviceLanguageCountry() const { return _languageCountry; }

private:
    std::string _language;
    std::string _languageCountry;
};

extern "C" {
std::string JNI_getDeviceLanguage();
std::string JNI_getDeviceLanguageCountry();
}

}  // namespace quav
