/*
 * Rewrites a layout tree until plain properties and children remain. expandChildren and expandInto
 * call each other down the tree: a node is first repeated for "each", then resolve merges its
 * styles and templates until no "use" is left, then its own children are expanded. The "with"
 * changes come last, because they look for nodes by name in the finished subtree. Values that join
 * the result are allocated in _pool, which therefore has to outlive it.
 */
#include "bake/layout/Expander.h"

#include <algorithm>

#include <fmt/core.h>

#include "bake/layout/StyleBook.h"

namespace bake::layout {
namespace {

// Deeper than any real layout: only a definition that leads back to itself gets here.
constexpr int kMaxDepth = 32;

// Three chains are counted apart: styles that lend styles, templates whose root uses a template,
// and nodes inside nodes. A depth of 32 still passes and 33 is refused.
void checkDepth(int depth) {
    if (depth > kMaxDepth) {
        throw LayoutError("a style or a template contains itself");
    }
}

// Removes the member and hands it over; null when there is none.
Json takeMember(Json& object, const char* name) {
    Json taken;
    if (const auto found = object.FindMember(name); found != object.MemberEnd()) {
        // Assignment moves a rapidjson value, so it must come before the erasure destroys the
        // member. A member that is null looks the same as a missing one.
        taken = found->value;
        object.EraseMember(found);
    }
    return taken;
}

Json* findNamed(Json& node, const Json& name) {
    if (!node.HasMember("children")) {
        return nullptr;
    }
    for (Json& child : node["children"].GetArray()) {
        const Json* childName = member(child, "name");
        // Searches depth first: a child goes before its descendants, and those before the next
        // sibling. The first match wins, and `node` itself is not tried.
        if (Json* found = childName && *childName == name ? &child : findNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

void replaceAll(std::string& text, const std::string& placeholder, const std::string& replacement) {
    // The search goes on behind the replacement, or a replacement that holds the placeholder would
    // never end.
    for (size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += replacement.size()) {
        text.replace(at, placeholder.size(), replacement);
    }
}

}  // namespace

Json Expander::expand(const Json& top) {
    Json node = copy(top);
    node.EraseMember("styles");
    node.EraseMember("templates");
    expandChildren(node, "", 0);
    return node;
}

Json Expander::copy(const Json& value) {
    return {value, _pool};
}

void Expander::set(Json& object, const Json& key, const Json& value) {
    // rapidjson adds a member without looking for one of the same name, so the old one has to go
    // first.
    object.EraseMember(key);
    object.AddMember(copy(key), copy(value), _pool);
}

// Properties replace those of the base; children are added to its own.
void Expander::overlay(Json& base, const Json& over) {
    for (const auto& entry : objectOf(over)) {
        const Json* children = member(base, "children");
        if (entry.name == "children" && children && children->IsArray()) {
            for (const Json& child : listOf(entry.value)) {
                base["children"].PushBack(copy(child), _pool);
            }
        } else {
            set(base, entry.name, entry.value);
        }
    }
}

Json Expander::styled(const Json& node, int depth) {
    checkDepth(depth);
    Json result(rapidjson::kObjectType);
    const auto lend = [&](const Json& name) {
        overlay(result, styled(_book.style(textOf(name)), depth + 1));
    };
    // Later styles win over earlier ones, and the node's own properties over them all: with ["a",
    // "b"], b overrides a.
    if (const Json* style = member(node, "style"); style && style->IsArray()) {
        for (const Json& name : style->GetArray()) {
            lend(name);
        }
    } else if (style && !style->IsNull()) {
        lend(*style);
    }
    overlay(result, node);
    result.EraseMember("style");
    return result;
}

Json Expander::substituted(const Json& value, const Json& arguments) {
    if (value.IsString()) {
        std::string text = textOf(value);
        for (const auto& argument : arguments.GetObject()) {
            const std::string placeholder = "{" + textOf(argument.name) + "}";
            // A text that is nothing but the placeholder takes the argument with its type: for a
            // size of 12, "{size}" becomes the number 12, but "w{size}" the text "w12".
            if (placeholder == value.GetString()) {
                return copy(argument.value);
            }
            replaceAll(text, placeholder,
                       argument.value.IsString() ? textOf(argument.value) : print(argument.value));
        }
        return {text.c_str(), _pool};
    }
    Json result = copy(value);
    if (result.IsArray()) {
        for (Json& element : result.GetArray()) {
            element = substituted(element, arguments);
        }
    } else if (result.IsObject()) {
        for (auto& entry : result.GetObject()) {
            entry.value = substituted(entry.value, arguments);
        }
    }
    return result;
}

// One step: the template that the node uses, filled with the node's arguments, under the rest of the node.
Json Expander::instantiate(Json node) {
    // "use" leaves the node here, or the overlay below would put it back and resolve would go
    // round again. A "use" of the template's own stays in the body for the next round.
    Json body = copy(_book.nodeTemplate(textOf(takeMember(node, "use"))));
    Json arguments = takeMember(body, "params");
    if (arguments.IsNull()) {
        arguments.SetObject();
    }
    requireObject(arguments);
    // "params" holds the defaults. A member of the node with a parameter's name replaces the
    // default and is taken out, so that it does not become a property too.
    for (auto& argument : arguments.GetObject()) {
        if (node.HasMember(argument.name)) {
            argument.value = takeMember(node, argument.name.GetString());
        }
    }
    Json result = styled(substituted(body, arguments), 0);
    overlay(result, node);
    return result;
}

// Applies the node's styles and templates, and collects their "with" objects from the outermost in.
Json Expander::resolve(const Json& node, std::vector<Json>& changes) {
    Json result = styled(node, 0);
    for (int depth = 0;; ++depth) {
        checkDepth(depth);
        // Taken before the template goes under the node, whose "with" would otherwise replace the
        // template's own.
        if (Json with = takeMember(result, "with"); !with.IsNull()) {
            requireObject(with);
            changes.push_back(std::move(with));
        }
        if (!result.HasMember("use")) {
            return result;
        }
        result = instantiate(std::move(result));
    }
}

void Expander::change(Json& node, const Json& changes, const std::string& path, int depth) {
    for (const auto& entry : changes.GetObject()) {
        Json* target = findNamed(node, entry.name);
        if (!target) {
            throw LayoutError(fmt::format("node {}: \"with\" names no node {}", path, print(entry.name)));
        }
        const std::string targetPath = path + "/" + textOf(entry.name);
        Json over = within("node " + targetPath, [&] { return styled(entry.value, 0); });
        // The target's children are expanded already and are not visited again, so new ones must
        // be expanded before they join them.
        expandChildren(over, targetPath, depth);
        overlay(*target, over);
    }
}

void Expander::expandInto(Json& siblings, const Json& node, const std::string& parentPath, int depth) {
    const std::string path = pathOf(node, parentPath, siblings.Size());
    const std::string where = "node " + path;
    if (const Json* each = member(node, "each")) {
        for (const Json& entry : within(where, [&] { return listOf(*each); })) {
            // Entries are laid over the node before it is resolved, so they can choose its style,
            // template or "when".
            Json one = copy(node);
            one.EraseMember("each");
            within(where, [&] { overlay(one, entry); });
            expandInto(siblings, one, parentPath, depth);
        }
        return;
    }
    std::vector<Json> changes;
    // Children are expanded outside `within`, or each ancestor would put its path in front of the
    // same complaint.
    Json result = within(where, [&] {
        checkDepth(depth);
        return resolve(node, changes);
    });
    // Only false and null drop the node; a missing "when" or another value keeps it. A dropped
    // node's children are not expanded.
    if (const Json* when = member(result, "when"); when && (when->IsFalse() || when->IsNull())) {
        return;
    }
    result.EraseMember("when");
    expandChildren(result, path, depth);
    // The innermost template's changes go first, so that those of the node that uses it have the
    // last word.
    std::ranges::reverse(changes);
    for (const Json& with : changes) {
        change(result, with, path, depth);
    }
    siblings.PushBack(result, _pool);
}

void Expander::expandChildren(Json& node, const std::string& path, int depth) {
    const Json written = takeMember(node, "children");
    if (written.IsNull()) {
        return;
    }
    Json children(rapidjson::kArrayType);
    for (const Json& child : within("node " + path, [&] { return listOf(written); })) {
        expandInto(children, child, path, depth + 1);
    }
    node.AddMember("children", children, _pool);
}

}  // namespace bake::layout
