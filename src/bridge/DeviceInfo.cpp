/*
 * Fetches the device's language and language-and-country texts from the host; either becomes ""
 * when the host gives no string.
 */
#include "bridge/DeviceInfo.h"

#include "bridge/HostMethod.h"

namespace quav {

std::string JNI_getDeviceLanguage() {
    return askHost<std::string>(HostClass::kDevice, "getDeviceLanguage");
}

std::string JNI_getDeviceLanguageCountry() {
    return askHost<std::string>(HostClass::kDevice, "getDeviceLanguageCountry");
}

void DeviceInfo::obtainDeviceInfo() {
    setDeviceLanguage(JNI_getDeviceLanguage());
    setDeviceLanguageCountry(JNI_getDeviceLanguageCountry());
}

}  // namespace quav
