/*
 * Keeps request handlers alive while they work and shares transfers between those that want the
 * same picture. A handler joins the waiting list of its address through requestImageUrl; when the
 * transfer ends, the picture goes into the ImageCache and then everyone on the list is told.
 * _handlers and _waitingByUrl hold separate handles, so leaving one does not leave the other.
 */
#include "common/DownloadManager.h"

#include "common/ImageCache.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/Files.h"

namespace quav {

DownloadManager::DownloadManager() {
    // saveImage writes into this folder, so it is made before any transfer can start.
    engine::createFolder(ImageCache::folder());
}

void DownloadManager::downloadImage(engine::Sprite* sprite, const std::string& url,
                                    const std::string& placeholder, engine::Size size,
                                    DownloadImageHandler::Callback callback, const void* target) {
    if (engine::SpriteFrame* frame = sprite ? engine::spriteFrames().find(placeholder) : nullptr) {
        sprite->setFrame(frame);
        sprite->scaleToSize(size);
    }
    auto* handler = engine::create<DownloadImageHandler>();
    _handlers.emplace_back(handler);
    // Callback and target are set before the download starts, so they are in place however early
    // it ends.
    handler->setImageResponseCallback(std::move(callback));
    handler->setTarget(target);
    handler->downloadImage(sprite, url, size);
}

void DownloadManager::requestData(const std::string& url, RequestDataHandler::Callback callback) {
    auto* handler = engine::create<RequestDataHandler>();
    _handlers.emplace_back(handler);
    handler->requestData(url, std::move(callback));
}

void DownloadManager::requestImageUrl(const std::string& url, DownloadImageHandler* handler) {
    auto& waiting = _waitingByUrl[url];
    waiting.emplace_back(handler);
    // Only the first to wait starts a transfer: three requests for one address make the sizes 1, 2
    // and 3, and a single get.
    if (waiting.size() > 1) {
        return;
    }
    engine::http().get(url, [url](const engine::HttpResponse& response) {
        // The manager may be gone by the time the response comes, so it is looked up again and not
        // captured.
        if (DownloadManager* manager = existingInstance()) {
            manager->onImageDownloadCompleted(url, response);
        }
    });
}

void DownloadManager::onImageDownloadCompleted(const std::string& url, const engine::HttpResponse& response) {
    // A failed transfer and a body that does not decode both end as no image, and the waiting
    // handlers hear of failure.
    const auto image = response.succeeded ? engine::Image::decode(response.body) : std::nullopt;
    if (image) {
        // Saved before anyone is told, so that a handler can find the picture in the cache.
        ImageCache::saveImage(url, *image);
    }
    finishRequestImageUrl(url, image.has_value());
}

void DownloadManager::finishRequestImageUrl(const std::string& url, bool success) {
    // Taken out first, so that a callback may ask for the same address again.
    if (const auto entry = _waitingByUrl.extract(url)) {
        for (const auto& handler : entry.mapped()) {
            handler->onDownloadCompleted(url, success);
        }
    }
}

void DownloadManager::removeHandler(RequestHandler* handler) {
    std::erase_if(_handlers, [&](RequestHandler* live) { return live == handler; });
}

void DownloadManager::removeHandlerForTarget(const void* target) {
    // The handlers stay in the list and only forget the target, so a transfer under way still
    // finishes and its picture is cached for others.
    for (const auto& handler : _handlers) {
        if (handler->getTarget() == target) {
            handler->setTarget(nullptr);
        }
    }
}

}  // namespace quav
