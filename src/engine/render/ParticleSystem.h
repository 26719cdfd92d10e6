#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

struct ParticleEffect;

/// Plays a particle effect around its origin, from the moment it enters the stage. The particles move with
/// the node, and take nothing from the shared random engine.
class ParticleSystem : public Node {
public:
    /// A missing or broken file is reported, and shows nothing.
    explicit ParticleSystem(const std::string& file);
    ~ParticleSystem() override;

    void restart();
    /// The effect has an end, and its last particle has died.
    bool isFinished() const;
    void setRemoveWhenFinished(bool remove) { _removeWhenFinished = remove; }
    /// An ornament, like an ambient action: while its particles fly it does not keep the host drawing at the
    /// full rate.
    void setAmbient(bool ambient) { _ambient = ambient; }

    void update(float seconds) override;

protected:
    void onEnter() override { scheduleUpdate(); }
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    std::unique_ptr<const ParticleEffect> _effect;
    double _elapsed = 0;
    std::uint32_t _run = 0;
    bool _removeWhenFinished = false;
    bool _ambient = false;
};

}  // namespace engine
