#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class PictureLoader;
struct LoadedPicture;

/// The baker rasterises all art at this density.
inline constexpr float kBakedPixelsPerUnit = 2;

/// Textures by file name or by key. A file is uploaded with no more pixels than the window can show.
class TextureCache {
public:
    /// Without a worker, a load "in the background" is done by the next frame, so that a test is repeatable.
    explicit TextureCache(bool useWorker);
    ~TextureCache();

    /// Null if it is not in the cache.
    Texture* find(const std::string& key) const;
    /// From the cache or else from the file, for as long as something shows it. A missing or broken file is
    /// reported and gives null.
    Texture* get(const std::string& file);

    // What these three put in the cache stays until it is removed.

    Texture* preload(const std::string& file);
    /// `done` is called in a later frame on the engine thread, with null on failure.
    void preloadInBackground(const std::string& file, std::function<void(Texture*)> done);
    /// One design unit for each pixel.
    Texture* add(const std::string& key, const Image& image);

    void remove(const std::string& key) { _entries.erase(key); }

    /// Lets go of what came through `get` and is no longer in use. The engine calls this after a change of
    /// scene.
    void freeUnused();
    /// Loads again, in the background, the files of which a grown window can show more.
    void sharpen();
    /// Abandons the loads in the background, and drops their callbacks.
    void forgetRequests();

private:
    struct Entry {
        Handle<Texture> texture;
        /// The density it was loaded for; as high as can be for a picture that has no file.
        float density = kBakedPixelsPerUnit;
        bool kept = false;
        bool reloading = false;
    };

    Texture* store(const std::string& file, const LoadedPicture& picture);

    std::map<std::string, Entry> _entries;
    std::unique_ptr<PictureLoader> _loader;
};

TextureCache& textures();

}  // namespace engine
