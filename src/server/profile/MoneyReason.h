/*
 * Gives each cause of a change in the user's money one fixed text, so that all code using these
 * constants spells it alike.
 */
#pragma once

/// Why the user's money changed, as analytics is told.
namespace quav::MoneyReason {

// SvrLog adds up money by the text of the reason. Two constants with the same text would share one
// sum, and a changed text would be reported as a new reason.
inline constexpr const char* kInGame = "InGame";
inline constexpr const char* kJackpot = "Jackpot";
inline constexpr const char* kHitPot = "HitPot";
inline constexpr const char* kVideoBonus = "VideoBonus";
inline constexpr const char* kSaviorBonus = "SaviorBonus";
inline constexpr const char* kForceQuitMatch = "ForceQuitMatch";
inline constexpr const char* kClaimVideoReward = "ClaimVideoReward";
inline constexpr const char* kClaimHourlyReward = "ClaimHourlyReward";
inline constexpr const char* kClaimMailboxReward = "ClaimMailboxReward";
inline constexpr const char* kBuyCity = "BuyCity";
inline constexpr const char* kBuyTable = "BuyTable";
inline constexpr const char* kWelcomeBackBonus = "WelcomeBackBonus";
inline constexpr const char* kDailyBonus = "DailyBonus";
inline constexpr const char* kStartupBonus = "StartupBonus";

}  // namespace quav::MoneyReason
