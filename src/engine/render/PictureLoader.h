#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/Geometry.h"
#include "engine/render/Graphics.h"

namespace engine {

struct PictureRequest {
    std::string path;
    /// The screen's pixels for each design unit.
    float density = 1;
    bool sizeOnly = false;
    bool isSheet = false;
};

struct LoadedPicture {
    /// In design units; nothing if the file is missing or broken.
    std::optional<Size> size;
    std::optional<Image> image;
    Mipmaps mipmaps = Mipmaps::No;
    float density = 1;
};

/// Reads a baked picture and fits its pixels to the screen. Any thread may call this.
LoadedPicture loadPicture(const PictureRequest& request);

/// Loads pictures one after the other, away from the engine thread if it has a worker. The worker does not
/// run ahead, since each picture that waited for its upload would hold megabytes.
class PictureLoader {
public:
    using Done = std::function<void(const LoadedPicture&)>;

    explicit PictureLoader(bool useWorker);
    /// Waits for the picture in hand only, and calls nobody.
    ~PictureLoader();

    /// `done` is called in a later frame, and never leaves the engine thread.
    void load(const PictureRequest& request, Done done);
    /// Nobody who has asked so far is called.
    void forgetRequests();

private:
    struct Load {
        PictureRequest request;
        Done done;
    };

    using Loads = std::deque<Load>;

    void handToWorker();
    /// Gives a picture to the first of the waiting loads, unless they are forgotten or the loader is gone.
    Done delivery();
    void work(const std::stop_token& stop);

    /// In the order of their requests; engine thread only.
    std::shared_ptr<Loads> _waiting = std::make_shared<Loads>();
    std::mutex _mutex;
    std::condition_variable_any _requested;
    std::optional<Load> _job;
    std::jthread _worker;
};

}  // namespace engine
