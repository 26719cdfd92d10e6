#include "engine/render/PictureLoader.h"

#include <algorithm>
#include <fstream>

#include <malloc.h>

#include "engine/base/TaskQueue.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// A loose picture this wide, in design units, is a backdrop: it stands still at about its own size, and
/// covers so many pixels that a software renderer feels the cost of mipmaps.
constexpr float kBackdropWidth = 640;
/// Sprites come to rest between pixels, where one texel for each pixel would look soft.
constexpr float kSpriteOversampling = 4.f / 3;

/// Left alone, the allocator learns from the first picture to keep blocks of that size after they are freed.
void returnLargeBlocksToSystem() {
    constexpr int kLargeBlockBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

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
        returnLargeBlocksToSystem();
        _worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }
}

PictureLoader::~PictureLoader() = default;

void PictureLoader::load(PictureRequest request, Done done) {
    _waiting->push_back(std::move(done));
    if (!_worker.joinable()) {
        runOnEngineThread(
            [waiting = std::weak_ptr(_waiting), request] { deliver(waiting, loadPicture(request)); });
        return;
    }
    const std::lock_guard lock(_mutex);
    _jobs.push_back({std::move(request), _waiting});
    _requested.notify_one();
}

void PictureLoader::forgetRequests() {
    _waiting = std::make_shared<Callbacks>();
    const std::lock_guard lock(_mutex);
    _jobs.clear();
}

void PictureLoader::deliver(const std::weak_ptr<Callbacks>& waiting, const LoadedPicture& picture) {
    if (const auto callbacks = waiting.lock()) {
        const Done done = std::move(callbacks->front());
        callbacks->pop_front();
        done(picture);
    }
}

void PictureLoader::work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_requested.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        runOnEngineThread(
            [waiting = job.waiting, picture = loadPicture(job.request)] { deliver(waiting, picture); });
        lock.lock();
    }
}

}  // namespace engine
