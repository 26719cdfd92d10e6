/*
 * Collects shared styles and templates in a book, and compiles each layout by expanding it with
 * that book and handing the plain tree to compileTree.
 */
#include "bake/layout/LayoutCompiler.h"

#include "bake/layout/Expander.h"

namespace bake::layout {

void LayoutCompiler::addStyles(rapidjson::Document source) {
    for (const auto& section : objectOf(source)) {
        if (section.name != "styles" && section.name != "templates") {
            throw LayoutError("unknown section " + print(section.name));
        }
    }
    _book.add(std::make_shared<const rapidjson::Document>(std::move(source)));
}

engine::LayoutData LayoutCompiler::compile(rapidjson::Document source) const {
    requireObject(source);
    const auto file = std::make_shared<const rapidjson::Document>(std::move(source));
    // A copy, so that the layout's own definitions stay out of other layouts.
    StyleBook book = _book;
    book.add(file);
    Expander expander(book);
    return compileTree(expander.expand(*file), _exists);
}

}  // namespace bake::layout
