/*
 * Carries out single downloads, of a text or of an image for a sprite, and reports through a
 * callback. Texts go straight to the HTTP client; images are looked up in the cache first and
 * otherwise requested through DownloadManager. Both paths end in RequestHandler::finish(), which
 * takes the handler off the manager.
 */
#include "common/RequestHandler.h"

#include "common/DownloadManager.h"
#include "common/ImageCache.h"
#include "common/Strings.h"
#include "engine/net/Http.h"

namespace quav {

void RequestHandler::finish() {
    // Avoids creating a manager just to remove a handler from it.
    if (DownloadManager* manager = DownloadManager::existingInstance()) {
        manager->removeHandler(this);
    }
}

void RequestDataHandler::requestData(const std::string& url, Callback callback) {
    // The handle keeps this object alive until the response has been dealt with.
    engine::http().get(url, [self = engine::Handle<RequestDataHandler>(this),
                             callback = std::move(callback)](const engine::HttpResponse& response) {
        if (callback) {
            callback(response.body);
        }
        self->finish();
    });
}

void DownloadImageHandler::downloadImage(engine::Sprite* sprite, const std::string& url, engine::Size size) {
    _sprite = sprite;
    setSpriteSize(size);
    const std::string cleanUrl = GameUtils::replaceString(url, " ", "%20");
    // On a hit the callback runs before this method returns.
    if (engine::Texture* texture = ImageCache::find(cleanUrl)) {
        setSpriteTexture(texture);
        finish(true);
    } else {
        DownloadManager::getInstance()->requestImageUrl(cleanUrl, this);
    }
}

void DownloadImageHandler::onDownloadCompleted(const std::string& url, bool success) {
    // A successful download whose texture is not in the cache counts as failed.
    engine::Texture* texture = success ? ImageCache::find(url) : nullptr;
    if (texture) {
        setSpriteTexture(texture);
    }
    finish(texture != nullptr);
}

void DownloadImageHandler::setSpriteTexture(engine::Texture* texture) {
    if (!_sprite) {
        _sprite = engine::create<engine::Sprite>();
    }
    _sprite->setTexture(texture);
    _sprite->setFlippedY(false);
}

void DownloadImageHandler::finish(bool success) {
    if (_sprite) {
        _sprite->scaleToSize(_size);
    }
    // If no sprite was passed in, a failure hands the callback a null one.
    if (_callback && getTarget()) {
        _callback(_sprite, success);
    }
    finish();
}

}  // namespace quav
