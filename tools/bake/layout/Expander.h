#pragma once

#include <string>
#include <vector>

#include "bake/layout/LayoutJson.h"

namespace bake::layout {

class StyleBook;

/// Resolves "style", "use", "with", "when" and "each", leaving a tree of plain properties and "children".
class Expander {
public:
    explicit Expander(const StyleBook& book) : _book(book) {}

    /// The result lives as long as the expander.
    Json expand(const Json& top);

private:
    Json copy(const Json& value);
    void set(Json& object, const Json& key, const Json& value);
    void overlay(Json& base, const Json& over);
    Json styled(const Json& node, int depth);
    Json substituted(const Json& value, const Json& arguments);
    Json instantiate(Json node);
    Json resolve(const Json& node, std::vector<Json>& changes);
    void change(Json& node, const Json& changes, const std::string& path, int depth);
    void expandInto(Json& siblings, const Json& node, const std::string& parentPath, int depth);
    void expandChildren(Json& node, const std::string& path, int depth);

    const StyleBook& _book;
    Json::AllocatorType _pool;
};

}  // namespace bake::layout
