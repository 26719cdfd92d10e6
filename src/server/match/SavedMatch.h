#pragma once

/// The settings that record a match left unfinished.
namespace quav::saved_match {

/// A plain boolean.
inline constexpr const char* kFlagKey = "has_saved_match";
/// Encoded JSON text: the place, table and bet, in an object under `kMember`.
inline constexpr const char* kDataKey = "saved_match_data";
inline constexpr const char* kMember = "match_data";

}  // namespace quav::saved_match
