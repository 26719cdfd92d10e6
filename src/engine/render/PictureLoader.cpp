#include "engine/render/PictureLoader.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "engine/base/TaskQueue.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// A loose picture this wide, in design units, is a backdrop: it stands still at about its own size, and
// covers so many pixels that a software renderer feels the cost of mipmaps.
constexpr float kBackdropWidth = 640;
// Sprites come to rest between pixels, where one texel for each pixel would look soft.
constexpr float kSpriteOversampling = 4.f / 3;

std::optional<PixelSize> measureFile(const std::string& path) {
    // Enough for any PNG file; a JPEG file may state its size later.
    constexpr std::size_t kHeaderBytes = 32;
    std::string header(kHeaderBytes, '\0');
    std::ifstream(path, std::ios::binary).read(header.data(), kHeaderBytes);
    const std::optional<PixelSize> size = Image::measure(header);
    return size ? size : Image::measure(readFile(path).value_or(""));
}

}  // namespace

LoadedPicture loadPicture(const PictureRequest& request) {
    const std::optional<PixelSize> pixels = measureFile(request.path);
    if (!pixels) {
        return {};
    }
    const Size size =
        Size{static_cast<float>(pixels->width), static_cast<float>(pixels->height)} / kBakedPixelsPerUnit;
    if (request.sizeOnly) {
        return {.size = size, .image = std::nullopt, .density = kBakedPixelsPerUnit};
    }
    const bool isBackdrop = !request.isSheet && size.width >= kBackdropWidth;
    const float density = request.density * (isBackdrop ? 1 : kSpriteOversampling);
    std::optional<Image> image =
        Image::decode(readFile(request.path).value_or(""), std::min(1.f, density / kBakedPixelsPerUnit));
    if (!image) {
        return {};
    }
    return {size, std::move(image), isBackdrop ? Mipmaps::No : Mipmaps::Yes,
            density >= kBakedPixelsPerUnit ? kBakedPixelsPerUnit : request.density};
}

PictureLoader::PictureLoader(bool useWorker) {
    if (useWorker) {
        _worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }
}

PictureLoader::~PictureLoader() = default;

void PictureLoader::load(const PictureRequest& request, Done done) {
    _waiting->push_back({request, std::move(done)});
    if (!_worker.joinable()) {
        runOnEngineThread([deliver = delivery(), request] { deliver(loadPicture(request)); });
    } else if (_waiting->size() == 1) {
        handToWorker();
    }
}

void PictureLoader::forgetRequests() {
    _waiting = std::make_shared<Loads>();
}

void PictureLoader::handToWorker() {
    const std::lock_guard lock(_mutex);
    _job = {_waiting->front().request, delivery()};
    _requested.notify_one();
}

PictureLoader::Done PictureLoader::delivery() {
    return [this, waiting = std::weak_ptr(_waiting)](const LoadedPicture& picture) {
        const auto loads = waiting.lock();
        if (!loads) {
            return;
        }
        loads->front().done(picture);
        loads->pop_front();
        if (_worker.joinable() && loads == _waiting && !loads->empty()) {
            handToWorker();
        }
    };
}

void PictureLoader::work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_requested.wait(lock, stop, [this] { return _job.has_value(); }) && !stop.stop_requested()) {
        const Load job = *std::exchange(_job, std::nullopt);
        lock.unlock();
        runOnEngineThread([deliver = job.done, picture = loadPicture(job.request)] { deliver(picture); });
        lock.lock();
    }
}

}  // namespace engine
