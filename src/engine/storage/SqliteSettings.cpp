#include "engine/storage/SqliteSettings.h"

#include <filesystem>
#include <utility>

#include "engine/storage/Database.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// What the `type` column holds: the index of the value's alternative.
enum class StoredType { Bool, Int, Double, String };

constexpr const char* kLogSuffix = "-wal";

// Made aside and renamed, so that an existing file without our table can only be a damaged one.
void createEmpty(const std::string& path) {
    const std::string draft = path + ".part";
    for (const std::string& leftover : {draft, draft + "-journal", path + kLogSuffix}) {
        fs::remove(leftover);
    }
    Database(draft).execute("CREATE TABLE settings (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)");
    fs::rename(draft, path);
}

// Under a name that no earlier damaged file has.
std::string setAside(const std::string& path) {
    std::string target = path + ".damaged";
    for (int number = 2; fs::exists(target); ++number) {
        target = path + ".damaged" + std::to_string(number);
    }
    fs::rename(path, target);
    if (fs::exists(path + kLogSuffix)) {
        fs::rename(path + kLogSuffix, target + kLogSuffix);
    }
    return target;
}

void checkIntegrity(Database& database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (check.step() && check.text(0) != "ok") {
        throw DatabaseError(check.text(0), /*damaged=*/true);
    }
}

Settings::Value readValue(const Statement& row) {
    switch (StoredType{row.integer(1)}) {
        case StoredType::Bool: return row.integer(2) != 0;
        case StoredType::Int: return row.integer(2);
        case StoredType::Double: return row.real(2);
        case StoredType::String: return row.text(2);
    }
    throw DatabaseError("a value of an unknown type", /*damaged=*/true);
}

Settings::Values readAll(Database& database) {
    Settings::Values values;
    Statement rows(database, "SELECT key, type, value FROM settings");
    while (rows.step()) {
        values.emplace(rows.text(0), readValue(rows));
    }
    return values;
}

void writeAll(Database& database, const Settings::Values& values) {
    database.execute("BEGIN IMMEDIATE");
    Statement replace(database, "REPLACE INTO settings (key, type, value) VALUES (?, ?, ?)");
    for (const auto& [key, value] : values) {
        replace.bind(1, key);
        replace.bind(2, static_cast<int>(value.index()));
        std::visit([&](const auto& content) { replace.bind(3, content); }, value);
        replace.step();
    }
    database.execute("COMMIT");
}

}  // namespace

SqliteSettings::SqliteSettings(const std::string& folder) : _lock(folder) {
    // Absolute, or a folder called "file:..." would be read as a URI.
    const std::string path = fs::absolute(folder) / kFileName;
    try {
        openOrReplace(path);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot open " + path + ": " + error.what());
    }
}

SqliteSettings::~SqliteSettings() = default;

void SqliteSettings::openOrReplace(const std::string& path) {
    try {
        open(path);
    } catch (const DatabaseError& error) {
        if (!error.isDamage()) {
            throw;
        }
        _damagedFile = setAside(path);
        open(path);
    }
}

void SqliteSettings::open(const std::string& path) {
    if (!fs::exists(path)) {
        createEmpty(path);
    }
    auto database = std::make_unique<Database>(path);
    // Nothing is written to the file until it is known to be sound.
    database->setCheckpointOnClose(false);
    // Without shared memory, the profile also opens on a full disk.
    database->execute("PRAGMA locking_mode = EXCLUSIVE");
    checkIntegrity(*database);
    Values stored = readAll(*database);

    // With a log, a commit need not make the frame wait for the disk. A kill loses nothing; a power cut may
    // lose the last commits, each of them whole.
    database->execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    database->setCheckpointOnClose(true);
    _database = std::move(database);
    restore(std::move(stored));
}

bool SqliteSettings::save(const Values& changes) {
    try {
        writeAll(*_database, changes);
        _failing = false;
        return true;
    } catch (const DatabaseError& error) {
        _database->rollBack();
        if (!std::exchange(_failing, true) && _onSaveFailure) {
            _onSaveFailure(error.what());
        }
        return false;
    }
}

}  // namespace engine
