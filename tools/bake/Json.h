#pragma once

#include <rapidjson/document.h>

#include "bake/Files.h"

namespace bake {

/// Reads a JSON source, in which comments and trailing commas are allowed. Throws, naming the line, on a
/// fault.
rapidjson::Document readJson(const Path& path);

}  // namespace bake
