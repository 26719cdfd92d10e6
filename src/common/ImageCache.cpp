/*
 * Looks pictures up in memory first and on disk second, with one key for both, so a picture saved
 * in an earlier run is found without a transfer.
 */
#include "common/ImageCache.h"

#include <md5.h>

#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace quav::ImageCache {
namespace {

constexpr const char* kFolder = "DownloadFolder/";

std::string keyOf(const std::string& url) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    // MD5Data fills `digits` with 32 hex digits and a terminator; the returned string copies them.
    // Hashing also removes slashes and other characters that a file name cannot hold.
    return MD5Data(reinterpret_cast<const std::uint8_t*>(url.data()), url.size(), digits);
}

std::string fileOf(const std::string& key) {
    return folder() + key + ".png";
}

}  // namespace

std::string folder() {
    return engine::files().writablePath() + "/" + kFolder;
}

engine::Texture* find(const std::string& url) {
    const std::string key = keyOf(url);
    if (engine::Texture* texture = engine::textures().find(key)) {
        return texture;
    }
    const auto image = engine::Image::decode(engine::readFile(fileOf(key)).value_or(""));
    // Adding the texture spares later calls the disk.
    return image ? engine::textures().add(key, *image) : nullptr;
}

void saveImage(const std::string& url, const engine::Image& image) {
    const std::string key = keyOf(url);
    // A picture that cannot be saved is shown all the same, and fetched again next time.
    image.savePng(fileOf(key));
    engine::textures().add(key, image);
}

}  // namespace quav::ImageCache
