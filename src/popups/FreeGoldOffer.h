#pragma once

#include "common/JsonFwd.h"

// The offer to a user who is out of money, as the lobby and the table open it and keep it up to date.

namespace engine {
class Node;
}

namespace quav {

/// Opens the offer over the scene if a ShowGoldBonusPopupAnswer makes one.
void showFreeGoldOffer(engine::Node* scene, const JsonValue& answer);
/// After a BonusMoneyWatchVideoAnswer: an open offer shows the next video's amount.
void updateOfferVideo(engine::Node* scene, const JsonValue& answer);
/// Hands a VideoRewardEnableAnswer to the open offer; false if there is none.
bool updateOfferLadder(engine::Node* scene, const JsonValue& answer);
bool isOfferOpen(engine::Node* scene);

}  // namespace quav
