/*
 * Trims pictures to their visible pixels and packs them into one texture, with an XML index that
 * tells where each frame lies. A cut frame travels as a string of raw bytes, so that frames can be
 * compared as strings: cutFrame writes this form, and packSheet reads it back through headerOf and
 * cellOf. packSheet first drops duplicates, lets packTightly settle the texture's size and the
 * place of each cell, and then pastes and describes the frames one by one.
 */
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

// Round each frame, and the grid that frames lie on, so that two levels of mipmaps never mix neighbours.
constexpr int kPadding = 4;
constexpr int kLargestWidth = 2048;
constexpr int kLargestHeight = 4096;
constexpr int kWidthStep = 32;

enum class Stretch { Whole, Sliced, Tiled };

// A cut frame is this, then the pixels of its cell.
struct FrameHeader {
    PixelRect visible;  // From the top left of the viewBox; a bleed makes it overhang.
    int width;
    int height;
    std::array<int, 4> insets;
    Stretch stretch;

    int cellWidth() const { return withPadding(visible.width); }
    int cellHeight() const { return withPadding(visible.height); }
    // Room for the padding on both sides, rounded up to a multiple of it: 10 pixels need 18 and
    // get 20, while 8 need 16 and get just that.
    static int withPadding(int length) { return (length + 3 * kPadding - 1) / kPadding * kPadding; }
};
// Padding bytes hold no settled value, so they could make two equal headers differ and hide a
// duplicate.
static_assert(std::has_unique_object_representations_v<FrameHeader>, "equal frames must have equal bytes");

FrameHeader headerOf(std::string_view frame) {
    FrameHeader header;
    // Copied out, since the bytes of a string need not be aligned for a FrameHeader.
    std::memcpy(&header, frame.data(), sizeof header);
    return header;
}

Bitmap cellOf(std::string_view frame) {
    const FrameHeader header = headerOf(frame);
    Bitmap cell(header.cellWidth(), header.cellHeight());
    std::memcpy(cell.pixels.data(), frame.data() + sizeof header, frame.size() - sizeof header);
    return cell;
}

struct Packing {
    int width = kPadding;
    int height = kPadding;
    std::vector<stbrp_rect> cells;

    int area() const { return width * height; }
};

std::optional<Packing> packWithin(int width, std::vector<stbrp_rect> cells) {
    stbrp_context context;
    // With as many nodes as pixels of width, the packer cannot run out of them.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, kLargestHeight, nodes.data(), width);
    if (!cells.empty() && stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) == 0) {
        return std::nullopt;
    }
    Packing packing{.cells = std::move(cells)};
    for (const stbrp_rect& cell : packing.cells) {
        packing.width = std::max(packing.width, cell.x + cell.w);
        packing.height = std::max(packing.height, cell.y + cell.h);
    }
    return packing;
}

// Tries several widths and keeps the smallest texture. The cells are in the order of the frames.
Packing packTightly(const std::vector<std::string_view>& frames) {
    std::vector<stbrp_rect> cells;
    for (const std::string_view frame : frames) {
        stbrp_rect& cell = cells.emplace_back();
        cell.w = headerOf(frame).cellWidth();
        cell.h = headerOf(frame).cellHeight();
    }
    std::optional<Packing> best;
    for (int width = kLargestWidth; width > 0; width -= kWidthStep) {
        // Compares the area that the cells reach from the corner, not the target offered: a single
        // cell of 20 x 20 counts as 400 at each width that holds it. On a tie the wider target,
        // tried first, stays.
        if (auto packing = packWithin(width, cells); packing && (!best || packing->area() < best->area())) {
            best = std::move(packing);
        }
    }
    if (!best) {
        throw std::runtime_error(
            fmt::format("its frames do not fit {} x {} pixels", kLargestWidth, kLargestHeight));
    }
    return *best;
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
    if (header.stretch == Stretch::Tiled) {
        node.append_attribute("tiled") = true;
    }
    // A tile without insets still gets them, as 0 0 0 0.
    if (header.stretch != Stretch::Whole) {
        node.append_attribute("insets") = fmt::to_string(fmt::join(header.insets, " ")).c_str();
    }
}

}  // namespace

std::string cutFrame(const Picture& picture) {
    const Bitmap& bitmap = picture.bitmap;
    // The empty margin of a tile is part of its pattern.
    const PixelRect bounds =
        picture.tiled ? PixelRect{0, 0, bitmap.width, bitmap.height} : bitmap.visibleBounds();
    // With a bleed of 8, bounds that start at 5 give a visible x of -3, and a bitmap 64 wide gives
    // a width of 48.
    const FrameHeader header{
        .visible = {bounds.x - picture.bleed, bounds.y - picture.bleed, bounds.width, bounds.height},
        .width = bitmap.width - 2 * picture.bleed,
        .height = bitmap.height - 2 * picture.bleed,
        .insets = picture.insets.value_or(std::array<int, 4>{}),
        .stretch = picture.tiled    ? Stretch::Tiled
                   : picture.insets ? Stretch::Sliced
                                    : Stretch::Whole};
    Bitmap cell(header.cellWidth(), header.cellHeight());
    // Starting one padding before the bounds puts the visible pixels where describe points to. The
    // rectangle may overhang the bitmap, which paste has to accept.
    cell.paste(bitmap, {bounds.x - kPadding, bounds.y - kPadding, cell.width, cell.height}, 0, 0);

    std::string frame(reinterpret_cast<const char*>(&header), sizeof header);
    frame.append(reinterpret_cast<const char*>(cell.pixels.data()),
                 cell.pixels.size() * sizeof cell.pixels[0]);
    return frame;
}

Files packSheet(const std::string& name, const Files& frames) {
    // Frames that look the same share one cell.
    std::vector<std::string_view> distinct;
    for (const auto& [frameName, frame] : frames) {
        // The header's bytes count as well, so the same pixels with other insets take a cell of
        // their own.
        if (std::ranges::find(distinct, frame) == distinct.end()) {
            distinct.push_back(frame);
        }
    }
    const Packing packing = packTightly(distinct);

    Bitmap texture(packing.width, packing.height);
    pugi::xml_document index;
    pugi::xml_node sheet = index.append_child("sheet");
    for (const auto& [frameName, frame] : frames) {
        // The search cannot fail, and a place in `distinct` is also the place of its cell. Frames
        // that share a cell paste the same pixels over it again.
        const stbrp_rect& cell = packing.cells[std::ranges::find(distinct, frame) - distinct.begin()];
        texture.paste(cellOf(frame), {0, 0, cell.w, cell.h}, cell.x, cell.y);
        pugi::xml_node node = sheet.append_child("frame");
        node.append_attribute("name") = frameName.c_str();
        describe(node, headerOf(frame), cell);
    }
    std::ostringstream text;
    index.save(text);
    return {{name + ".png", texture.toPng()}, {name + ".plist", text.str()}};
}

}  // namespace bake
