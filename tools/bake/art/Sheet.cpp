#include "bake/art/Sheet.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>
#include <stb_rect_pack.h>

namespace bake {
namespace {

/// Round each frame, and the grid that frames lie on, so that two levels of mipmaps never mix neighbours.
constexpr int kPadding = 4;
constexpr int kLargestWidth = 2048;
constexpr int kLargestHeight = 4096;

/// A cut frame is this, then the pixels of its cell.
struct FrameHeader {
    PixelRect visible;  // From the top left of the viewBox; a bleed makes it overhang.
    int width;
    int height;
    std::array<int, 4> insets;
    bool sliced;

    int cellWidth() const { return withPadding(visible.width); }
    int cellHeight() const { return withPadding(visible.height); }
    static int withPadding(int length) { return (length + 3 * kPadding - 1) / kPadding * kPadding; }
};

FrameHeader headerOf(const std::string& frame) {
    FrameHeader header;
    std::memcpy(&header, frame.data(), sizeof header);
    return header;
}

Bitmap cellOf(const std::string& frame) {
    const FrameHeader header = headerOf(frame);
    Bitmap cell(header.cellWidth(), header.cellHeight());
    std::memcpy(cell.pixels.data(), frame.data() + sizeof header, frame.size() - sizeof header);
    return cell;
}

/// Gives each cell its place, in the order of the frames.
std::vector<stbrp_rect> placeCells(const Files& frames) {
    std::vector<stbrp_rect> cells;
    long area = 0;
    for (const auto& [name, frame] : frames) {
        stbrp_rect& cell = cells.emplace_back();
        cell.w = headerOf(frame).cellWidth();
        cell.h = headerOf(frame).cellHeight();
        area += long{cell.w} * cell.h;
    }
    stbrp_context context;
    std::vector<stbrp_node> nodes(kLargestWidth);
    stbrp_init_target(&context, kLargestWidth, kLargestHeight, nodes.data(), kLargestWidth);
    if (!cells.empty() && stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) == 0) {
        throw std::runtime_error(fmt::format("{} frames of {} pixels in all do not fit {} x {}", cells.size(),
                                             area, kLargestWidth, kLargestHeight));
    }
    return cells;
}

void describe(pugi::xml_node node, const FrameHeader& header, const stbrp_rect& cell) {
    node.append_attribute("x") = cell.x + kPadding;
    node.append_attribute("y") = cell.y + kPadding;
    node.append_attribute("w") = header.visible.width;
    node.append_attribute("h") = header.visible.height;
    node.append_attribute("left") = header.visible.x;
    node.append_attribute("top") = header.visible.y;
    node.append_attribute("width") = header.width;
    node.append_attribute("height") = header.height;
    if (header.sliced) {
        node.append_attribute("insets") = fmt::to_string(fmt::join(header.insets, " ")).c_str();
    }
}

}  // namespace

std::string cutFrame(const Picture& picture) {
    const Bitmap& bitmap = picture.bitmap;
    const PixelRect bounds = bitmap.visibleBounds();
    const FrameHeader header{
        .visible = {bounds.x - picture.bleed, bounds.y - picture.bleed, bounds.width, bounds.height},
        .width = bitmap.width - 2 * picture.bleed,
        .height = bitmap.height - 2 * picture.bleed,
        .insets = picture.insets.value_or(std::array<int, 4>{}),
        .sliced = picture.insets.has_value()};
    Bitmap cell(header.cellWidth(), header.cellHeight());
    cell.paste(bitmap, {bounds.x - kPadding, bounds.y - kPadding, cell.width, cell.height}, 0, 0);

    std::string frame(reinterpret_cast<const char*>(&header), sizeof header);
    frame.append(reinterpret_cast<const char*>(cell.pixels.data()),
                 cell.pixels.size() * sizeof cell.pixels[0]);
    return frame;
}

Files packSheet(const std::string& name, const Files& frames) {
    const std::vector<stbrp_rect> cells = placeCells(frames);
    int width = kPadding;
    int height = kPadding;
    for (const stbrp_rect& cell : cells) {
        width = std::max(width, cell.x + cell.w);
        height = std::max(height, cell.y + cell.h);
    }

    Bitmap texture(width, height);
    pugi::xml_document index;
    pugi::xml_node sheet = index.append_child("sheet");
    auto cell = cells.begin();
    for (const auto& [frameName, frame] : frames) {
        texture.paste(cellOf(frame), {0, 0, cell->w, cell->h}, cell->x, cell->y);
        pugi::xml_node node = sheet.append_child("frame");
        node.append_attribute("name") = frameName.c_str();
        describe(node, headerOf(frame), *cell++);
    }
    std::ostringstream text;
    index.save(text);
    return {{name + ".png", texture.toPng()}, {name + ".plist", text.str()}};
}

}  // namespace bake
