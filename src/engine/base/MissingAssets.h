#pragma once

#include <functional>
#include <string>

namespace engine {

/// Says that an asset, or a named part of one, is missing or broken. The caller carries on without it.
void reportMissingAsset(const std::string& name);

/// Replaces the default reaction, which is one line on standard error for each name. Null restores it.
void setMissingAssetHandler(std::function<void(const std::string& name)> handler);

}  // namespace engine
