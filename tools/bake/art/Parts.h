#pragma once

#include <map>
#include <set>
#include <string>

namespace bake {

/// The gradients, filters and ornaments that any picture may refer to by id.
class Parts {
public:
    /// Takes each top-level element with an id, in or out of <defs>. Throws when the id is taken.
    void addFrom(const std::string& svg);

    /// The picture as plain, self-contained SVG: its shorthands spelled out, and the parts that it uses,
    /// and no others, copied in. Throws on a reference to nothing.
    std::string complete(const std::string& svg) const;

    /// Of an element and all inside it.
    struct Links {
        std::set<std::string> defined;
        std::set<std::string> used;
    };

private:
    struct Part {
        std::string xml;
        Links links;
    };

    std::map<std::string, Part> _parts;
};

}  // namespace bake
