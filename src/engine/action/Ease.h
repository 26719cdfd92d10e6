#pragma once

namespace engine {

enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    CubicIn,
    CubicOut,
    QuarticInOut,
    QuinticOut,
    ExponentialOut,
    ExponentialInOut,
    CircleOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticOut,  ///< With a period of 0.3.
    BounceOut,
};

/// Maps 0..1 onto the curve, which starts at 0, ends at 1 and may overshoot in between.
float applyEase(Ease ease, float progress);

}  // namespace engine
