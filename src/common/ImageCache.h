#pragma once

#include <string>

namespace engine {
class Image;
class Texture;
}  // namespace engine

/// Downloaded pictures, kept as textures for this run and as files for later ones. Both go by the MD5
/// digest of the picture's address.
namespace quav::ImageCache {

/// Where the files are; ends with a slash.
std::string folder();

/// Null if the picture is neither in memory nor readable from the disk.
engine::Texture* find(const std::string& url);

void saveImage(const std::string& url, const engine::Image& image);

}  // namespace quav::ImageCache
