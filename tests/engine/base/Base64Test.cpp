/*
 * Checks Base64 encoding and decoding against known pairs, including bytes that are not text, and
 * how decoding treats malformed input.
 */
#include <gtest/gtest.h>

#include "engine/base/Base64.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Base64Test, MatchesTheStandardBothWays) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\0"s, "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
}

TEST(Base64Test, SkipsForeignCharactersAndRefusesALoneDigit) {
    EXPECT_EQ(decodeBase64("Zm9v\nYmFy\0"s), "foobar");
    // After "Zm9v" the single digit Y carries only 6 bits, too few for a byte.
    EXPECT_EQ(decodeBase64("Zm9vY="), std::nullopt);
}

}  // namespace
}  // namespace engine
