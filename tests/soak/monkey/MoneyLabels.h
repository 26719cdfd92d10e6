#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace quav::soak {

/// A label on stage that shows the user's own total.
struct MoneyLabel {
    /// "the ladder's money"
    std::string what;
    const engine::Text* text;
    /// Where its count runs: the label, or the seat that counts it.
    const engine::Node* counter;
    std::string prefix;
};

/// Every one that is not hidden, under the popups too, found by where it lies rather than by what the game
/// says of it: the lobby's, the ladder's, the profile's and the user's seat.
std::vector<MoneyLabel> moneyLabelsOnStage();

}  // namespace quav::soak
