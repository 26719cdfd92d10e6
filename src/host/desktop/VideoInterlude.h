#pragma once

#include "common/TextId.h"
#include "ui/base/InterfacePopupBoard.h"

namespace quav {

/// What the desktop shows in place of a rewarded video: a tip on the rules and a count-down.
class VideoInterlude : public InterfacePopupBoard {
public:
    static constexpr const char* kName = "VideoInterlude";
    static constexpr int kSeconds = 5;

    /// Shows one above the game, with the next tip, unless one is there already. `onWatched` is not called
    /// if the player closes it early.
    static bool play(std::function<void()> onWatched);

    VideoInterlude(TextId tip, std::function<void()> onWatched);
    bool init() override;
    void close(bool immediate) override;

private:
    void showProgress(float progress);

    TextId _tip;
    std::function<void()> _onWatched;
};

}  // namespace quav
