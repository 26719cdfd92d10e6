// A particle is worked out from its number and its age whenever it is drawn. Nothing is stored or stepped,
// so an effect that is not drawn costs nothing.

#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

float mix(float from, float to, float share) {
    return from + (to - from) * share;
}

Color mix(Color from, Color to, float share) {
    const auto channel = [share](float a, float b) { return static_cast<std::uint8_t>(mix(a, b, share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

// The same seed gives the same values, and neighbouring seeds unrelated ones (SplitMix64).
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _state(seed) {}

    float roll(ParticleEffect::Range range) {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30U) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27U) * 0x94D049BB133111EB;
        // A float holds 24 bits exactly, so the share is at least 0 and stays below 1.
        return mix(range.from, range.to, static_cast<float>(bits >> 40U) * 0x1p-24f);
    }

private:
    std::uint64_t _state;
};

Vec2 direction(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

Vec2 distanceFlown(const ParticleEffect& effect, Vec2 velocity, float age) {
    constexpr float kLeastDrag = 0.01f;
    const Vec2 gravity{0, effect.gravityY};
    // The formula below divides by the drag, so next to none is treated as free fall.
    if (effect.drag < kLeastDrag) {
        return velocity * age + gravity * (age * age / 2);
    }
    // Velocity decays towards the one at which drag balances gravity. Without gravity, a speed of
    // 100 with a drag of 2 covers 43 units in the first second and never more than 50.
    const Vec2 terminal = gravity / effect.drag;
    return terminal * age + (velocity - terminal) * ((1 - std::exp(-effect.drag * age)) / effect.drag);
}

// The dice come by value with the same seed each frame, so a particle keeps its values as long as
// the rolls keep their order.
void drawParticle(Canvas& canvas, const DrawState& state, const ParticleEffect& effect, Dice dice,
                  float age) {
    const float life = dice.roll(effect.life);
    // A life of 0 ends here too, so the divisions by life below are never by 0.
    if (!(age < life)) {
        return;
    }
    const Vec2 birthplace{dice.roll(effect.x), dice.roll(effect.y)};
    const Vec2 heading = direction(dice.roll(effect.angle));
    const Vec2 position = birthplace + distanceFlown(effect, heading * dice.roll(effect.speed), age);
    const float startSize = dice.roll(effect.startSize);
    const float width = mix(startSize, effect.endSize ? dice.roll(*effect.endSize) : startSize, age / life);

    const Size size = effect.picture->size();
    const Vec2 xAxis = direction(-dice.roll(effect.spin) * age) * (width / size.width);
    // Both axes have the same length, so the picture keeps its proportions: 64 wide and drawn at
    // 16, it is scaled by 0.25.
    const DrawState placed{state.transform * Transform{xAxis, {-xAxis.y, xAxis.x}, position},
                           state.color * mix(effect.startColor, effect.endColor, age / life)};
    effect.picture->draw(canvas, {-size.center(), size}, placed, {.blend = effect.blend});
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file) : _effect(ParticleEffect::load(file)) {}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::restart() {
    _elapsed = 0;
    // The run is part of each particle's seed, so a restart rolls new values.
    ++_run;
}

bool ParticleSystem::isFinished() const {
    if (!_effect) {
        return true;
    }
    // Without a rate only the burst is born, at 0, so an endless duration does not keep the effect
    // going. At a rate of 10 for 3 seconds, with lives of 1 to 2, it ends at 5.
    const float lastBirth = _effect->rate > 0 ? _effect->duration : 0;
    return _elapsed >= lastBirth + std::max(_effect->life.from, _effect->life.to);
}

void ParticleSystem::update(float seconds) {
    if (_ambient && stage().isBeneathCover(*this)) {
        // Unseen beneath a page, they wait for it to go.
        return;
    }
    _elapsed += seconds;
    if (!isFinished()) {
        if (!_ambient) {
            noteWork();
        } else if (isShown()) {
            // Hidden, they fly on unseen and move nothing on screen.
            noteOrnament();
        }
    } else if (_removeWhenFinished) {
        // Comes last, so that no member is touched after the removal.
        removeFromParent();
    }
}

void ParticleSystem::draw(Canvas& canvas, const DrawState& state) {
    if (isFinished()) {
        return;
    }
    const ParticleEffect& effect = *_effect;
    const double emitting = std::min<double>(_elapsed, effect.duration);
    const std::int64_t born = effect.burst + static_cast<std::int64_t>(emitting * effect.rate);
    // With a burst of 5 and a rate of 10, 17 are born by 1.25 seconds. A max of 10 then leaves
    // numbers 7 to 16, and older ones vanish even if their life is not over.
    for (std::int64_t number = std::max<std::int64_t>(0, born - effect.max); number < born; ++number) {
        // Number 5, the first after a burst of 5, is born at 0.1 seconds. With a rate of 0 no
        // number gets past the burst, so nothing is divided by 0.
        const double birth =
            number < effect.burst ? 0 : static_cast<double>(number - effect.burst + 1) / effect.rate;
        const Dice dice((std::uint64_t{_run} << 32U) + number);
        // Rounding may put a birth just after _elapsed, and an age must not be negative.
        drawParticle(canvas, state, effect, dice, static_cast<float>(std::max(0.0, _elapsed - birth)));
    }
}

}  // namespace engine
