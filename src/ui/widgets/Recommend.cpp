/*
 * Hands the host an invitation or a request to open the store page; the invitation's link comes
 * from the remote configuration.
 */
#include "ui/widgets/Recommend.h"

#include "bridge/CallToOtherLanguage.h"
#include "bridge/Firebase.h"
#include "bridge/RemoteConfig.h"
#include "common/GameTexts.h"
#include "common/JsonHelper.h"
#include "common/Text.h"

namespace quav {

void shareGame() {
    const std::string json = RemoteConfig::getString("function_share_game_json_data", R"({"data": ""})");
    // Only a setting that is itself empty stops the share; the fallback above is an object, which
    // gets past this check.
    if (json.empty()) {
        return;
    }
    const std::string game = GameUtils::getGameName();
    const std::string link = JsonHelper::getString(JsonHelper::parseStringToJson(json), "data");
    CallToOtherLanguage::getInstance()->shareDataToMessenger(game, text(TextId::ShareMessage, game, link));
}

void rateGame() {
    Firebase::logOpenAppRating();
    CallToOtherLanguage::getInstance()->openAppInStore();
}

}  // namespace quav
