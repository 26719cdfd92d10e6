/*
 * Checks what a bot takes and throws at the normal and hard levels. Two small helpers fill in the
 * arguments that do not matter here, so each case shows the level, the bot's cards and the next
 * seat. That seat holds the same cards throughout and differs in whether it is the user, which is
 * what changes the hard level's choices.
 */
#include <gtest/gtest.h>

#include "rules/BotHelper.h"
#include "support/game/CardText.h"

namespace quav::test {
namespace {

constexpr int kNormal = BotHelper::kLevelNormal;
constexpr int kHard = BotHelper::kLevelHard;

// Both could take a king or an eight.
const SeatGroup kUser = {.hand = cards("Kc Kd 8s 8c"), .isUser = true};
// Copies the hand of kUser, so it must be defined after it in this file.
const SeatGroup kBot = {.hand = kUser.hand};

bool takes(int level, const char* offered, const char* hand, const SeatGroup& next) {
    return BotHelper::getDrawOrTakeCard(level, card(offered), {}, {}, {.hand = cards(hand)}, next, {}) !=
           kNoCard;
}

CardValue throws(int level, const char* hand, const SeatGroup& next, const char* shown = "") {
    return BotHelper::getThrowCard(level, {}, {}, {.hand = cards(hand)}, next, {}, {{2, melds(shown)}});
}

TEST(BotHelper, TakesWhatItMayUnlessItWouldHaveToFeedTheUser) {
    EXPECT_FALSE(takes(kNormal, "Qh", "3h 4h 5h Ks 8d", kUser));
    EXPECT_TRUE(takes(kNormal, "6h", "3h 4h 5h Ks 8d", kUser));
    EXPECT_TRUE(takes(kHard, "6h", "3h 4h 5h Ks 8d", kBot));
    // After 3h 4h 5h 6h the leftovers are Ks and 8d, and the user could take either, so the bot
    // declines. A 2c in place of 8d gives it a harmless throw, and it takes.
    EXPECT_FALSE(takes(kHard, "6h", "3h 4h 5h Ks 8d", kUser));
    // With nothing beside the run, the bot has no leftover to throw.
    EXPECT_FALSE(takes(kHard, "6h", "3h 4h 5h", kUser));
    EXPECT_TRUE(takes(kHard, "6h", "3h 4h 5h Ks 2c", kUser));
}

TEST(BotHelper, ThrowsItsHighestLeftoverThatItCannotLayOff) {
    EXPECT_EQ(throws(kNormal, "2c Ks 8d", kUser), card("Ks"));
    // Ks extends the shown run and is kept for laying off, so 8d goes.
    EXPECT_EQ(throws(kNormal, "2c Ks 8d", kUser, "10s Js Qs"), card("8d"));
    // Both cards fit an end of the shown run, so the choice falls back to the highest.
    EXPECT_EQ(throws(kNormal, "9s Ks", kUser, "10s Js Qs"), card("Ks"));
    EXPECT_EQ(throws(kNormal, "3h 4h 5h", kUser), kNoCard);
}

TEST(BotHelper, AtTheHardLevelThrowsWhatTheUserCannotTake) {
    EXPECT_EQ(throws(kHard, "2c Ks 8d", kUser), card("2c"));
    EXPECT_EQ(throws(kHard, "2c Ks 8d", kBot), card("Ks"));
    // The user could take either card, so safety does not decide; Ks can be laid off, which leaves
    // 8d.
    EXPECT_EQ(throws(kHard, "Ks 8d", kUser, "10s Js Qs"), card("8d"));
}

}  // namespace
}  // namespace quav::test
