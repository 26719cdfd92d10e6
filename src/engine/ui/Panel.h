#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// A widget that holds others, over an optional colour and picture. It swallows nothing until made touchable.
class Panel : public ImageView {
public:
    /// kTransparent turns the background off.
    void setBackground(Color color) { _background = color; }
    /// Cuts the children, and their touch areas, off at the panel's edges.
    void setClipping(bool clipping) { _clipping = clipping; }

    Node* copyAlone() const override { return copyOf(*this); }
    void copyFrom(const Panel& other);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
    void drawWithChildren(Canvas& canvas, const DrawState& state) override;
    bool clipsChildren() const override { return _clipping; }

private:
    Color _background = kTransparent;
    bool _clipping = false;
};

}  // namespace engine
