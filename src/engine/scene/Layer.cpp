/*
 * Gives layers the stage's visible size, read once when they are built, and lets a layer of one
 * colour fill itself and tell whether it covers the screen.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    setSize(stage().visibleSize());
}

void ColorLayer::setFill(Color fill) {
    // `setTint` keeps the old opacity, so the alpha has to be set separately.
    setTint(fill);
    setOpacity(fill.a);
}

void ColorLayer::draw(Canvas& canvas, const DrawState& state) {
    canvas.fill({{}, size()}, state);
}

bool ColorLayer::hidesScreen(const DrawState& state, const Rect& screen) const {
    const Transform& transform = state.transform;
    // `apply` gives the upright box around the layer, which for a tilted one reaches beyond its
    // real edges and would claim too much.
    const bool upright = transform.xAxis.y == 0 && transform.yAxis.x == 0;
    const Rect covered = transform.apply(Rect{{}, size()});
    return state.color.a == kOpaque && upright && covered.left() <= screen.left() &&
           covered.right() >= screen.right() && covered.bottom() <= screen.bottom() &&
           covered.top() >= screen.top();
}

}  // namespace engine
