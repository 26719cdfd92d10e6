// Each .txt file here once broke the game, or nearly; docs/testing.md tells how to find more.

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "hostile/tour/Tours.h"

namespace quav::hostile {
namespace {

constexpr const char* kFolder = QUAV_SOURCE_FOLDER "/tests/hostile/cases/";

// Each stem serves as parameter and as test name, so a file may be called only by letters, digits
// and underscores, as GoogleTest demands. The folder is read at start-up: a new case needs no
// change here.
std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(kFolder)) {
        if (file.path().extension() == ".txt") {
            names.push_back(file.path().stem());
        }
    }
    return names;
}

using HostileDataTest = testing::TestWithParam<std::string>;

TEST_P(HostileDataTest, IsSurvived) {
    const std::string entries = engine::readFile(kFolder + GetParam() + ".txt").value();
    // The same entries go through both tours, the second even if the first has thrown.
    EXPECT_NO_THROW(tourRequests(entries));
    EXPECT_NO_THROW(tourScreens(entries));
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileDataTest, testing::ValuesIn(caseNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace quav::hostile
