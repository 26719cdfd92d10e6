#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/RequestHandler.h"
#include "common/Singleton.h"

namespace engine {
struct HttpResponse;
}

namespace quav {

/// Loads pictures from the web into sprites, with one transfer for each address however many want it.
class DownloadManager : public Singleton<DownloadManager> {
public:
    DownloadManager();

    /// The sprite shows the placeholder frame, if there is one, until the picture arrives, and is scaled
    /// to `size` either way. The callback needs a target.
    void downloadImage(engine::Sprite* sprite, const std::string& url, const std::string& placeholder,
                       engine::Size size, DownloadImageHandler::Callback callback = nullptr,
                       const void* target = nullptr);
    void requestData(const std::string& url, RequestDataHandler::Callback callback);

    /// Starts the transfer of an address, or joins the one under way.
    void requestImageUrl(const std::string& url, DownloadImageHandler* handler);

    void removeHandler(RequestHandler* handler);
    /// No callback reaches the target after this.
    void removeHandlerForTarget(const void* target);

private:
    void onImageDownloadCompleted(const std::string& url, const engine::HttpResponse& response);
    void finishRequestImageUrl(const std::string& url, bool success);

    std::vector<engine::Handle<RequestHandler>> _handlers;
    std::map<std::string, std::vector<engine::Handle<DownloadImageHandler>>> _waitingByUrl;
};

}  // namespace quav
