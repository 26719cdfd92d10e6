/*
 * Turns the answers about the out-of-money offer into calls on a GetMoneyToPlayPopup. A good first
 * answer opens the popup and fills it item by item; later answers look it up again by its board
 * tag among the scene's children. No pointer to it is kept here, so an update for a scene without
 * the popup does nothing.
 */
#include "popups/FreeGoldOffer.h"

#include "channel/AnswerResults.h"
#include "common/JsonHelper.h"
#include "popups/GetMoneyToPlayPopup.h"
#include "ui/base/BoardManager.h"
#include "ui/widgets/Rewards.h"

namespace quav {
namespace {

GetMoneyToPlayPopup* openOffer(engine::Node* scene) {
    // Null both when no child has the tag and when that child is of another class, so callers need
    // one test.
    return dynamic_cast<GetMoneyToPlayPopup*>(scene->childByTag(BoardID::GetMoneyToPlay));
}

void fillIn(GetMoneyToPlayPopup& offer, const JsonValue& item) {
    const bool available = JsonHelper::getInt(item, "savior_status") == 1;
    const std::string amount = rewardText(JsonHelper::getDouble(item, "free_money"));
    switch (static_cast<SaviorType>(JsonHelper::getInt(item, "savior_type"))) {
        case SaviorType::FreeGold:
            offer.setEnableFreeGold(available);
            offer.setTextOfGetGold(amount);
            break;
        case SaviorType::Video:
            // With the ladder on, the item's amount and savior_status go unused: only the ladder's
            // time is passed on.
            if (JsonHelper::getBool(item, "video_reward_enable")) {
                offer.onVideoRewardEnable(true, JsonHelper::getDouble(item, "video_reward_available_at"));
            } else {
                offer.setEnableViewAds(available);
                offer.setTextOfViewAds(amount);
            }
            break;
    }
}

}  // namespace

void showFreeGoldOffer(engine::Node* scene, const JsonValue& answer) {
    if (JsonHelper::getInt(answer, "result") != kResultOk) {
        return;
    }
    GetMoneyToPlayPopup* offer = BoardManager::getInstance()->createGetMoneyToPlayPopupBoard();
    offer->attach(scene);
    for (const JsonValue& item : JsonHelper::getArray(answer, "savior_list")) {
        fillIn(*offer, item);
    }
}

void updateOfferVideo(engine::Node* scene, const JsonValue& answer) {
    if (GetMoneyToPlayPopup* offer = openOffer(scene)) {
        offer->setEnableViewAds(true);
        offer->setTextOfViewAds(rewardText(JsonHelper::getDouble(answer, "ads_money")));
    }
}

bool isOfferOpen(engine::Node* scene) {
    return openOffer(scene) != nullptr;
}

bool updateOfferLadder(engine::Node* scene, const JsonValue& answer) {
    GetMoneyToPlayPopup* offer = openOffer(scene);
    if (offer) {
        offer->onVideoRewardEnable(JsonHelper::getBool(answer, "result"),
                                   JsonHelper::getDouble(answer, "video_reward_available_at"));
    }
    // Tells whether a popup took the answer, not whether the ladder is on: a false "result" with
    // an open offer still returns true.
    return offer != nullptr;
}

}  // namespace quav
