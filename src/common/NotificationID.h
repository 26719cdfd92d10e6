#pragma once

namespace quav {

/// The events of the notification bus, each with its payload.
enum class NotificationID {
    MoneyChanged = 101,          ///< The user's money, a double.
    LanguageChanged = 107,       ///< {"language_type": Language as int}
    InterstitialClosed = 108,    ///< {"name_function": placement, "closed": bool}
    ShopTableClosed = 110,       ///< No payload, so it does not reach value callbacks.
    GameServiceSignedIn = 111,   ///< "signin"
    GameServiceSignedOut = 112,  ///< "signout"
    ShowRatingPopup = 115,       ///< {"state": int, "condition": text}
    AppReviewCompleted = 116,    ///< A null value.
};

}  // namespace quav
