/*
 * Checks how Files looks through its search paths, and that a failed writeFile keeps what was
 * there before. Both tests work on real files in a temporary folder.
 */
#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "support/engine/TemporaryFolder.h"

namespace engine {
namespace {

TEST(FilesTest, SearchesPathsInTheOrderTheyWereAdded) {
    const testing::TemporaryFolder assets;
    Files files(assets.path(), assets.path());
    for (const std::string folder : {"first", "second"}) {
        createFolder(assets.path() + "/" + folder);
        writeFile(assets.path() + "/" + folder + "/both", folder);
        files.addSearchPath(folder);
    }
    writeFile(assets.path() + "/second/empty", "");

    EXPECT_EQ(files.read("both"), "first");
    // An empty file is found and differs from a missing one, which gives nullopt.
    EXPECT_EQ(files.read("empty"), "");
    EXPECT_EQ(files.read("neither"), std::nullopt);
    // A folder does not count as a file.
    EXPECT_FALSE(files.exists("first"));
}

TEST(FilesTest, AFailedWriteLeavesTheOldContent) {
    const testing::TemporaryFolder folder;
    const std::string path = folder.path() + "/file";
    ASSERT_TRUE(writeFile(path, "old"));
    // A folder in the place of "file.part" makes the next write fail.
    createFolder(path + ".part");

    EXPECT_FALSE(writeFile(path, "new"));
    EXPECT_EQ(readFile(path), "old");
}

}  // namespace
}  // namespace engine
