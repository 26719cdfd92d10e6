/*
 * Builds a particle effect from the attributes of an XML file's particles element. load() gives up
 * if the file or its picture is unusable; otherwise readEmission() and readParticle() fill in the
 * rest. Missing attributes fall back to defaults, and the numbers of particles are held within
 * limits.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <pugixml.hpp>

#include "engine/base/MissingAssets.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Range = ParticleEffect::Range;

// Bounds both the particles shown at once and the births per second, whatever the file asks for.
constexpr int kMostParticles = 2000;

std::optional<Range> readRange(const pugi::xml_attribute& attribute) {
    std::istringstream numbers(attribute.value());
    Range range;
    if (!(numbers >> range.from)) {
        return std::nullopt;
    }
    // A single number stands for both ends: "16" gives 16 to 16.
    if (!(numbers >> range.to)) {
        range.to = range.from;
    }
    return range;
}

// "#RRGGBB" or "#RRGGBBAA".
Color readColor(const pugi::xml_attribute& attribute, Color fallback) {
    const std::string_view text = attribute.value();
    std::uint32_t value = 0;
    if (!text.starts_with('#') ||
        std::from_chars(text.data() + 1, text.data() + text.size(), value, 16).ec != std::errc{}) {
        return fallback;
    }
    // "#FF800080" has nine characters, so FF8000 is the colour and the low byte, 0x80, the alpha.
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    return hasAlpha ? Color::hex(value >> 8U).withAlpha(static_cast<std::uint8_t>(value)) : Color::hex(value);
}

void readEmission(const pugi::xml_node& node, ParticleEffect& effect) {
    effect.max = std::clamp(node.attribute("max").as_int(effect.max), 0, kMostParticles);
    // Read after max, which limits it: a burst of 80 with a max of 50 becomes 50.
    effect.burst = std::clamp(node.attribute("burst").as_int(), 0, effect.max);
    effect.rate = std::min<float>(kMostParticles, std::max(0.f, node.attribute("rate").as_float()));
    effect.duration = std::max(0.f, node.attribute("duration").as_float(effect.duration));
}

void readParticle(const pugi::xml_node& node, ParticleEffect& effect) {
    // The pairs hold references, so assigning to range below writes into the effect.
    const std::pair<const char*, Range&> ranges[] = {
        {"life", effect.life},          {"x", effect.x},         {"y", effect.y},
        {"angle", effect.angle},        {"speed", effect.speed}, {"spin", effect.spin},
        {"startSize", effect.startSize}};
    for (const auto& [name, range] : ranges) {
        range = readRange(node.attribute(name)).value_or(range);
    }
    effect.endSize = readRange(node.attribute("endSize"));
    effect.gravityY = node.attribute("gravityY").as_float();
    effect.drag = node.attribute("drag").as_float();
    effect.blend = node.attribute("additive").as_bool() ? Blend::Additive : Blend::Normal;
    effect.startColor = readColor(node.attribute("startColor"), kWhite);
    // Read after startColor, its fallback, so that a file with only a start colour does not fade.
    effect.endColor = readColor(node.attribute("endColor"), effect.startColor);
}

}  // namespace

std::unique_ptr<ParticleEffect> ParticleEffect::load(const std::string& file) {
    pugi::xml_document document;
    if (!document.load_string(files().read(file).value_or("").c_str()) || !document.child("particles")) {
        reportMissingAsset(file);
        return nullptr;
    }
    const pugi::xml_node node = document.child("particles");
    auto effect = std::make_unique<ParticleEffect>();
    effect->picture = spriteFrames().picture(node.attribute("picture").value());
    // A ParticleSystem whose effect is null counts as finished from the start.
    if (!effect->picture) {
        return nullptr;
    }
    readEmission(node, *effect);
    readParticle(node, *effect);
    return effect;
}

}  // namespace engine
