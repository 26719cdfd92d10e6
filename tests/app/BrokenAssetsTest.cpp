/*
 * Plays the game on asset folders in which one kind of file is junk, and checks that it survives
 * and reports what it could not load. Each pattern gets a temporary folder of links with junk
 * among them; the test then taps its way through the lobby and a table.
 */
#include <filesystem>

#include <fnmatch.h>
#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "engine/ui/Widget.h"
#include "support/engine/TemporaryFolder.h"
#include "support/game/TableGame.h"

namespace quav::test {
namespace {

namespace fs = std::filesystem;

// Fills the folder with links to the baked assets, and with junk in place of those that fit the pattern.
void breakAssets(const std::string& folder, const char* pattern) {
    const fs::path baked = engine::Files::bundledAssetFolder();
    for (const auto& entry : fs::recursive_directory_iterator(baked)) {
        const fs::path copy = folder / entry.path().lexically_relative(baked);
        if (entry.is_directory()) {
            // The iterator names a folder before what is in it, so the parent exists by the time a
            // file is written.
            fs::create_directory(copy);
        } else if (fnmatch(pattern, copy.c_str(), 0) == 0) {
            engine::writeFile(copy, "junk");
        } else {
            fs::create_symlink(entry, copy);
        }
    }
}

// Opens whatever the buttons on screen lead to, and backs out of it.
void tryEveryButton(RunningGame& game) {
    // Points are kept rather than widgets, as a tap may destroy the widgets that were on screen.
    std::vector<engine::Vec2> points;
    for (engine::Node* node : RunningGame::shownNodes()) {
        if (auto* widget = dynamic_cast<engine::Widget*>(node); widget && widget->isInteractive()) {
            points.push_back(widget->worldBox().center());
        }
    }
    for (const engine::Vec2 point : points) {
        game.tap(point);
        game.run(0.6);
        game.pressKey(engine::Key::Back);
        game.run(0.6);
    }
}

class BrokenAssets : public ::testing::TestWithParam<const char*> {};

TEST_P(BrokenAssets, AreNamedAndCrashNeitherTheLobbyNorATable) {
    // Declared before the game and so destroyed after it: the folder must last as long as the game
    // may read from it.
    const engine::testing::TemporaryFolder assets;
    breakAssets(assets.path(), GetParam());
    TableGame game({.assetFolder = assets.path()});

    game.launchToLobby();
    game.run(3);
    tryEveryButton(game);
    // The taps may have led anywhere, so the table is entered from a fresh lobby.
    game.relaunchToLobby();
    game.sitDown(CityType::Jackpot);
    game.run(3);
    tryEveryButton(game);
    game.run(10);

    EXPECT_FALSE(game.takeMissingAssets().empty());
}

INSTANTIATE_TEST_SUITE_P(, BrokenAssets,
                         ::testing::Values("*.png", "*.plist", "*.csb", "*/Common/*.csb",
                                           "*/GameplayScene/*.csb"));

}  // namespace
}  // namespace quav::test
