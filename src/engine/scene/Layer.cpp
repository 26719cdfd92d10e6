#include "engine/scene/Layer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    setSize(stage().visibleSize());
}

void ColorLayer::setFill(Color fill) {
    setTint(fill);
    setOpacity(fill.a);
}

void ColorLayer::draw(Canvas& canvas, const DrawState& state) {
    canvas.fill({{}, size()}, state);
}

}  // namespace engine
