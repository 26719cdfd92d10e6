/*
 * Drives the settings store through real files in a temporary folder: saving and reopening, a
 * killed process, damaged files, a full disk and a refused insert. A test writes through one
 * SqliteSettings, lets it go out of scope and checks what a fresh one reads from the same folder.
 * That order matters, because a folder that is still open refuses a second opener. Some tests also
 * change the file directly, with raw bytes or through Database.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "engine/storage/SqliteSettings.h"
#include "support/engine/TemporaryFolder.h"

namespace engine::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// While it lives no file can be written past its first byte, as on a full disk.
class FullDisk {
public:
    // A write past the limit raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored, the write fails with an error instead.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Lowers just the soft limit. The hard limit stays, so the destructor can raise the soft
        // one again without privileges.
        const rlimit full{1, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

class SqliteSettingsTest : public ::testing::Test {
protected:
    void saveMoney(int money) {
        SqliteSettings settings(folder);
        settings.setInt("money", money);
        settings.commit();
    }

    TemporaryFolder parent;
    std::string folder = parent.path() + "/new/profile";
    std::string file = folder + "/" + SqliteSettings::kFileName;
};

TEST_F(SqliteSettingsTest, EveryKindOfValueComesBackAsItWas) {
    // Values that a careless conversion would change: 3.0 could return as an int, 0.1 + 0.2 needs
    // 17 digits, and "007" would lose its zeros as a number. The last string needs its explicit
    // length of 6, since it holds a null byte: 1 for b, 3 for ộ, then \0 and \xff.
    const Settings::Values expected{{"on", true},
                                    {"count", -2'000'000'000},
                                    {"whole", 3.0},
                                    {"fraction", 0.1 + 0.2},
                                    {"digits", "007"},
                                    {"empty", ""},
                                    {"'; DROP TABLE settings; --", std::string("bộ\0\xff", 6)}};
    {
        SqliteSettings settings(folder);
        // "on" is first stored as a string, so the bool written later must replace the type as
        // well as the value.
        settings.setString("on", "of another type");
        settings.commit();
        for (const auto& [key, value] : expected) {
            switch (value.index()) {
                case 0: settings.setBool(key, std::get<bool>(value)); break;
                case 1: settings.setInt(key, std::get<int>(value)); break;
                case 2: settings.setDouble(key, std::get<double>(value)); break;
                default: settings.setString(key, std::get<std::string>(value));
            }
        }
        settings.commit();
    }
    const SqliteSettings reopened(folder);
    EXPECT_EQ(reopened.values(), expected);
    EXPECT_FALSE(reopened.damagedFile());
}

TEST_F(SqliteSettingsTest, AKillKeepsWhatWasCommittedAndFreesTheProfile) {
    const auto buyAndDie = [&] {
        SqliteSettings settings(folder);
        settings.setInt("money", 100);
        settings.commit();
        settings.setInt("money", 40);
        // SIGKILL cannot be caught, so no destructor runs and the uncommitted 40 is lost.
        // EXPECT_EXIT runs this in a child process, which leaves the parent free to open the
        // folder afterwards.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(buyAndDie(), ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(SqliteSettings(folder).getInt("money"), 100);
}

TEST_F(SqliteSettingsTest, ADamagedFileIsSetAsideUntouched) {
    saveMoney(100);
    const std::string sound = *readFile(file);
    const std::string otherFile = parent.path() + "/other.db";
    Database(otherFile).execute("CREATE TABLE recipes (name)");
    constexpr size_t kPage = 4096;
    // The third sample ends 100 bytes into the second page, the fourth has a whole first page
    // before its filler, and the last is a working database with a different table. The store must
    // have more than one page, or the unsigned subtraction would wrap.
    const std::string damages[] = {"", "not a database", sound.substr(0, kPage + 100),
                                   sound.substr(0, kPage) + std::string(sound.size() - kPage, '\x7f'),
                                   *readFile(otherFile)};

    std::map<std::string, std::string> setAside;
    for (const std::string& damage : damages) {
        ASSERT_TRUE(writeFile(file, damage));
        const SqliteSettings settings(folder);
        EXPECT_TRUE(settings.values().empty());
        ASSERT_TRUE(settings.damagedFile());
        setAside[*settings.damagedFile()] = damage;
    }
    // Keyed by path, the map has one entry per damage only if no set-aside file took the name of
    // an earlier one.
    EXPECT_EQ(setAside.size(), std::size(damages));
    for (const auto& [path, damage] : setAside) {
        EXPECT_EQ(readFile(path), damage) << path;
    }
    saveMoney(7);
    EXPECT_EQ(SqliteSettings(folder).getInt("money"), 7);
}

TEST_F(SqliteSettingsTest, AFailedCommitIsReportedOnceAndTriedAgain) {
    saveMoney(100);
    int reports = 0;
    {
        // Held in an optional so that the disk can recover while the settings object, with its
        // unsaved values, is still alive.
        std::optional<FullDisk> disk(std::in_place);
        SqliteSettings settings(folder);
        EXPECT_EQ(settings.getInt("money"), 100);
        settings.onSaveFailure([&](const std::string&) { ++reports; });
        settings.setInt("money", 40);
        settings.commit();
        settings.setBool("table", true);
        settings.commit();
        disk.reset();
        EXPECT_TRUE(settings.isFailing());

        // Nothing was set since the last failure, so this commit has to write the values kept from
        // both failed ones.
        settings.commit();
        EXPECT_FALSE(settings.isFailing());
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(SqliteSettings(folder).values(), (Settings::Values{{"money", 40}, {"table", true}}));
}

TEST_F(SqliteSettingsTest, ACommitThatFailsHalfwayLeavesNothing) {
    saveMoney(100);
    // RAISE(FAIL) stops the insert but does not undo earlier changes of the transaction. A 40
    // written before the refusal disappears only if the store rolls back.
    Database(file).execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN new.key = 'table' "
        "BEGIN SELECT RAISE(FAIL, 'refused'); END");
    {
        SqliteSettings settings(folder);
        settings.setInt("money", 40);
        settings.setBool("table", true);
        settings.commit();
    }
    EXPECT_EQ(SqliteSettings(folder).values(), (Settings::Values{{"money", 100}}));
}

TEST_F(SqliteSettingsTest, AProfileThatIsTakenOrUnusableIsRefused) {
    const SqliteSettings first(folder);
    EXPECT_THAT([&] { SqliteSettings{folder}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_THAT([&] { SqliteSettings{file}; }, ThrowsMessage<std::runtime_error>(HasSubstr(file)));
}

}  // namespace
}  // namespace engine::testing
