/*
 * Holds the localised records as a parsed JSON document with an index by id into it. Lookups go
 * from id to record to the field of the current language, which is kept in the settings.
 */
#include "common/TextManager.h"

#include "common/JsonHelper.h"
#include "engine/storage/Settings.h"

namespace quav {
namespace {

constexpr const char* kLanguageKey = "language";
constexpr int kNone = -1;

}  // namespace

TextManager::TextManager() {
    // Anything but a stored English, including no choice yet, means Vietnamese, and the result is
    // stored at once.
    const bool english =
        engine::settings().getInt(kLanguageKey, kNone) == static_cast<int>(Language::English);
    setLanguageType(english ? Language::English : Language::Vietnamese);
}

TextManager::~TextManager() = default;

void TextManager::loadRecords(const std::string& json) {
    // Emptied first, because its pointers lead into the document that the next line replaces.
    _records.clear();
    _document = std::make_unique<JsonDocument>(JsonHelper::parseStringToJson(json));
    for (const JsonValue& record : JsonHelper::elements(*_document)) {
        _records.try_emplace(JsonHelper::getInt(record, "ID", kNone), &record);
    }
}

std::string TextManager::getTextById(int id) const {
    const JsonValue none;
    const JsonValue& record = getJsonById(id, none);
    return record.IsNull() ? "TNF: " + std::to_string(id) : getTextByJson(record);
}

std::string TextManager::getTextByJson(const JsonValue& record) const {
    return JsonHelper::getString(record, _language == Language::English ? "ENGLISH" : "VIETNAMESE");
}

const JsonValue& TextManager::getJsonById(int id, const JsonValue& fallback) const {
    const auto entry = _records.find(id);
    // May hand back the caller's own fallback, which must therefore outlive the result.
    return entry == _records.end() ? fallback : *entry->second;
}

void TextManager::setLanguageType(Language language) {
    _language = language;
    saveLanguageDefault();
}

void TextManager::saveLanguageDefault() const {
    engine::settings().setInt(kLanguageKey, static_cast<int>(_language));
}

}  // namespace quav
