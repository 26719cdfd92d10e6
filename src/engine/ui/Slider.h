#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// `Released` also ends a press that was cancelled.
enum class SliderEvent { Pressed, Moved, Released };

/// A groove with a fill and a thumb that follow the finger. Not touchable, it is a progress bar.
class Slider : public ImageView {
public:
    struct Look {
        Picture fill;
        Picture thumb;
        /// Of the full fill, within the groove.
        Insets fillInset;
        /// The thumb stops this far from either end.
        float travelInset = 0;
    };

    Slider() { setTouchable(true); }

    int percent() const { return _percent; }
    /// Clamped to 0 and the maximum. Does not call the handler.
    void setPercent(int percent);
    /// 100 at first.
    void setMaxPercent(int maxPercent);
    /// The thumb's centre in the slider's own space.
    Vec2 thumbPosition() const;

    /// A press moves the thumb to the finger before it is reported.
    void onSlide(std::function<void(SliderEvent)> handler) { _slideHandler = std::move(handler); }
    void setLook(Look look) { _look = std::move(look); }

    Node* copyAlone() const override { return copyOf(*this); }
    void copyFrom(const Slider& other);

protected:
    void react(TouchPhase phase, const Touch& touch) override;
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    float travel() const { return size().width - 2 * _look.travelInset; }
    float fraction() const { return static_cast<float>(_percent) / static_cast<float>(_maxPercent); }
    void moveThumbTo(Vec2 world);
    void drawFill(Canvas& canvas, const DrawState& state) const;

    Look _look;
    int _percent = 0;
    int _maxPercent = 100;
    std::function<void(SliderEvent)> _slideHandler;
};

}  // namespace engine
