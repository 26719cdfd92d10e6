/*
 * Lets pictures borrow elements by id from shared SVG files. addFrom keeps each part as text, with
 * the ids it defines and those it uses. complete looks up the ids that a picture uses but does not
 * define, and appends those parts along with the parts they need in turn. Both begin with parse,
 * which replaces the data-around and data-mirror shorthands by plain groups, so text and links are
 * taken from the expanded form. Parts must be added before a picture that needs them is completed.
 */
#include "bake/art/Parts.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace bake {
namespace {

// Puts `node` into a group, which takes over its id, and follows it with a copy under each transform.
void repeat(pugi::xml_node node, const std::vector<std::string>& transforms) {
    pugi::xml_node group = node.parent().insert_child_before("g", node);
    // With the id on the group, a reference to it shows the element with all its copies, and the
    // copies do not repeat the id.
    group.append_copy(node.attribute("id"));
    node.remove_attribute("id");
    pugi::xml_node copies = group.append_child("g");
    // Moving keeps the handle valid, so the node can still be copied below.
    copies.append_move(node);
    for (const std::string& transform : transforms) {
        pugi::xml_node copy = group.append_child("g");
        copy.append_attribute("transform") = transform.c_str();
        copy.append_copy(node);
    }
}

void expandShorthands(pugi::xml_document& document) {
    // Innermost first, so that copies are made of finished elements.
    pugi::xpath_node_set found = document.select_nodes("//*[@data-around or @data-mirror]");
    // Reverse document order puts descendants before their ancestors. The set is fixed beforehand,
    // so copies that still carry the attributes are not expanded again.
    found.sort(true);
    for (const pugi::xpath_node& match : found) {
        pugi::xml_node node = match.node();
        std::vector<std::string> transforms;
        const int count = node.attribute("data-around").as_int();
        // The element itself is the copy at 0 degrees, so a count of 4 adds 90, 180 and 270. A
        // missing attribute reads as 0 and adds nothing.
        for (int index = 1; index < count; ++index) {
            transforms.push_back(fmt::format("rotate({:.3f})", 360.0 * index / count));
        }
        if (const pugi::xml_attribute axis = node.attribute("data-mirror")) {
            // Any value but "y" flips left to right. Together with data-around this adds one
            // mirrored copy of the element, not of its rotated copies.
            transforms.emplace_back(axis.value() == std::string_view("y") ? "scale(1 -1)" : "scale(-1 1)");
        }
        repeat(node, transforms);
    }
}

pugi::xml_document parse(const std::string& svg) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_string(svg.c_str());
    if (!result) {
        const auto line = 1 + std::ranges::count(svg.substr(0, result.offset), '\n');
        throw std::runtime_error(fmt::format("near line {}: {}", line, result.description()));
    }
    if (!document.child("svg")) {
        throw std::runtime_error("the root element is not <svg>");
    }
    expandShorthands(document);
    return document;
}

void collectLinks(pugi::xml_node node, Parts::Links& links) {
    constexpr std::string_view kUrl = "url(#";
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        const std::string_view value = attribute.value();
        if (name == "id") {
            links.defined.emplace(value);
        } else if (name.ends_with("href") && value.starts_with('#')) {
            links.used.emplace(value.substr(1));
        }
        // One value may hold several references: "fill:url(#a);stroke:url(#b)" yields a and b.
        // Each search resumes behind the last "url(#".
        for (auto at = value.find(kUrl); at != value.npos; at = value.find(kUrl, at)) {
            at += kUrl.size();
            links.used.emplace(value.substr(at, value.find(')', at) - at));
        }
    }
    for (const pugi::xml_node& child : node.children()) {
        collectLinks(child, links);
    }
}

std::string toText(pugi::xml_node node) {
    std::ostringstream text;
    // Raw format adds no indentation or line breaks, which could show up inside text elements.
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

}  // namespace

void Parts::addFrom(const std::string& svg) {
    const pugi::xml_document document = parse(svg);
    // Only ids directly under the root or its defs name parts; deeper ones are still recorded as
    // defined by the part around them.
    for (const pugi::xpath_node& match : document.select_nodes("/svg/*[@id] | /svg/defs/*[@id]")) {
        Part part{.xml = toText(match.node()), .links = {}};
        collectLinks(match.node(), part.links);
        const std::string id = match.node().attribute("id").value();
        if (!_parts.emplace(id, std::move(part)).second) {
            throw std::runtime_error("there is already a part #" + id);
        }
    }
}

std::string Parts::complete(const std::string& svg) const {
    const pugi::xml_document document = parse(svg);
    pugi::xml_node root = document.child("svg");
    Links links;
    collectLinks(root, links);

    std::string borrowed;
    // Each round takes one id off the list. A borrowed part counts as defined at once, so it is
    // added a single time and circles end: if a uses b and b uses a, both are borrowed and the
    // second a is skipped. The picture's own ids take precedence over shared parts.
    while (!links.used.empty()) {
        const std::string id = links.used.extract(links.used.begin()).value();
        if (links.defined.contains(id)) {
            continue;
        }
        const auto found = _parts.find(id);
        if (found == _parts.end()) {
            throw std::runtime_error("there is no part #" + id);
        }
        const Part& part = found->second;
        borrowed += part.xml;
        links.defined.insert(part.links.defined.begin(), part.links.defined.end());
        links.used.insert(part.links.used.begin(), part.links.used.end());
    }
    // SVG allows references to later elements, so the parts can go at the end. ArtPlanner
    // fingerprints the completed text, so changing a part rebakes the pictures that borrow it.
    root.append_child("defs").append_buffer(borrowed.data(), borrowed.size());
    return toText(root);
}

}  // namespace bake
