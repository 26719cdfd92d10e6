/*
 * Sends each report to one replaceable handler, or else to a printer that remembers names for the
 * whole run.
 */
#include "engine/base/MissingAssets.h"

#include <cstdio>
#include <set>

namespace engine {
namespace {

std::function<void(const std::string&)> customHandler;

void warnOnce(const std::string& name) {
    static std::set<std::string> warned;
    if (warned.insert(name).second) {
        std::fprintf(stderr, "missing or broken asset: %s\n", name.c_str());
    }
}

}  // namespace

void reportMissingAsset(const std::string& name) {
    // A custom handler gets repeated names too; only the default filters them out.
    customHandler ? customHandler(name) : warnOnce(name);
}

void setMissingAssetHandler(std::function<void(const std::string&)> handler) {
    customHandler = std::move(handler);
}

}  // namespace engine
