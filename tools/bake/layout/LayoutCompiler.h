#pragma once

#include "bake/layout/Schema.h"
#include "bake/layout/StyleBook.h"

namespace bake::layout {

/// Compiles layout sources (docs/layouts.md). What it refuses, it throws as a LayoutError that names the
/// node.
class LayoutCompiler {
public:
    explicit LayoutCompiler(AssetExists exists) : _exists(std::move(exists)) {}

    /// Makes a file's styles and templates known to every layout.
    void addStyles(rapidjson::Document source);

    engine::LayoutData compile(rapidjson::Document source) const;

private:
    AssetExists _exists;
    StyleBook _book;
};

}  // namespace bake::layout
