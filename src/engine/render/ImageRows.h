#pragma once

#include <functional>
#include <span>

#include "engine/render/Image.h"

// A picture is decoded and scaled a row at a time, so that it never lies in memory at its full size.

namespace engine {

/// Fills in a picture's next row, from the top; false if the data is damaged.
using RowReader = std::function<bool(std::span<Image::Pixel>)>;

/// The rows of a PNG file of that size, with straight alpha. The bytes must outlive the reader. Null for
/// anything else.
RowReader pngRows(std::string_view bytes, PixelSize size);

/// Bilinear, so good down to half the size. Nothing if a row cannot be read.
std::optional<Image> resample(PixelSize from, PixelSize to, const RowReader& readRow);

/// The next level of a mipmap.
Image halved(const Image& image);

}  // namespace engine
