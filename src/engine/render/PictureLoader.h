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

/// Loads pictures one after the other, away from the engine thread if it has a worker.
class PictureLoader {
public:
    using Done = std::function<void(const LoadedPicture&)>;

    explicit PictureLoader(bool useWorker);
    /// Waits for the picture in hand only, and calls nobody.
    ~PictureLoader();

    /// `done` is called in a later frame, and never leaves the engine thread.
    void load(PictureRequest request, Done done);
    /// Nobody who has asked so far is called.
    void forgetRequests();

private:
    using Callbacks = std::deque<Done>;

    struct Job {
        PictureRequest request;
        /// Expired once the request is forgotten or the loader is gone.
        std::weak_ptr<Callbacks> waiting;
    };

    static void deliver(const std::weak_ptr<Callbacks>& waiting, const LoadedPicture& picture);
    void work(const std::stop_token& stop);

    /// In the order of their requests; engine thread only.
    std::shared_ptr<Callbacks> _waiting = std::make_shared<Callbacks>();
    std::mutex _mutex;
    std::condition_variable_any _requested;
    std::deque<Job> _jobs;
    std::jthread _worker;
};

}  // namespace engine
