/*
 * Keeps one texture for each key and loads files at a density that suits the window. `get` loads
 * at once on the calling thread, while `preloadInBackground` and `sharpen` queue their work in the
 * PictureLoader and finish in its callbacks. New files enter the map through `store`, unkept;
 * `preload` then marks those that `freeUnused` must leave alone.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Heap.h"
#include "engine/base/MissingAssets.h"
#include "engine/render/PictureLoader.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// The window's density, in steps so that a small resize loads nothing again.
float wantedDensity() {
    constexpr float kStepsPerUnit = 8;
    // At 1.3 pixels per unit, 10.4 steps round up to 11, which gives 1.375. The result stays
    // between 1 and the baked density.
    return std::clamp(std::ceil(pixelsPerUnit() * kStepsPerUnit) / kStepsPerUnit, 1.f, kBakedPixelsPerUnit);
}

// Without graphics only the size is read. A picture with a .plist beside it counts as a sheet,
// which is never treated as a backdrop, however wide.
PictureRequest requestFor(const std::string& file) {
    return {.path = files().locate(file).value_or(""),
            .density = wantedDensity(),
            .sizeOnly = graphics() == nullptr,
            .isSheet = graphics() && files().exists(file.substr(0, file.rfind('.')) + ".plist")};
}

}  // namespace

TextureCache::TextureCache(bool useWorker) : _loader(std::make_unique<PictureLoader>(useWorker)) {}

TextureCache::~TextureCache() = default;

Texture* TextureCache::find(const std::string& key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : found->second.texture.get();
}

Texture* TextureCache::get(const std::string& file) {
    Texture* cached = find(file);
    return cached ? cached : store(file, loadPicture(requestFor(file)));
}

Texture* TextureCache::preload(const std::string& file) {
    Texture* texture = get(file);
    if (texture) {
        _entries[file].kept = true;
    }
    return texture;
}

void TextureCache::preloadInBackground(const std::string& file, std::function<void(Texture*)> done) {
    _loader->load(requestFor(file), [this, file, done = std::move(done)](const LoadedPicture& picture) {
        // The file may have been cached while this load waited; then that texture is used and the
        // new picture dropped. `preload` runs only after a success, so a failed file is not read
        // and reported a second time.
        Texture* texture = find(file) || store(file, picture) ? preload(file) : nullptr;
        if (done) {
            done(texture);
        }
    });
}

Texture* TextureCache::add(const std::string& key, const Image& image) {
    auto* texture = create<Texture>(image, Mipmaps::Yes);
    // Keeps the default density, which `wantedDensity` cannot exceed, so `sharpen` never looks for
    // a file under this key.
    _entries[key] = {.texture = texture, .kept = true};
    return texture;
}

void TextureCache::freeUnused() {
    std::erase_if(_entries,
                  [](const auto& item) { return !item.second.kept && !item.second.texture->isShared(); });
    if (graphics()) {
        trimHeap();
    }
}

void TextureCache::sharpen() {
    const float wanted = wantedDensity();
    for (auto& [file, entry] : _entries) {
        if (entry.density >= wanted || entry.reloading) {
            continue;
        }
        // Raised before the load is done, so a later call asks again only if the window has grown
        // further.
        entry.density = wanted;
        entry.reloading = true;
        _loader->load(requestFor(file),
                      [this, file = file, texture = entry.texture](const LoadedPicture& picture) {
                          // The same texture object gets the new pixels, so whatever shows it
                          // needs no change. If the load fails, it keeps the old ones.
                          if (picture.image) {
                              texture->setPixels(*picture.image, picture.mipmaps);
                          }
                          // The entry may have been removed or replaced meanwhile. Without this
                          // test, `_entries[file]` could add an entry with no texture.
                          if (find(file) == texture) {
                              _entries[file].reloading = false;
                          }
                      });
    }
}

void TextureCache::forgetRequests() {
    _loader->forgetRequests();
    for (auto& [file, entry] : _entries) {
        // The dropped callbacks would have cleared this flag; left set, it would keep `sharpen`
        // from ever loading the file again.
        entry.reloading = false;
    }
}

Texture* TextureCache::store(const std::string& file, const LoadedPicture& picture) {
    // The size is set even when only the size was asked for, so its absence means failure, whereas
    // a missing image does not.
    if (!picture.size) {
        reportMissingAsset(file);
        return nullptr;
    }
    auto* texture = create<Texture>(*picture.size);
    if (picture.image) {
        texture->setPixels(*picture.image, picture.mipmaps);
    }
    _entries[file] = {.texture = texture, .density = picture.density};
    return texture;
}

}  // namespace engine
