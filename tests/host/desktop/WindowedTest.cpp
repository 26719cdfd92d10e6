// The real program in a real window, on an X server of its own.

#include <csignal>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "support/desktop/VirtualDesktop.h"
#include "support/engine/RealTime.h"

namespace quav {
namespace {

using namespace std::chrono_literals;
using engine::testing::waitUntil;

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// How often the threads of a process have gone to sleep, and so woken, in all.
long sleepsOf(const Process& process) {
    const std::string label = "\nvoluntary_ctxt_switches:";
    long sleeps = 0;
    std::error_code ended;
    for (const auto& thread :
         std::filesystem::directory_iterator("/proc/" + std::to_string(process.id()) + "/task", ended)) {
        const std::string status = engine::readFile(thread.path() / "status").value_or("");
        if (const size_t at = status.find(label); at != status.npos) {
            sleeps += std::stol(status.substr(at + label.size()));
        }
    }
    return sleeps;
}

// No thread runs or wakes for half a second.
bool rests(const Process& process) {
    const auto activity = [&] {
        // The line has the processor time used, for a thread that never sleeps.
        return std::pair(sleepsOf(process),
                         engine::readFile("/proc/" + std::to_string(process.id()) + "/stat"));
    };
    const auto before = activity();
    std::this_thread::sleep_for(500ms);
    return activity() == before;
}

class WindowedTest : public ::testing::Test {
protected:
    std::vector<std::string> commandWith(std::vector<std::string> options) const {
        options.insert(options.begin(), QUAV_PROGRAM);
        return desktop.on(options);
    }

    // Does something to the game's window, once it is shown.
    std::string xdotool(std::vector<std::string> command) {
        if (window.empty()) {
            window =
                firstLine(desktop.run({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quav$"}));
        }
        command.insert(command.begin(), "xdotool");
        command.push_back(window);
        return desktop.run(command);
    }

    VirtualDesktop desktop{{800, 450}};
    std::string window;
};

TEST_F(WindowedTest, OutOfSightItRestsAndStillHearsASignal) {
    Process game(commandWith({"--size", "480x270"}));
    EXPECT_THAT(xdotool({"getwindowgeometry"}), ::testing::HasSubstr("480x270"));
    const auto hideAndRest = [&] {
        xdotool({"windowunmap", "--sync"});
        return waitUntil([&] { return rests(game); });
    };
    ASSERT_TRUE(waitUntil([&] {
        return std::filesystem::exists(game.home() + "/.local/share/quav/settings.db-wal") &&
               sleepsOf(game) > 200;
    }));
    EXPECT_TRUE(hideAndRest());

    xdotool({"windowmap", "--sync"});
    const long sleeps = sleepsOf(game);
    EXPECT_TRUE(waitUntil([&] { return sleepsOf(game) > sleeps + 100; }));
    EXPECT_TRUE(hideAndRest());
    EXPECT_EQ(game.stopWith(SIGTERM), 0) << game.errors();
}

TEST_F(WindowedTest, FullscreenTakesTheSizeOfTheScreen) {
    Process game(commandWith({"--fullscreen", "--size", "400x300"}));
    EXPECT_THAT(xdotool({"getwindowgeometry"}), ::testing::HasSubstr("800x450"));
    EXPECT_EQ(game.stopWith(SIGINT), 0) << game.errors();
}

}  // namespace
}  // namespace quav
