#pragma once

#include <functional>
#include <string>

#include "engine/render/Sprite.h"

namespace quav {

/// One caller's wish for something from the web. The DownloadManager holds it until it finishes.
class RequestHandler : public engine::Ref {
public:
    /// Who is waiting; never dereferenced. Without a target, no callback is made.
    const void* getTarget() const { return _target; }
    void setTarget(const void* target) { _target = target; }

    virtual void finish();

private:
    const void* _target = nullptr;
};

/// Fetches an address as text.
class RequestDataHandler : public RequestHandler {
public:
    using Callback = std::function<void(const std::string& body)>;

    void requestData(const std::string& url, Callback callback);
};

/// Gets the picture at an address into a sprite: from memory, from the disk, or else from the web.
class DownloadImageHandler : public RequestHandler {
public:
    using Callback = std::function<void(engine::Sprite*, bool success)>;

    void setImageResponseCallback(Callback callback) { _callback = std::move(callback); }
    void setSpriteSize(engine::Size size) { _size = size; }

    /// Without a sprite, the handler makes one.
    void downloadImage(engine::Sprite* sprite, const std::string& url, engine::Size size);
    void onDownloadCompleted(const std::string& url, bool success);

    using RequestHandler::finish;
    virtual void finish(bool success);

private:
    void setSpriteTexture(engine::Texture* texture);

    engine::Handle<engine::Sprite> _sprite;
    engine::Size _size;
    Callback _callback;
};

}  // namespace quav
