#pragma once

namespace quav {

/// The languages of the interface. The numbers are stored.
enum class Language { Vietnamese = 0, English = 1 };

}  // namespace quav
