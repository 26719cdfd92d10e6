/*
 * Collects named styles and templates from parsed files and finds them again by name. Both kinds
 * take the same path through `add` but live in separate maps, so a style and a template may share
 * a name.
 */
#include "bake/layout/StyleBook.h"

#include <fmt/core.h>

namespace bake::layout {
namespace {

const Json& lookUp(const auto& definitions, const char* kind, const std::string& name) {
    const auto found = definitions.find(name);
    if (found == definitions.end()) {
        throw LayoutError(fmt::format("unknown {} \"{}\"", kind, name));
    }
    return *found->second;
}

}  // namespace

// An absent section is skipped. On a fault, the entries taken in before it stay in the book.
void StyleBook::add(std::shared_ptr<const rapidjson::Document> file) {
    for (const auto& [section, definitions] : {std::pair{"styles", &_styles}, {"templates", &_templates}}) {
        const Json* entries = member(*file, section);
        if (!entries) {
            continue;
        }
        for (const auto& entry : objectOf(*entries)) {
            const std::string name = textOf(entry.name);
            within(name, [&] { requireObject(entry.value); });
            // Builds a shared_ptr that points at the entry but shares ownership of the whole file.
            // The parsed document therefore lives as long as a book refers to one of its entries,
            // and copying a book copies pointers, not JSON.
            if (!definitions->try_emplace(name, file, &entry.value).second) {
                throw LayoutError(fmt::format("\"{}\" is already among the {}", name, section));
            }
        }
    }
}

const Json& StyleBook::style(const std::string& name) const {
    return lookUp(_styles, "style", name);
}

const Json& StyleBook::nodeTemplate(const std::string& name) const {
    return lookUp(_templates, "template", name);
}

}  // namespace bake::layout
