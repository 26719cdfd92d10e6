#pragma once

#include <memory>
#include <optional>

#include "engine/storage/FolderLock.h"
#include "engine/storage/Settings.h"

namespace engine {

class Database;

/// Settings that last: one SQLite file in the profile's folder, which no other process may use meanwhile.
/// Each commit is one transaction, so a kill keeps all of a frame's changes or none.
class SqliteSettings final : public Settings {
public:
    static constexpr const char* kFileName = "settings.db";

    /// A damaged file is set aside, and the settings start empty. Throws std::runtime_error, with one line
    /// for the player, if the profile is in use or cannot be opened.
    explicit SqliteSettings(const std::string& folder);
    ~SqliteSettings() override;

    /// Where the file that was found damaged now lies.
    const std::optional<std::string>& damagedFile() const { return _damagedFile; }

    /// Told the reason when a commit fails, and not again until one has succeeded.
    void onSaveFailure(std::function<void(const std::string& reason)> handler) {
        _onSaveFailure = std::move(handler);
    }
    /// Whether the last commit failed, so that changes are still waiting.
    bool isFailing() const { return _failing; }

private:
    void openOrReplace(const std::string& path);
    void open(const std::string& path);
    bool save(const Values& changes) override;

    FolderLock _lock;
    std::unique_ptr<Database> _database;
    std::optional<std::string> _damagedFile;
    std::function<void(const std::string&)> _onSaveFailure;
    bool _failing = false;
};

}  // namespace engine
