#pragma once

#include <map>
#include <memory>
#include <string>

#include "bake/layout/LayoutJson.h"

namespace bake::layout {

/// The named styles and templates that a layout may use. Cheap to copy, so that a layout can add its own.
class StyleBook {
public:
    /// Takes in the "styles" and "templates" of a file. A name may be defined only once.
    void add(std::shared_ptr<const rapidjson::Document> file);

    /// Both throw a LayoutError for an unknown name.
    const Json& style(const std::string& name) const;
    const Json& nodeTemplate(const std::string& name) const;

private:
    using Definitions = std::map<std::string, std::shared_ptr<const Json>>;

    Definitions _styles;
    Definitions _templates;
};

}  // namespace bake::layout
