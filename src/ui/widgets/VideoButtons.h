#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace quav {

/// The two buttons that pay for watching videos, of which one is shown: the plain video, or the gift that
/// opens the day's ladder. Handles the clicks of both.
class VideoButtons {
public:
    /// `gift` is a "giftButton" of the layouts, or has the same parts. Once the clock has gone back before
    /// the ladder's last answer, or on to another day, they ask the server for its state again, unless
    /// `othersAsk` says that other buttons that are handed the same answer ask instead.
    VideoButtons(engine::Widget* video, engine::Widget* gift, std::function<bool()> othersAsk = {});
    ~VideoButtons();
    VideoButtons(const VideoButtons&) = delete;
    VideoButtons& operator=(const VideoButtons&) = delete;

    /// With the ladder on, the gift is shown and wobbles while the clock is at or past that epoch second,
    /// time in the background counted too; never if it is negative.
    void setLadder(bool enabled, double availableAt);
    void changeLanguage();

private:
    /// Whether the answer still holds.
    bool followClock(double availableAt, double answeredAt);
    /// Its glows show only then.
    bool isStirring() const;
    void stillGift();
    void wobbleGift();

    engine::Handle<engine::Widget> _video;
    engine::Handle<engine::Widget> _gift;
    engine::Handle<engine::Widget> _box;
    std::vector<engine::Handle<engine::Widget>> _glows;
    engine::Vec2 _giftScale;
    std::function<bool()> _othersAsk;
};

}  // namespace quav
