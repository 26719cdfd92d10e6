// The real program, as a shell would run it.

#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/storage/SqliteSettings.h"
#include "support/desktop/Process.h"
#include "support/engine/RealTime.h"

namespace quav {
namespace {

namespace fs = std::filesystem;
using engine::testing::waitUntil;
using ::testing::AllOf;
using ::testing::HasSubstr;

// The first line break must be the last character. For an empty text both sides of that comparison
// would be npos, but the prefix has already ruled it out.
MATCHER(IsOneLine, "") {
    return arg.starts_with("quav: ") && arg.find('\n') == arg.size() - 1;
}

// True once the game has committed its first frame.
bool playsOn(Process& game, const std::string& profile) {
    const std::string log = profile + "/settings.db-wal";
    // SQLite writes a commit to the -wal file first, so bytes in it show that settings were
    // stored. The wait also ends if the program exits, so that a crash does not use up the whole
    // time; the last check then tells the two apart.
    return waitUntil([&] { return !game.isRunning() || !engine::readFile(log).value_or("").empty(); }) &&
           game.isRunning();
}

class ProgramTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& bytes) {
        std::string path = folder.path() + "/" + name;
        EXPECT_TRUE(engine::writeFile(path, bytes));
        return path;
    }

    std::vector<std::string> command(std::vector<std::string> options = {}) {
        // The fixed options go in front, so the caller's own come last on the command line.
        options.insert(options.begin(), {QUAV_PROGRAM, "--profile", profile, "--size", "480x270"});
        return options;
    }

    engine::testing::TemporaryFolder folder;
    std::string profile = folder.path() + "/profile";
};

TEST_F(ProgramTest, AnswersHelpAndVersionWithoutADisplayOrAProfile) {
    for (const auto& [option, answer] : {std::pair{"--version", "Quav 1."}, {"--help", "--fullscreen"}}) {
        // The leading NAME=value entry sets the program's environment. With the x11 driver and no
        // display, starting the video would fail, so an answer shows that the options are handled
        // earlier.
        Process game({"SDL_VIDEODRIVER=x11", QUAV_PROGRAM, option});
        EXPECT_EQ(game.exitStatus(), 0);
        EXPECT_THAT(game.output(), HasSubstr(answer));
        EXPECT_TRUE(fs::is_empty(game.home()));
    }
}

TEST_F(ProgramTest, BadUsageGetsOneLineAndLeavesNoProfile) {
    // A parser that goes one call deeper for each bracket could run out of stack here; the program
    // must answer with an error line instead.
    const std::string deep =
        R"({"function_bet_data":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    const struct {
        std::vector<std::string> options;
        const char* reason;
    } cases[] = {
        {{"--colour"}, "--colour"},
        {{"--size"}, "--size"},
        {{"--size", "1280"}, "--size"},
        {{"--size", "1280x720\nx"}, "--size"},
        {{"--size", "0x0"}, "--size"},
        {{"--size", "99999x99999"}, "--size"},
        {{"--size", "720x1280"}, "--size"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--profile", ""}, "--profile"},
        {{"--config", "missing.json"}, "missing.json: No such file"},
        {{"--config", folder.path()}, "directory"},
        {{"--config", "/dev/zero"}, "/dev/zero: larger"},
        {{"--config", write("cut.json", "{\n\"a\": ")}, "cut.json: line 2"},
        {{"--config", write("list.json", "[]")}, "list.json: not a JSON object"},
        {{"--config", write("cut-mark.json", "\xEF\xBB{}")}, "cut-mark.json: line 1"},
        {{"--config", write("zero.json", std::string("{}\n\0{", 5))}, "zero.json: line 2"},
        {{"--config", write("deep.json", deep)}, "deep.json: nested"},
    };
    // Taken by value, because the program's path is put in front of the options and the cases are
    // constant.
    for (auto [options, reason] : cases) {
        options.insert(options.begin(), QUAV_PROGRAM);
        Process game(options);
        // Bad usage ends with 2, while a missing display or a profile in use ends with 1 in the
        // tests below.
        EXPECT_EQ(game.exitStatus(), 2) << reason;
        EXPECT_THAT(game.errors(), AllOf(IsOneLine(), HasSubstr(reason)));
        EXPECT_TRUE(fs::is_empty(game.home())) << reason;
    }
}

TEST_F(ProgramTest, WithoutADisplayItSaysSo) {
    Process game({"SDL_VIDEODRIVER=x11", QUAV_PROGRAM});
    EXPECT_EQ(game.exitStatus(), 1);
    EXPECT_THAT(game.errors(), AllOf(IsOneLine(), HasSubstr("display")));
}

TEST_F(ProgramTest, SignalsEndItInOrder) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // Without --profile the program has to find its folder by itself, as "quav" below
        // XDG_DATA_HOME.
        Process game({"XDG_DATA_HOME=" + folder.path(), QUAV_PROGRAM, "--size", "480x270"});
        ASSERT_TRUE(playsOn(game, folder.path() + "/quav")) << game.errors();
        EXPECT_EQ(game.stopWith(signal), 0);
        EXPECT_EQ(game.errors(), "");
        // SQLite removes this file when the last connection closes properly, so one left behind
        // means that the program ended without closing its settings.
        EXPECT_FALSE(fs::exists(folder.path() + "/quav/settings.db-wal")) << "the settings were not closed";
        EXPECT_FALSE(engine::SqliteSettings(folder.path() + "/quav").values().empty());
        // The second signal starts from no profile, so playsOn() cannot be answered by what the
        // first run wrote.
        fs::remove_all(folder.path() + "/quav");
    }
}

TEST_F(ProgramTest, ASecondCopyOnTheProfileGivesWay) {
    Process first(command());
    // The first copy must hold the profile before the second starts; otherwise either of them
    // could win.
    ASSERT_TRUE(playsOn(first, profile)) << first.errors();
    Process second(command());
    EXPECT_EQ(second.exitStatus(), 1);
    EXPECT_THAT(second.errors(), AllOf(IsOneLine(), HasSubstr("already running")));
    // The first copy must have played on undisturbed and still end in order.
    EXPECT_EQ(first.stopWith(SIGTERM), 0);
}

TEST_F(ProgramTest, PlaysOnAfterADamagedProfileAndABadKey) {
    engine::createFolder(profile);
    write("profile/settings.db", "scribble");
    // A string where a boolean belongs is reported, but the game goes on, unlike the unreadable
    // files above that end it with 2.
    Process game(command({"--config", write("config.json", R"({"function_show_ads": "no"})")}));
    ASSERT_TRUE(playsOn(game, profile)) << game.errors();
    EXPECT_EQ(game.stopWith(SIGTERM), 0);
    EXPECT_THAT(game.errors(), AllOf(HasSubstr("settings.db.damaged"), HasSubstr("function_show_ads")));
    // The damaged file is kept under a new name with its bytes unchanged, and the game starts on
    // new settings.
    EXPECT_EQ(engine::readFile(profile + "/settings.db.damaged"), "scribble");
}

TEST_F(ProgramTest, InstallsAWorkingGameWithAnEntryAndAnIcon) {
    // Installs the finished build below the temporary folder, so the system's own folders are not
    // touched.
    Process install({QUAV_CMAKE, "--install", QUAV_BUILD_FOLDER, "--prefix", folder.path()});
    ASSERT_EQ(install.exitStatus(), 0) << install.errors();
    EXPECT_TRUE(fs::exists(folder.path() + "/share/applications/quav.desktop"));
    EXPECT_TRUE(fs::exists(folder.path() + "/share/icons/hicolor/256x256/apps/quav.png"));

    Process game({folder.path() + "/bin/quav", "--size", "480x270"});
    // With neither --profile nor XDG_DATA_HOME given, the profile belongs in .local/share of the
    // home folder.
    ASSERT_TRUE(playsOn(game, game.home() + "/.local/share/quav")) << game.errors();
    EXPECT_EQ(game.stopWith(SIGTERM), 0);
    EXPECT_EQ(game.errors(), "");
}

}  // namespace
}  // namespace quav
