#pragma once

// The codes that the server writes into its answers and the screens read back.

namespace quav {

/// The "result" of an answer that only says whether anything was done.
inline constexpr int kResultOk = 1;
inline constexpr int kResultNone = 0;

/// Whether the user may have a ticket for a place, or a seat at its table.
enum class Admission { Granted = 1, Refused = 0, BelowJackpotMinimum = -1, BelowTableMinimum = -2 };

/// Why the user cannot go on at the jackpot table.
enum class JackpotRefusal { BelowMinimum = -1, CannotPayFee = -2 };

enum class LogInBonusKind { None = 0, Daily = 1, WelcomeBack = 2, Startup = 3 };

enum class PurchaseResult { Bought = 1, NotEnoughMoney = -1, ConditionNotMet = -2, NotBuyable = -3 };

/// The ways back to the tables for a user who is out of money.
enum class SaviorType { FreeGold = 0, Video = 1 };

/// The "win_order" of a seat that showed no meld.
inline constexpr int kUnranked = -1;

}  // namespace quav
