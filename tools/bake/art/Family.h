#pragma once

#include <string>
#include <vector>

#include "bake/Files.h"

namespace bake {

/// The SVG text of one picture, and its name without folder or extension.
struct Variant {
    std::string name;
    std::string svg;
};

/// The pictures of one SVG file: itself or, when a JSON table of the same name lies beside it, the file
/// filled in as a Mustache template for each row. `tables` is the folder of the rows that families share.
std::vector<Variant> expandFamily(const Path& source, const Path& tables);

}  // namespace bake
