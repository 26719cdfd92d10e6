/*
 * Rasterises SVG text with librsvg and cairo into a bitmap. drawPicture reads its settings from
 * the root element through pugixml, checks the size before it makes the bitmap, then widens the
 * viewBox by the bleed and passes the text, printed anew, to render. The settings must be read
 * before the root is rewritten, as the insets refer to the viewBox without its bleed.
 */
#include "bake/art/Picture.h"

#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

namespace bake {
namespace {

constexpr double kPixelsPerUnit = 2;
constexpr int kLargestSide = 4096;

template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

// Halves round away from zero: 10.25 units are 20.5 pixels and become 21.
int toPixels(double units) {
    return static_cast<int>(std::lround(units * kPixelsPerUnit));
}

std::array<double, 4> fourNumbers(pugi::xml_node root, const char* attribute) {
    std::array<double, 4> numbers{};
    std::istringstream text(root.attribute(attribute).value());
    // White space alone may part the numbers, as a comma stops the stream. A missing attribute, or
    // a text without an svg root, gives an empty string and ends here too.
    if (!(text >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3])) {
        throw std::runtime_error(fmt::format("<svg> needs four numbers in {}", attribute));
    }
    return numbers;
}

std::optional<std::array<int, 4>> readInsets(pugi::xml_node root, double width, double height) {
    if (!root.attribute("data-slice")) {
        return std::nullopt;
    }
    const auto [left, top, right, bottom] = fourNumbers(root, "data-slice");
    if (left + right >= width || top + bottom >= height) {
        throw std::runtime_error("data-slice leaves no middle to stretch");
    }
    return std::array{toPixels(left), toPixels(top), toPixels(right), toPixels(bottom)};
}

void render(const std::string& svg, Bitmap& bitmap) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    // Cairo draws straight into the bitmap's memory, so the rows must lie without gaps at four
    // bytes a pixel.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
        bitmap.height, bitmap.width * 4));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) {
        const Owned<GError, g_error_free> fault(error);
        throw std::runtime_error(fault->message);
    }
    cairo_surface_flush(surface.get());
}

}  // namespace

Picture drawPicture(const std::string& svg) {
    pugi::xml_document document;
    document.load_string(svg.c_str());
    pugi::xml_node root = document.child("svg");
    const auto [x, y, width, height] = fourNumbers(root, "viewBox");
    const int bleed = root.attribute("data-bleed").as_int();

    const int pixelWidth = toPixels(width + 2 * bleed);
    const int pixelHeight = toPixels(height + 2 * bleed);
    if (width < 1 || height < 1 || bleed < 0 || pixelWidth > kLargestSide || pixelHeight > kLargestSide) {
        throw std::runtime_error(fmt::format("cannot bake {} x {} pixels", pixelWidth, pixelHeight));
    }
    Picture picture{Bitmap(pixelWidth, pixelHeight), toPixels(bleed), readInsets(root, width, height),
                    root.attribute("data-tile").as_bool()};

    // The viewBox alone must set the proportions, or a size written on the root could disagree
    // with the bitmap's.
    root.remove_attribute("width");
    root.remove_attribute("height");
    // A viewBox of 0 0 24 24 with a bleed of 4 becomes -4 -4 32 32, which fills 64 x 64 pixels.
    root.attribute("viewBox") =
        fmt::format("{} {} {} {}", x - bleed, y - bleed, width + 2 * bleed, height + 2 * bleed).c_str();
    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    render(text.str(), picture.bitmap);
    return picture;
}

}  // namespace bake
