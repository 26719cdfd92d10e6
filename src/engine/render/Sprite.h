#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows one picture, anchored at its centre. A new picture gives the sprite its size; `setSize` then
/// stretches it, keeping the borders of a nine-slice picture as they are.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame* frame = nullptr);
    /// A frame's name, or else a picture file's.
    explicit Sprite(const std::string& picture);

    SpriteFrame* frame() const { return _frame; }
    /// Null leaves the sprite empty.
    void setFrame(SpriteFrame* frame);
    /// A missing picture is reported and leaves the sprite empty.
    void setPicture(const std::string& picture);
    void setTexture(Texture* texture);

    void setFlippedY(bool flipped) { _flippedY = flipped; }

    /// Takes on the other sprite's picture but not its size, for cloning.
    void copySpriteProperties(const Sprite& other);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    Handle<SpriteFrame> _frame;
    bool _flippedY = false;
};

/// An action for a Sprite: shows the pictures one after the other, and ends on the last.
Action* playFrames(float secondsEach, const std::vector<std::string>& pictures);

namespace actions {
using engine::playFrames;
}

}  // namespace engine
