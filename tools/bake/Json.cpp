/*
 * Parses a JSON file into a document that holds its own copies of the strings, so the text read
 * here need not outlive the call.
 */
#include "bake/Json.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <rapidjson/error/en.h>

namespace bake {

rapidjson::Document readJson(const Path& path) {
    const std::string text = readFile(path);
    rapidjson::Document document;
    document.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(text.c_str());
    if (document.HasParseError()) {
        const auto line = 1 + std::ranges::count(text.substr(0, document.GetErrorOffset()), '\n');
        throw std::runtime_error(fmt::format("line {} of {}: {}", line, path.filename().string(),
                                             rapidjson::GetParseError_En(document.GetParseError())));
    }
    return document;
}

}  // namespace bake
