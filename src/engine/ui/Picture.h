#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

/// How a picture fills a box of another shape.
enum class Fit {
    Stretch,  ///< A sliced frame keeps its corners.
    Contain,
    Cover,
    Height,   ///< Scaled to the box's height, then stretched sideways: for buttons and pills of any height.
    Corners,  ///< Only its two centre lines stretch: for picture files, which carry no slices.
};

/// A sprite frame or picture file that a widget draws as part of itself.
class Picture {
public:
    const std::string& frame() const { return _name; }
    /// The empty name shows nothing.
    void setFrame(const std::string& frame);
    Size naturalSize() const;

    void draw(Canvas& canvas, const DrawState& state, const Rect& box, Fit fit = Fit::Stretch) const;
    /// At its natural size.
    void drawAt(Canvas& canvas, const DrawState& state, Vec2 center) const;

private:
    std::string _name;
    Handle<SpriteFrame> _frame;
};

}  // namespace engine
