#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the screen. Its anchor, and so the centre of its scaling, is its bottom left corner.
class Layer : public Node {
public:
    Layer();
};

/// The root of what is on screen.
class Scene : public Layer {};

/// A layer filled with one colour. The colour's alpha is the layer's opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill = kTransparent) {
        setFill(fill);
        mayHideScreen();
    }

    void setFill(Color fill);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
    /// An opaque layer, upright over the whole screen.
    bool hidesScreen(const DrawState& state, const Rect& screen) const override;
};

}  // namespace engine
