#pragma once

namespace quav {

/// The game's singletons as a whole.
class Instance {
public:
    /// Destroys those that exist, each before the ones it may still call.
    static void destroyInstance();
};

}  // namespace quav
