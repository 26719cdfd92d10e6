/*
 * Draws the children through a mask formed by rendering the stencil node with this node's
 * transform, or unmasked if there is none.
 */
#include "engine/render/ClippingNode.h"

namespace engine {

void ClippingNode::drawWithChildren(Canvas& canvas, const DrawState& state) {
    const auto content = [&] { Node::drawWithChildren(canvas, state); };
    if (_stencil) {
        canvas.clipToMask(
            _rule,
            [&] {
                _stencil->render(canvas, {state.transform, kWhite});
            },
            content);
    } else {
        content();
    }
}

}  // namespace engine
