/*
 * Works out a node's size and place from its parent's size less the margins, and remembers that
 * size so that `reapply` can repeat the work.
 */
#include "engine/ui/Pins.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

float Pin::resolve(float current, float start, float extent, float limit) {
    // A value that differs from the last result was set by code and wins until `forget` clears
    // `_last`.
    if (!_isSet || (_last && *_last != current)) {
        return current;
    }
    // Fraction 0.5 and offset -10 in an extent of 200 from 0 give 90.
    const float value = start + _fraction * extent + _offset;
    _last = limit > 0 ? std::min(value, limit) : value;
    return *_last;
}

void Pins::apply(Node& node, Size parentSize) {
    lastParentSize = parentSize;
    const Rect space = margins.inside(parentSize);
    node.setSize({width.resolve(node.size().width, 0, space.size.width, maxSize.width),
                  height.resolve(node.size().height, 0, space.size.height, maxSize.height)});
    node.setPosition({x.resolve(node.position().x, space.left(), space.size.width),
                      y.resolve(node.position().y, space.bottom(), space.size.height)});
}

void Pins::reapply(Node& node) {
    for (Pin* pin : {&x, &y, &width, &height}) {
        pin->forget();
    }
    apply(node, lastParentSize);
}

}  // namespace engine
