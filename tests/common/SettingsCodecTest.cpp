/*
 * Checks how settings and small files are encoded, and what reading gives when the stored text is
 * absent, cannot be decoded or is no number.
 */
#include <climits>

#include "common/SettingsCodec.h"
#include "engine/storage/Files.h"
#include "support/game/GameTest.h"

namespace quav {
namespace {

using namespace GameUtils;
using SettingsCodec = test::GameTest;

TEST_F(SettingsCodec, StoresBase64OfTheTextAndAZeroByte) {
    setIntegerForKeyUserDefault("key", 5);
    EXPECT_EQ(engine::settings().getString("key"), "NQA=");
    // Doubles are stored as whole numbers. A half goes to the even neighbour, so 2.5 and 1.5 both
    // give 2.
    for (const auto& [value, text] :
         {std::pair{1234.56, "1235"}, {2.5, "2"}, {1.5, "2"}, {1e15 - 1, "999999999999999"}}) {
        setDoubleForKeyUserDefault("key", value);
        EXPECT_EQ(decodeUserDefault("key"), text);
    }
}

TEST_F(SettingsCodec, NoValueGivesTheDefaultAndNonsenseGivesZero) {
    EXPECT_EQ(getIntegerForKeyUserDefault("key", 7), 7);
    setStringForKeyUserDefault("key", "");
    EXPECT_EQ(getStringForKeyUserDefault("key", "xyz"), "xyz");
    // This is no valid Base64, so it counts as no value and gives the default, unlike text that
    // decodes but is no number.
    engine::settings().setString("key", "A=");
    EXPECT_EQ(getDoubleForKeyUserDefault("key", 7), 7);

    for (const char* text : {"abc", "nan", "inf"}) {
        setStringForKeyUserDefault("key", text);
        EXPECT_EQ(getIntegerForKeyUserDefault("key", 7), 0);
        EXPECT_EQ(getDoubleForKeyUserDefault("key", 7), 0);
    }
    // A number too large for an int is held at the largest int instead of wrapping round.
    setStringForKeyUserDefault("key", "99999999999999999999999");
    EXPECT_EQ(getIntegerForKeyUserDefault("key", 7), INT_MAX);
}

TEST_F(SettingsCodec, FilesReadBackOrGiveTheDefault) {
    EXPECT_EQ(readStringFromFileDecode("mrd", "none"), "none");
    writeStringToFileEncode("mrd", "bộ");
    EXPECT_EQ(readStringFromFileDecode("mrd", "none"), "bộ");
    // Written past the encoder, so the file exists but cannot be decoded.
    engine::writeFile(engine::files().writablePath() + "/mrd", "A=");
    EXPECT_EQ(readStringFromFileDecode("mrd", "none"), "none");
}

}  // namespace
}  // namespace quav
