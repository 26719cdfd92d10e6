#pragma once

#include "popups/YesNoConfirmPopup.h"

namespace quav {

/// Asks whether to quit the game, and quits it on a yes. Not yet attached.
YesNoConfirmPopup* createExitQuestion();

}  // namespace quav
