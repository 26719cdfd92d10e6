#pragma once

#include <rapidjson/fwd.h>

namespace quav {

/// The JSON types by name only, for headers. Reading them takes JsonHelper.h, building them JsonObject.h.
template <class Allocator>
using JsonValueOf = rapidjson::GenericValue<rapidjson::UTF8<char>, Allocator>;

using JsonValue = rapidjson::Value;
using JsonDocument = rapidjson::Document;

/// A document that frees each block on its own, for one that is kept and changed for a long time.
using PlainJsonDocument =
    rapidjson::GenericDocument<rapidjson::UTF8<char>, rapidjson::CrtAllocator, rapidjson::CrtAllocator>;

}  // namespace quav
