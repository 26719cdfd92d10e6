#pragma once

namespace quav {

/// The places of the lobby, by their id. Each is a kind of table.
enum class CityType { TwoSeats = 1, ThreeSeats = 2, FourSeats = 3, Jackpot = 4 };

}  // namespace quav
