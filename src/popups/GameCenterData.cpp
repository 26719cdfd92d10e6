/*
 * Draws a promoted game's icon and leads the user to its store page. An icon that passes as a URL
 * goes to the download manager; any other text is looked up as a sprite frame's name.
 */
#include "popups/GameCenterData.h"

#include "bridge/CallToOtherLanguage.h"
#include "common/DownloadManager.h"
#include "common/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace quav {

bool showGameIcon(engine::Sprite* sprite, const GameCenterData& game, engine::Size size) {
    if (GameUtils::validateURL(game.icon)) {
        // The true below means that a download was asked for, not that the picture has arrived.
        DownloadManager::getInstance()->downloadImage(sprite, game.icon, kGamePlaceholder, size);
        return true;
    }
    engine::SpriteFrame* frame = engine::spriteFrames().find(game.icon);
    if (!frame) {
        frame = engine::spriteFrames().find(kGamePlaceholder);
    }
    // Without even the placeholder's frame, the sprite stays as it was.
    if (frame) {
        sprite->setFrame(frame);
        sprite->scaleToSize(size);
    }
    return frame != nullptr;
}

void openGameInStore(const GameCenterData& game) {
    CallToOtherLanguage* host = CallToOtherLanguage::getInstance();
    if (!host->isPackageInstalled(game.packageId) && !game.link.empty()) {
        host->openAnotherAppInStoreByLink(game.link);
    } else {
        host->openAnotherAppInStore(game.packageId);
    }
}

}  // namespace quav
