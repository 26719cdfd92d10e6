/*
 * Turns steady progress into eased progress. applyEase answers both ends itself and hands the rest
 * to one curve, either directly or through `out` or `inOut`, which take the curve as a function
 * pointer. Nothing is kept between calls.
 */
#include "engine/action/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Curve = float (*)(float);

constexpr float kPi = std::numbers::pi_v<float>;

// Each curve is written as it eases in; `out` and `inOut` mirror it.

template <int Exponent>
float power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float exponential(float t) {
    // Starts at 2^-10, about 0.001, not at 0; applyEase covers the gap by answering the ends
    // itself.
    return std::exp2(10 * (t - 1));
}

float circle(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float back(float t) {
    constexpr float kOvershoot = 1.70158f;  // Ten per cent.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return exponential(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Parabolic hops, each twice as long as the one before, ending at the top of the fourth.
float bounce(float t) {
    constexpr float kWholeLength = 2.75f;
    const float time = t * kWholeLength;
    float start = 0;
    float length = 0.25f;
    // At t = 0.5, time is 1.375: the hops of 0.25 and 0.5 are passed, start is 0.75, and the
    // result is 0.625 * 0.375, about 0.23.
    for (; time > start + length; length *= 2) {
        start += length;
    }
    return (time - start) * (start + length - time);
}

float out(Curve in, float t) {
    return 1 - in(1 - t);
}

float inOut(Curve in, float t) {
    // The halves meet at 0.5 because in(1) is 1. Progress 0.25 and 0.75 both ask for in(0.5).
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float applyEase(Ease ease, float t) {
    // Also keeps progress outside 0..1 from the curves: circle would take the root of a negative
    // number.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::SineIn: return sine(t);
        case Ease::SineOut: return out(sine, t);
        case Ease::SineInOut: return inOut(sine, t);
        case Ease::CubicIn: return power<3>(t);
        case Ease::CubicOut: return out(power<3>, t);
        case Ease::QuarticInOut: return inOut(power<4>, t);
        case Ease::QuinticOut: return out(power<5>, t);
        case Ease::ExponentialOut: return out(exponential, t);
        case Ease::ExponentialInOut: return inOut(exponential, t);
        case Ease::CircleOut: return out(circle, t);
        case Ease::BackIn: return back(t);
        case Ease::BackOut: return out(back, t);
        case Ease::BackInOut: return inOut(back, t);
        case Ease::ElasticOut: return out(elastic, t);
        case Ease::BounceOut: return out(bounce, t);
    }
    return t;
}

}  // namespace engine
