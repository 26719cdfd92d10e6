/*
 * Compiles layout text together with a fixed kit of styles and templates, and checks the resulting
 * tree, the error messages and the binary form. Shorthand is tested by compiling it and its
 * written-out equivalent and comparing the two trees. Properties are sorted first, so the
 * comparison ignores the order in which they were gathered.
 */
#include "WidgetFixture.h"

namespace engine::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Sorts the properties of a node and of everything below it. The children keep their order, so a
// misplaced child still makes two trees differ.
void sortProperties(LayoutData& node) {
    std::ranges::sort(node.properties, {}, &LayoutProperty::key);
    std::ranges::for_each(node.children, sortProperties);
}

// The argument is pasted into the top node's list, so it may hold several nodes separated by
// commas, or something that is no node at all. The ring style and the nest template contain
// themselves, which must be refused only when a node uses them, since every test compiles the
// whole kit.
LayoutData compileWithKit(const std::string& children) {
    LayoutData top = compileLayout(R"({
        "styles": {
            "big": {"scale": 2, "z": 1}, "tilted": {"style": "big", "rotation": 5, "z": 2},
            "ring": {"style": "ring"}},
        "templates": {
            "button": {"params": {"ramp": "gold", "text": "", "badge": false}, "type": "button",
                "frame": "{ramp}.png", "z": 9, "children": [
                    {"type": "text", "name": "Label", "font": "{ramp}.fnt", "text": "{text}"},
                    {"name": "Badge", "when": "{badge}"}]},
            "quit": {"use": "button", "ramp": "red", "with": {"Label": {"z": 1, "tag": 1}}},
            "nest": {"children": [{"use": "nest"}]}},
        "children": [)" + children +
                                   "]}");
    sortProperties(top);
    return top;
}

TEST(LayoutCompilerTest, StylesAndTemplatesMeanWhatIsWrittenOut) {
    // The nearer source wins: a node over its style, a style over the one it builds on, a later
    // style over an earlier one, and either over the template. In the first case z is 1 from big,
    // then 2 from tilted, and scale 2 gives way to the node's 3. A null removes a value, a false
    // "when" removes a node, and braces inside an argument stay plain text.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"style": "tilted", "scale": 3})", R"({"scale": 3, "rotation": 5, "z": 2})"},
        {R"({"style": ["tilted", "big"], "scale": null})", R"({"rotation": 5, "z": 1})"},
        {R"({"use": "button", "style": "big", "text": "{ramp}", "badge": true, "children": [{"name": "More"}]})",
         R"({"type": "button", "frame": "gold.png", "z": 1, "scale": 2, "children": [
             {"type": "text", "name": "Label", "font": "gold.fnt", "text": "{ramp}"},
             {"name": "Badge"}, {"name": "More"}]})"},
        {R"({"use": "quit", "text": "Go", "with": {"Label": {"tag": 2, "children": [{"style": "big"}]}}})",
         R"({"type": "button", "frame": "red.png", "z": 9, "children": [
             {"type": "text", "name": "Label", "font": "red.fnt", "text": "Go", "z": 1, "tag": 2,
              "children": [{"scale": 2, "z": 1}]}]})"},
        {R"({"z": 4, "each": [{"name": "A"}, {"when": false}, {"name": "B", "z": 5}]})",
         R"({"name": "A", "z": 4}, {"name": "B", "z": 5})"},
    };
    for (const auto& [brief, writtenOut] : cases) {
        EXPECT_TRUE(compileWithKit(brief) == compileWithKit(writtenOut)) << brief;
    }
}

TEST(LayoutCompilerTest, RefusesAFaultAndNamesItsNode) {
    // The fragments are properties of the node Bad. In "at", the first entry is the horizontal
    // one, so an offset from the top is refused there, and "100%20" lacks the sign that must
    // precede an offset. A loop with two keys at time 0 does not rise.
    const std::pair<const char*, const char*> cases[] = {
        {R"("type": "image", "frame": "missing.png")", R"(frame: unknown frame "missing.png")"},
        {R"("type": "text", "font": "missing.fnt")", R"(font: unknown font "missing.fnt")"},
        {R"("type": "text", "font": "picture.png")", "font: unknown font"},
        {R"("type": "text")", "a text needs a font"},
        {R"("style": "huge")", R"(unknown style "huge")"},
        {R"("use": "knob")", R"(unknown template "knob")"},
        {R"("type": "knob")", R"(type: "knob" is not one of)"},
        {R"("text": "A")", R"(unknown property "text" for a panel)"},
        {R"("use": "button", "rmap": "red")", R"(unknown property "rmap")"},
        {R"("use": "button", "with": {"Lable": {}})", R"("with" names no node "Lable")"},
        {R"("at": ["T-4", "M"])", R"(at: cannot read "T-4")"},
        {R"("size": ["100%20", 5])", R"(size: cannot read "100%20")"},
        {R"("color": "#12345G")", "color: expected #RRGGBB"},
        {R"("visible": 1)", "visible: expected true or false"},
        {R"("children": {})", "expected a list"},
        {R"("loop": {"x": [[0, 1], [0, 2]]})", "loop: expected times that rise"},
        {R"("style": "ring")", "a style or a template contains itself"},
    };
    for (const auto& [fault, message] : cases) {
        const std::string nodes =
            R"({"name": "Root", "children": [{"name": "Bad", )" + std::string(fault) + "}]}";
        // The message must give the path of the faulty node as well as the reason, so that the
        // fault can be found in a large layout.
        EXPECT_THAT(
            [&] { compileWithKit(nodes); },
            ThrowsMessage<bake::layout::LayoutError>(HasSubstr("node /Root/Bad: " + std::string(message))));
    }
    // Checked for the type of error alone, as these two faults do not lie in the node Bad.
    EXPECT_THROW(compileWithKit(R"({"use": "nest"})"), bake::layout::LayoutError);
    EXPECT_THROW(compileWithKit("7"), bake::layout::LayoutError);
}

TEST(LayoutCompilerTest, TheCompiledFormIsReadWholeOrNotAtAll) {
    const LayoutData layout = compileWithKit(R"({"use": "quit", "text": "Thoát", "at": ["R-6.5", 3]})");
    const std::string bytes = layout.encode();
    EXPECT_TRUE(LayoutData::decode(bytes) == layout);
    // One byte too many is refused as well, so decoding has to check that it ended exactly at the
    // end of the data.
    EXPECT_FALSE(LayoutData::decode(bytes + "x"));
    // Cuts the data at every length, including 0. No beginning of a layout may pass for a complete
    // one.
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(LayoutData::decode(bytes.substr(0, length))) << length;
    }
}

}  // namespace
}  // namespace engine::testing
