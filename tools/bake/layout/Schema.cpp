/*
 * Compiles an expanded layout tree into LayoutData and refuses whatever a table of rules does not
 * allow. compileTree starts a recursion in which compileNode handles one node and then its
 * children. For each node, compileAlone settles the type first and then looks up each key together
 * with that type in kRules. The Form of the rule found selects the reader that turns the JSON
 * value into text or numbers. Nothing is kept between calls: the check for assets is handed down
 * the recursion, and the first fault ends the compilation with an exception.
 */
#include "bake/layout/Schema.h"

#include <algorithm>

#include <fmt/core.h>

#include "bake/layout/Values.h"

namespace bake::layout {
namespace {

using engine::LayoutData;
using engine::LayoutProperty;

// How a value is written, and so which reader and check compileProperty applies. A new form needs
// a case there, or its properties come out empty.
enum class Form {
    Text,
    Choice,
    Frame,
    Font,
    Particles,
    Flag,
    Number,
    Pair,
    Scale,
    Insets,
    Color,
    Position,
    Size
};

// Lists of words are separated by blanks.
struct Rule {
    // Keys that share a form and the same types can share a rule, as in "maxSize anchor".
    std::string_view keys;
    Form form;
    std::string_view types;
    // Read for Form::Choice alone: the words that the value may be.
    std::string_view choices = {};
};

constexpr std::string_view kAllTypes =
    "sprite node panel image particles text button checkBox slider textField scroll list pages";
// Cuts the list at "node", which leaves out sprite. This rests on the order of kAllTypes: a type
// put in front of "node" would lose touchable, swallow and enabled.
constexpr std::string_view kWidgets = kAllTypes.substr(kAllTypes.find("node"));
constexpr std::string_view kPictured = "panel image button checkBox slider scroll list pages";
constexpr std::string_view kPanels = "panel scroll list pages";
constexpr std::string_view kTexts = "text textField";
constexpr std::string_view kTracks = "x y rotation scale opacity";

// The first rule that lists both the key and the node's type is taken, so one key may have several
// rows for different groups of types. "frame" has two, as sprite is not among kPictured and so
// gets no "fit" either. The keys "type", "children" and "loop" have no row because compileAlone
// deals with them before it searches.
constexpr Rule kRules[] = {
    {"name", Form::Text, kAllTypes},
    {"at", Form::Position, kAllTypes},
    {"size", Form::Size, kAllTypes},
    {"maxSize anchor", Form::Pair, kAllTypes},
    {"z tag rotation opacity", Form::Number, kAllTypes},
    {"scale", Form::Scale, kAllTypes},
    {"color", Form::Color, kAllTypes},
    {"visible cascadeOpacity cascadeColor", Form::Flag, kAllTypes},
    {"touchable swallow enabled", Form::Flag, kWidgets},
    {"frame", Form::Frame, "sprite"},
    {"frame", Form::Frame, kPictured},
    {"fit", Form::Choice, kPictured, "stretch contain cover height corners"},
    {"background", Form::Color, kPanels},
    {"clip", Form::Flag, kPanels},
    {"file", Form::Particles, "particles"},
    {"font", Form::Font, kTexts},
    {"fontSize", Form::Number, kTexts},
    {"text", Form::Text, kTexts},
    {"align", Form::Choice, kTexts, "left center right"},
    {"valign", Form::Choice, kTexts, "top middle bottom"},
    {"maxWidth", Form::Number, "text"},
    {"wrap", Form::Flag, "text"},
    {"maxLength", Form::Number, "textField"},
    {"pressed disabled", Form::Frame, "button"},
    {"pressedDrop", Form::Number, "button"},
    {"disabledFont", Form::Font, "button"},
    {"pressScale", Form::Flag, "button"},
    {"mark", Form::Frame, "checkBox"},
    {"selected", Form::Flag, "checkBox"},
    {"fill thumb", Form::Frame, "slider"},
    {"fillInset", Form::Insets, "slider"},
    {"travelInset percent", Form::Number, "slider"},
    {"direction", Form::Choice, "scroll list", "vertical horizontal"},
    {"bounce", Form::Flag, "scroll list"},
    {"innerSize", Form::Pair, "scroll"},
    {"spacing padding", Form::Number, "list"},
    {"gravity", Form::Choice, "list", "start center end"},
};

// The blanks put around both strings make whole words match: " text " does not occur in " button
// textField ", though "text" alone would.
bool isAmong(std::string_view word, std::string_view words) {
    return fmt::format(" {} ", words).find(fmt::format(" {} ", word)) != std::string::npos;
}

std::string choiceOf(const Json& value, std::string_view choices) {
    std::string choice = textOf(value);
    if (!isAmong(choice, choices)) {
        throw LayoutError(fmt::format("\"{}\" is not one of: {}", choice, choices));
    }
    return choice;
}

// Makes one property, with either text or numbers filled in. The key is kept as the property's
// name, even when the rule covers several keys.
LayoutProperty compileProperty(const std::string& key, const Json& value, const Rule& rule,
                               const AssetExists& exists) {
    const auto numbers = [&](Numbers values) { return LayoutProperty{key, {}, std::move(values)}; };
    // `fits` is tested before `exists`, so a name with the wrong ending is refused even if there
    // is such an asset. A font given as a "frame" thus fails here with "unknown frame".
    const auto asset = [&](const char* noun, bool fits) {
        if (!fits || !exists(textOf(value))) {
            throw LayoutError(fmt::format("unknown {} {}", noun, print(value)));
        }
        return LayoutProperty{key, textOf(value), {}};
    };
    switch (rule.form) {
        case Form::Text: return {key, textOf(value), {}};
        case Form::Choice: return {key, choiceOf(value, rule.choices), {}};
        case Form::Frame: return asset("frame", !textOf(value).ends_with(".fnt"));
        case Form::Font: return asset("font", textOf(value).ends_with(".fnt"));
        case Form::Particles: return asset("particle file", textOf(value).ends_with(".plist"));
        case Form::Flag: return numbers({flagOf(value) ? 1.0f : 0.0f});
        case Form::Number: return numbers({numberOf(value)});
        case Form::Pair: return numbers(pairOf(value));
        case Form::Scale: return numbers(scaleOf(value));
        case Form::Insets: return numbers(insetsOf(value));
        case Form::Color: return numbers(colorOf(value));
        case Form::Position: return numbers(positionOf(value));
        case Form::Size: return numbers(sizeOf(value));
    }
    return {};
}

// Each track becomes a property "loop" whose text is what it moves.
void compileLoop(LayoutData& node, const Json& loop) {
    // {"opacity": [[0, 255], [1, 0]]} becomes a property "loop" with the text "opacity" and the
    // numbers 0, 255, 1, 0. A node with several tracks gets several properties of that same name.
    for (const auto& track : objectOf(loop)) {
        if (track.name == "linear") {
            node.properties.push_back({"linearLoop", {}, {flagOf(track.value) ? 1.0f : 0.0f}});
        } else {
            node.properties.push_back({"loop", choiceOf(track.name, kTracks), keysOf(track.value)});
        }
    }
}

// Compiles a node without its children. The type is read ahead of the other members because they
// may come in any order and each rule depends on it.
LayoutData compileAlone(const Json& node, const AssetExists& exists) {
    LayoutData compiled;
    const Json* type = member(node, "type");
    compiled.type = type ? within("type", [&] { return choiceOf(*type, kAllTypes); }) : "panel";
    for (const auto& entry : node.GetObject()) {
        const std::string key = textOf(entry.name);
        // A null counts as a property that was not given, so it is skipped before its key is
        // checked.
        if (key == "type" || key == "children" || entry.value.IsNull()) {
            continue;
        }
        if (key == "loop") {
            within(key, [&] { compileLoop(compiled, entry.value); });
            continue;
        }
        const Rule* rule = std::ranges::find_if(kRules, [&](const Rule& candidate) {
            return isAmong(key, candidate.keys) && isAmong(compiled.type, candidate.types);
        });
        if (rule == std::end(kRules)) {
            throw LayoutError(fmt::format("unknown property \"{}\" for a {}", key, compiled.type));
        }
        compiled.properties.push_back(
            within(key, [&] { return compileProperty(key, entry.value, *rule, exists); }));
    }
    // Checked after the loop, once each member has been seen. A "font" that is null was skipped
    // above, so it is missing here too.
    if (isAmong(compiled.type, kTexts) && !compiled.find("font")) {
        throw LayoutError("a text needs a font");
    }
    return compiled;
}

// Children are compiled outside the parent's `within`, so a fault is reported with the child's own
// path and not wrapped in one message for each ancestor.
LayoutData compileNode(const Json& node, const std::string& path, const AssetExists& exists) {
    LayoutData compiled =
        within(path.empty() ? "top node" : "node " + path, [&] { return compileAlone(node, exists); });
    if (const Json* children = member(node, "children")) {
        for (const Json& child : children->GetArray()) {
            // Each child that compiles is appended at once, so the size is the index of the child
            // being compiled.
            compiled.children.push_back(
                compileNode(child, pathOf(child, path, compiled.children.size()), exists));
        }
    }
    return compiled;
}

}  // namespace

LayoutData compileTree(const Json& top, const AssetExists& exists) {
    return compileNode(top, "", exists);
}

}  // namespace bake::layout
