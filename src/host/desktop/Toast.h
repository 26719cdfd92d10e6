#pragma once

#include <string>

#include "common/TextId.h"

namespace quav {

inline constexpr const char* kToastName = "Toast";

/// Shows a short notice above everything, in place of the one before. It takes no touches, and stays long
/// enough to be read.
void showToast(const std::string& message);

/// May be called before the splash has loaded the texts and pictures: the notice then waits for them.
void showToast(TextId message);

}  // namespace quav
