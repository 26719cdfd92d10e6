#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// What a particle file says, in design units, seconds and degrees. docs/drawing.md has the format.
struct ParticleEffect {
    /// Each particle draws its own value from the range.
    struct Range {
        float from = 0;
        float to = 0;
    };

    /// Null, after reporting it, if the file or its picture is missing or broken.
    static std::unique_ptr<ParticleEffect> load(const std::string& file);

    Handle<SpriteFrame> picture;
    Blend blend = Blend::Normal;
    /// How many are shown at once at most, are born at the start, and are born each second for `duration`.
    int max = 100;
    int burst = 0;
    float rate = 0;
    float duration = std::numeric_limits<float>::infinity();
    Range life{1, 1};
    Range x;
    Range y;
    Range angle{0, kFullTurn};
    Range speed;
    float gravityY = 0;
    /// The share of its speed that a particle loses each second, as a rate of decay.
    float drag = 0;
    Range startSize{16, 16};
    /// Without one, a particle keeps its size.
    std::optional<Range> endSize;
    Range spin;
    Color startColor;
    Color endColor;
};

}  // namespace engine
