#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where a stencil node would draw. The stencil lies in this node's space but is no
/// child of it, and is itself never seen.
class ClippingNode : public Node {
public:
    /// Without a stencil nothing is clipped.
    explicit ClippingNode(Node* stencil = nullptr) : _stencil(stencil) {}

    /// The children show outside the stencil instead.
    void setInverted(bool inverted) { _rule.inverted = inverted; }
    /// Only where its pictures are more opaque than this (0 to 1) does the stencil count. Without a
    /// threshold, their whole rectangles do.
    void setAlphaThreshold(float threshold) { _rule.alphaThreshold = threshold; }

protected:
    void drawWithChildren(Canvas& canvas, const DrawState& state) override;
    bool reshapesChildren() const override { return true; }

private:
    Handle<Node> _stencil;
    MaskRule _rule;
};

}  // namespace engine
