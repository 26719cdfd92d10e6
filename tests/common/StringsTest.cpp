/*
 * Checks address validation, replacing and splitting, above all with input that could make a loop
 * endless or a matcher run too deep.
 */
#include <gmock/gmock.h>

#include "common/Strings.h"

namespace quav {
namespace {

using namespace GameUtils;
using testing::ElementsAre;

TEST(Strings, ValidatesWholeAddressesOfAnyLength) {
    EXPECT_TRUE(validateURL("https://example.org/a?x=1&y=http://b"));
    EXPECT_TRUE(validateURL("my_app://-:@;?&=/%+.*!'(),$_{}^~[]`#|"));
    // A matcher that recurses for each character could exhaust the stack here.
    EXPECT_TRUE(validateURL("http://" + std::string(1'000'000, 'a')));
    for (const char* text :
         {"", "example.org", "://a", "http://", "http://a b", "a-b://c", "http://é", "a://b\n"}) {
        EXPECT_FALSE(validateURL(text)) << text;
    }
}

TEST(Strings, ReplacingAndSplittingAlwaysEnd) {
    // The inserted "aa" contains the searched "a" and must not be searched again. An empty search
    // text, as below, would match everywhere and so changes nothing.
    EXPECT_EQ(replaceString("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(replaceString("abc", "", "x"), "abc");
    EXPECT_THAT(split("a,,b", ','), ElementsAre("a", "", "b"));
    EXPECT_THAT(splitStringByDelim("a::b", "::"), ElementsAre("a", "b"));
    EXPECT_THAT(splitStringByDelim("ab", ""), ElementsAre("ab"));
}

}  // namespace
}  // namespace quav
