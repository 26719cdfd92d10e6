#pragma once

namespace quav {

/// What the table scene draws over what. Popups lie above them all.
enum class TableZOrder {
    Layers = 100,
    /// The effects, the continue buttons and the jackpot panel.
    Overlay = 200,
    /// Money on its way to the pot or from it.
    JackpotMoney = 201,
};

}  // namespace quav
