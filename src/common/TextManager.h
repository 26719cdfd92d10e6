#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/JsonFwd.h"
#include "common/Language.h"
#include "common/Singleton.h"

namespace quav {

/// The table of localised texts and the current language. Screens read it through `text()` of Text.h.
class TextManager : public Singleton<TextManager> {
public:
    /// Loads the remotely configured texts, or else those of the data file.
    void loadData(const std::string& fileName);
    /// Replaces the table by a JSON array of text records. The first record of an id wins.
    void loadRecords(const std::string& json);

    bool isLoaded() const { return !_records.empty(); }

    /// "TNF: <id>" when the id has no record.
    std::string getTextById(int id) const;
    /// The current language's text of a {"VIETNAMESE": ..., "ENGLISH": ...} record, or the empty text.
    std::string getTextByJson(const JsonValue& record) const;
    const JsonValue& getJsonById(int id, const JsonValue& fallback) const;

    Language getLanguageType() const { return _language; }
    /// Also stores the choice. The caller posts NotificationID::LanguageChanged.
    void setLanguageType(Language language);
    void saveLanguageDefault() const;

private:
    friend Singleton;
    TextManager();
    ~TextManager();

    std::unique_ptr<JsonDocument> _document;
    std::map<int, const JsonValue*> _records;  ///< Points into _document.
    Language _language = Language::Vietnamese;
};

}  // namespace quav
