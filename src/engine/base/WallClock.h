#pragma once

#include <cstdint>

namespace engine {

/// The calendar's clock. Animations and timers do not read it: they count frame time.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual std::int64_t microsecondsSinceEpoch() const = 0;
};

class SystemClock final : public WallClock {
public:
    std::int64_t microsecondsSinceEpoch() const override;
};

WallClock& wallClock();

}  // namespace engine
