/*
 * Turns PNG or JPEG bytes into premultiplied pictures, and pictures back into PNG bytes. Decoding
 * measures the header first, then pulls rows from a reader through resample(), premultiplying each
 * on the way; a PNG's rows come from pngRows(), a JPEG's from a surface decoded beforehand.
 * Encoding works on a copy with straight alpha, which SDL_image writes through a stream into a
 * string.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <SDL_image.h>

#include "engine/render/ImageRows.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

constexpr char kJpegFirstByte = '\xFF';
constexpr int kBytesPerPixel = sizeof(Image::Pixel);
constexpr int kFull = 255;
constexpr std::size_t kAlpha = 3;

void initCodecsOnce() {
    // A static local is initialised once even if several threads arrive together.
    [[maybe_unused]] static const int kLoaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// The surface borrows the image's pixels, so the image must outlive it.
Surface viewOf(Image& image) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(image.data(), image.width(), image.height(), 0,
                                                      image.width() * kBytesPerPixel,
                                                      SDL_PIXELFORMAT_RGBA32));
}

Surface decodeJpeg(std::string_view bytes) {
    initCodecsOnce();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    Surface surface(IMG_LoadJPG_RW(stream.get()));
    // Rows are later copied byte for byte into Image::Pixel, which needs this channel order. A
    // failed conversion leaves null, which jpegRows() reports as an unreadable row.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

RowReader jpegRows(std::string_view bytes, PixelSize size) {
    return [surface = std::shared_ptr<SDL_Surface>(decodeJpeg(bytes).release(), SDL_FreeSurface), size,
            y = std::ptrdiff_t{0}](std::span<Image::Pixel> row) mutable {
        // The decoder's size has to match the header's, since the row buffers were sized by the
        // header.
        if (!surface || PixelSize{surface->w, surface->h} != size) {
            return false;
        }
        // Rows in a surface may be padded, so the step is the pitch and not the row's own length.
        std::memcpy(row.data(), static_cast<const char*>(surface->pixels) + y++ * surface->pitch,
                    row.size_bytes());
        return true;
    };
}

void premultiply(std::span<Image::Pixel> row) {
    for (Image::Pixel& pixel : row) {
        const int alpha = pixel[kAlpha];
        // Rounds down: 200 at alpha 128 becomes 100. Opaque pixels stay as they are.
        for (std::size_t channel = 0; channel < kAlpha && alpha < kFull; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>(pixel[channel] * alpha / kFull);
        }
    }
}

void unpremultiply(Image::Pixel& pixel) {
    const int alpha = pixel[kAlpha];
    // Rounds to nearest: 100 at alpha 128 becomes 199. Alpha 0 is left alone, as it cannot be
    // divided by, and the cap catches a channel greater than its alpha.
    for (std::size_t channel = 0; channel < kAlpha && alpha > 0; ++channel) {
        pixel[channel] =
            static_cast<std::uint8_t>(std::min(kFull, (pixel[channel] * kFull + alpha / 2) / alpha));
    }
}

// A stream whose bytes are appended to the string.
SDL_RWops streamInto(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

}  // namespace

Image::Image(PixelSize size) : _size(size), _pixels(static_cast<std::size_t>(size.width) * size.height) {}

std::optional<Image> Image::decode(std::string_view bytes, float scale) {
    const std::optional<PixelSize> size = measure(bytes);
    if (!size) {
        return std::nullopt;
    }
    // Rounding up keeps a side from vanishing: at 0.5, 1 stays 1 and 101 becomes 51.
    const auto scaled = [scale](int side) {
        return static_cast<int>(std::ceil(static_cast<float>(side) * scale));
    };
    // SDL_image is not given PNG files: it may read one that is cut short for ever.
    const RowReader readRow =
        bytes.starts_with(kJpegFirstByte) ? jpegRows(bytes, *size) : pngRows(bytes, *size);
    if (!readRow) {
        return std::nullopt;
    }
    return resample(*size, {scaled(size->width), scaled(size->height)}, [&](std::span<Pixel> row) {
        const bool read = readRow(row);
        // Done before resampling, so that the colour of transparent pixels does not bleed into
        // their neighbours.
        premultiply(row);
        return read;
    });
}

Image Image::withStraightAlpha() const {
    Image straight = *this;
    if (!isOpaque()) {
        std::ranges::for_each(straight._pixels, unpremultiply);
    }
    return straight;
}

std::string Image::encodePng() const {
    initCodecsOnce();
    Image straight = withStraightAlpha();
    std::string bytes;
    SDL_RWops stream = streamInto(bytes);
    const Surface surface = viewOf(straight);
    // SDL_FALSE keeps SDL_image from closing the stream, a local without a close function.
    // Whatever was written before a failure is dropped.
    return surface && IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) == 0 ? bytes : std::string();
}

bool Image::savePng(const std::string& path) const {
    const std::string bytes = encodePng();
    return !bytes.empty() && writeFile(path, bytes);
}

bool Image::isOpaque() const {
    return std::ranges::all_of(_pixels, [](const Pixel& pixel) { return pixel[kAlpha] == kFull; });
}

}  // namespace engine
