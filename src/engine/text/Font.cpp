/*
 * Turns an XML font description into a Font and keeps it, by name, for the rest of the run.
 * Typefaces, gradients and fonts sit in function-local statics whose elements keep their address,
 * so other code can hold plain pointers to them. Loading finds two typefaces, checks the size,
 * scales the paint's lengths to ems and looks up the printable ASCII glyphs in advance; other
 * characters are searched for on demand.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <list>
#include <unordered_map>

#include <pugixml.hpp>

#include "engine/base/MissingAssets.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Where a gradient starts and ends, in ems above the baseline.
constexpr float kGradientTop = 0.8f;
constexpr float kGradientFoot = -0.18f;

// Beyond these the description is damaged, and a single glyph could fill the memory.
constexpr float kLargestSize = 1000;
constexpr float kLongestPaintEms = 1;

Color mix(Color from, Color to, float share) {
    const auto channel = [share](float a, float b) {
        return std::uint8_t(std::lround(std::lerp(a, b, share)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

// Null if the typeface can't be opened; the entry then stays empty, and the next call tries again.
Typeface* typefaceNamed(const std::string& name) {
    static std::unordered_map<std::string, std::unique_ptr<Typeface>> typefaces;
    std::unique_ptr<Typeface>& typeface = typefaces[name];
    if (!typeface) {
        typeface = Typeface::open(files().read(name).value_or(""));
    }
    return typeface.get();
}

// Fonts with the same gradient get the same object, and so share their glyphs in the atlas.
const TextGradient* shared(const TextGradient& gradient) {
    // A list, because its elements stay put as it grows: glyph keys compare gradients by address.
    static std::list<TextGradient> gradients;
    const auto known = std::ranges::find(gradients, gradient);
    return known != gradients.end() ? &*known : &gradients.emplace_back(gradient);
}

// From the attribute "color", which is RRGGBB.
Color colorOf(pugi::xml_node node) {
    return Color::hex(std::strtoul(node.attribute("color").as_string("FFFFFF"), nullptr, 16));
}

TextPaint readPaint(pugi::xml_node font, float size) {
    TextGradient gradient;
    for (const pugi::xml_node stop : font.children("stop")) {
        gradient.stops.push_back({stop.attribute("at").as_float(), colorOf(stop)});
    }
    // Dividing by the default size gives ems. Half of an outline's length reaches beyond the
    // letter: 4 at size 20 spreads 4 / 2 / 20 = 0.1.
    return {.fill = colorOf(font),
            .gradient = gradient.stops.empty() ? nullptr : shared(gradient),
            .outline = colorOf(font.child("outline")),
            .outlineSpread = font.child("outline").attribute("length").as_float() / 2 / size,
            .shadow = colorOf(font.child("shadow")),
            .shadowDrop = font.child("shadow").attribute("length").as_float() / size};
}

// A NaN length fails these comparisons, so it is refused too.
bool isSound(const TextPaint& paint) {
    return paint.outlineSpread >= 0 && paint.outlineSpread <= kLongestPaintEms &&
           std::abs(paint.shadowDrop) <= kLongestPaintEms;
}

}  // namespace

Color TextGradient::at(float height) const {
    // A height of 0.31 gives 0.49 / 0.98 = 0.5, halfway down.
    const float position = (kGradientTop - height) / (kGradientTop - kGradientFoot);
    const auto below =
        std::ranges::find_if(stops, [&](const Stop& stop) { return stop.position > position; });
    // Beyond the first or last stop its colour simply continues. There must be a stop: readPaint
    // leaves the gradient null if there is none.
    if (below == stops.begin() || below == stops.end()) {
        return below == stops.begin() ? stops.front().color : stops.back().color;
    }
    const Stop& above = *(below - 1);
    // Here above.position <= position < below->position, so the divisor is positive even when two
    // stops coincide.
    return mix(above.color, below->color, (position - above.position) / (below->position - above.position));
}

const Font& Font::named(const std::string& name) {
    static std::unordered_map<std::string, Font> fonts;
    if (const auto known = fonts.find(name); known != fonts.end()) {
        return known->second;
    }
    // Only a font that loaded is stored; a failed name is read and reported again at the next
    // call.
    if (const std::optional<Font> font = load(name)) {
        return fonts.emplace(name, *font).first->second;
    }
    reportMissingAsset(name);
    return blank();
}

const Font& Font::blank() {
    static const Font font;
    return font;
}

std::optional<Font> Font::load(const std::string& name) {
    pugi::xml_document document;
    if (!document.load_string(files().read(name).value_or("").c_str())) {
        return std::nullopt;
    }
    const pugi::xml_node root = document.child("font");
    Font font;
    font._letters = typefaceNamed(root.attribute("letters").as_string());
    font._digits = typefaceNamed(root.attribute("digits").as_string());
    font._defaultSize = root.attribute("size").as_float();
    // Has to come before readPaint, which divides by the size. The negated range also refuses NaN.
    if (!font._letters || !font._digits || !(font._defaultSize > 0 && font._defaultSize <= kLargestSize)) {
        return std::nullopt;
    }
    font._paint = readPaint(root, font._defaultSize);
    if (!isSound(font._paint)) {
        return std::nullopt;
    }
    // Control characters keep their empty glyph, which is why a line break shows nothing.
    for (char32_t character = U' '; character < font._ascii.size(); ++character) {
        font._ascii[character] = font.findGlyph(character);
    }
    return font;
}

Glyph Font::findGlyph(char32_t character) const {
    if (!_letters) {
        return {};
    }
    // The signs must match their digits, and a title face's own space is too narrow for outlined words.
    constexpr std::u32string_view kFigures = U"0123456789+$% ";
    const bool isFigure = kFigures.find(character) != kFigures.npos;
    // A figure looks only in the digits' typeface, a letter in its own and then the digits'. Index
    // 0 means the typeface lacks the character.
    for (Typeface* typeface : {isFigure ? _digits : _letters, _digits}) {
        if (const Glyph glyph = typeface->glyph(character); glyph.index != 0) {
            return glyph;
        }
    }
    return _letters->glyph(U'?');
}

}  // namespace engine
