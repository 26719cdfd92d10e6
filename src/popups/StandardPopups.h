#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace quav {
class BetSelector;
}

// The popups that several screens open alike. A null parent opens nothing.

namespace quav::GameUtils {

void showRatingPopup(engine::Node* parent, int state, const std::string& condition);
/// The host's own review where that is switched on; else asks the scene, over the bus, for the rating popup.
void showRatingAndReview(int state, const std::string& condition);

/// The rules of the jackpot room. The callback runs when they are dismissed.
void showJackpotExplain(engine::Node* parent, std::function<void()> callback = {});
/// The same with the fee and the bet of one table. The int is not used.
void showJackpotExplain2(engine::Node* parent, std::function<void()> callback, int, double bet, double fee);

/// What a join refused for lack of money shows: the least money that the table takes. The callback runs when
/// it is dismissed.
void showTableNeedsMoney(engine::Node* parent, double required, std::function<void()> callback = {});
/// In place of a join when no bet is on offer, since the server would seat the user at any bet: that notice,
/// and once it is read the way to the money offer, which the server makes only to a user who is short of
/// money; or, where no more money would offer a bet, a notice that it cannot be had. False, doing nothing,
/// while a bet is on offer.
bool refuseJoinWithoutBet(engine::Node* parent, const BetSelector& selector);

}  // namespace quav::GameUtils
