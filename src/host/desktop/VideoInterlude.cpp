/*
 * Plays a tip with a count-down of kSeconds and calls onWatched only if it runs to its end. The
 * static play puts one popup on the overlay, and init fills its panel and starts the sequence that
 * moves the display, reports the end and closes. Closing early stops that sequence, and the report
 * with it.
 */
#include "host/desktop/VideoInterlude.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/Calendar.h"
#include "common/Text.h"
#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widgets.h"

namespace quav {
namespace {

using namespace engine::actions;

constexpr std::array kTips{TextId::TipMelds,  TextId::TipHighCards, TextId::TipTakes, TextId::TipNoMeld,
                           TextId::TipLayOff, TextId::TipPayForAll, TextId::TipAces,  TextId::TipUTron};
constexpr int kProgressSteps = 1000;

// In turn, from a start that differs between runs. A random draw would change the deals of a seeded game.
TextId nextTip() {
    // The clock is read only once, and later calls count up from there. With the 8 tips, a start
    // of 13 shows number 5, then 6, 7 and 0.
    static auto turn = static_cast<size_t>(GameUtils::getCurrentTime());
    return kTips.at(turn++ % kTips.size());
}

}  // namespace

bool VideoInterlude::play(std::function<void()> onWatched) {
    engine::Node& overlay = engine::stage().overlay();
    // Finds an open interlude by the name that the constructor sets. The new callback is then
    // dropped without being called.
    if (overlay.childByName(kName)) {
        return false;
    }
    engine::create<VideoInterlude>(nextTip(), std::move(onWatched))->attach(&overlay);
    return true;
}

VideoInterlude::VideoInterlude(TextId tip, std::function<void()> onWatched)
    : _tip(tip), _onWatched(std::move(onWatched)) {
    setName(kName);
    // A stray click is not to cost the reward.
    _closeOnTouchOutside = false;
}

bool VideoInterlude::init() {
    loadPanel("desktop/VideoInterlude.csb");
    _panel->find<engine::Text>("LabelTitle")->setText(text(TextId::InterludeTitle));
    _panel->find<engine::Text>("Tip")->setText(text(_tip));
    _panel->find<engine::Text>("Warning")->setText(text(TextId::InterludeCloseEarly));
    _panel->find<engine::Slider>("Progress")->setMaxPercent(kProgressSteps);
    _panel->find<engine::Button>("ButtonClose")->onClick([this] { close(false); });
    _panel->find("Stage")->run(engine::timeline());
    showProgress(0);

    run(sequence(tween(kSeconds, [this](Node&, float progress) { showProgress(progress); }), call([this] {
                     _onWatched();
                     close(false);
                 })));
    return InterfacePopupBoard::init();
}

void VideoInterlude::close(bool immediate) {
    // Stops the count-down before the board closes, so that it cannot reach its end and call
    // _onWatched while the closing is still under way.
    stopAllActions();
    InterfacePopupBoard::close(immediate);
}

void VideoInterlude::showProgress(float progress) {
    // Rounds up, so the count starts at 5, and at progress 0.5 the 2.5 seconds left show as 3. The
    // minimum of 1 keeps a 0 from appearing at the end.
    const int secondsLeft = std::max(1, static_cast<int>(std::ceil((1 - progress) * kSeconds)));
    _panel->find<engine::Text>("CountDown")->setText(text(TextId::InterludeCountDown, secondsLeft));
    _panel->find<engine::Slider>("Progress")->setPercent(static_cast<int>(progress * kProgressSteps));
}

}  // namespace quav
