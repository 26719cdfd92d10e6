/*
 * Plans one XML description for each font in fonts/fonts.json, and a copy of each typeface file
 * that those fonts need. planCatalogue has describe turn the fonts into XML one by one while a
 * shared set gathers the typeface files; planTypefaces must run after that loop, when the set is
 * complete. Helpers throw a plain runtime_error without saying where, and planCatalogue puts the
 * font's name in front. Without a fonts.json nothing is planned.
 */
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "bake/Json.h"
#include "bake/Steps.h"

namespace bake {
namespace {

using Json = rapidjson::Value;

const std::string kBakedFolder = "ui/fonts/";
constexpr const char* kSystemFonts = "/usr/share/fonts";

// Callers build the message before the check, whether or not it is needed, so its text must not
// depend on what the condition is there to establish.
void require(bool condition, const std::string& fault) {
    if (!condition) {
        throw std::runtime_error(fault);
    }
}

const Json& member(const Json& object, const std::string& key) {
    // The type comes first, because rapidjson asserts when a value that is no object is asked for
    // members.
    require(object.IsObject() && object.HasMember(key.c_str()), fmt::format("\"{}\" is not defined", key));
    return object[key.c_str()];
}

std::string textOf(const Json& value) {
    require(value.IsString(), "a text is expected");
    return value.GetString();
}

// From "#RRGGBB" to its six digits.
std::string colorOf(const Json& value) {
    const std::string color = textOf(value);
    // The length is checked before the first character is read. The search starts at 1 to pass
    // over the "#".
    require(color.size() == std::string_view("#RRGGBB").size() && color[0] == '#' &&
                color.find_first_not_of("0123456789ABCDEFabcdef", 1) == std::string::npos,
            fmt::format("\"{}\" is not a colour", color));
    return color.substr(1);
}

// Turns [number, colour] into an element of `font`.
void addColored(pugi::xml_node font, const char* element, const char* numberName, const Json& pair) {
    require(pair.IsArray() && pair.Size() == 2 && pair[0].IsNumber(),
            fmt::format("{} must be [number, colour]", element));
    pugi::xml_node node = font.append_child(element);
    node.append_attribute(numberName) = pair[0].GetFloat();
    node.append_attribute("color") = colorOf(pair[1]).c_str();
}

// A leading "#" means one colour, kept as an attribute; other texts name a gradient, so no
// gradient's name can start with "#". A stop [0.5, "#FF0000"] becomes a child with at 0.5 and
// color FF0000.
void addFill(pugi::xml_node font, const Json& fill, const Json& catalogue) {
    if (textOf(fill).starts_with('#')) {
        font.append_attribute("color") = colorOf(fill).c_str();
        return;
    }
    const Json& stops = member(member(catalogue, "gradients"), textOf(fill));
    require(stops.IsArray(), "a gradient must be a list of stops");
    for (const Json& stop : stops.GetArray()) {
        addColored(font, "stop", "at", stop);
    }
}

// The baked description of one font. Adds the typeface files that it needs to `typefaceFiles`.
std::string describe(const Json& source, const Json& catalogue, std::set<std::string>& typefaceFiles) {
    const Json& typeface = member(member(catalogue, "typefaces"), textOf(member(source, "typeface")));
    const std::string letters = textOf(member(typeface, "file"));
    // The lookup of "file" above has already shown that the typeface is an object. Without
    // "digits" both names are equal, and the set keeps one.
    const std::string digits = typeface.HasMember("digits") ? textOf(typeface["digits"]) : letters;
    typefaceFiles.insert({letters, digits});
    const Json& size = member(source, "size");
    require(size.IsNumber() && size.GetFloat() > 0, "the size must be a positive number");

    pugi::xml_document document;
    pugi::xml_node font = document.append_child("font");
    font.append_attribute("letters") = (kBakedFolder + letters).c_str();
    font.append_attribute("digits") = (kBakedFolder + digits).c_str();
    font.append_attribute("size") = size.GetFloat();
    addFill(font, member(source, "fill"), catalogue);
    // Besides writing the optional parts, the loop refuses names that it does not know; a misspelt
    // "shadow" would otherwise be dropped in silence.
    for (const auto& [name, value] : source.GetObject()) {
        const std::string key = name.GetString();
        if (key == "outline" || key == "shadow") {
            addColored(font, key.c_str(), "length", value);
        } else {
            require(key == "typeface" || key == "size" || key == "fill", "unknown property " + key);
        }
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

void planTypefaces(Plan& plan, const Path& source, std::set<std::string> wanted) {
    for (const Path& file : listFiles(kSystemFonts, ".ttf")) {
        // Erasing both tests the name and ticks it off, so a second file of that name in another
        // folder is passed over. What is left at the end was not found.
        if (wanted.erase(file.filename()) != 0) {
            plan.addFile(source, kBakedFolder + file.filename().string(), readFile(file));
        }
    }
    if (!wanted.empty()) {
        throw std::runtime_error(fmt::format("the typeface {} is not installed", *wanted.begin()));
    }
}

void planCatalogue(Plan& plan, const Path& source) {
    const rapidjson::Document catalogue = readJson(source);
    const Json& fonts = member(catalogue, "fonts");
    require(fonts.IsObject(), "\"fonts\" must be an object");
    std::set<std::string> typefaceFiles;
    for (const auto& [name, font] : fonts.GetObject()) {
        try {
            plan.addFile(source, kBakedFolder + name.GetString() + ".fnt",
                         describe(font, catalogue, typefaceFiles));
        } catch (const std::runtime_error& fault) {
            throw std::runtime_error(fmt::format("font {}: {}", name.GetString(), fault.what()));
        }
    }
    planTypefaces(plan, source, typefaceFiles);
}

}  // namespace

void planFonts(Plan& plan) {
    const Path source = plan.sources() / "fonts/fonts.json";
    if (exists(source)) {
        plan.attempt(source, [&] { planCatalogue(plan, source); });
    }
}

}  // namespace bake
