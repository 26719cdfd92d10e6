#pragma once

#include <optional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace quav {

class VorlSlotInfo;

/// The panel of a jackpot table: the pot, the round, and who has won how many matches in a row.
/// Its animations run on its own widgets and keep nothing of this object.
class JackpotPanel {
public:
    /// Drives a "jackpotPanel" of the layouts, whose place and scale are its home. It starts hidden.
    explicit JackpotPanel(engine::Widget* panel);

    void changeLanguage();
    /// Showing it brings it home.
    void show(bool visible);
    /// It goes to the middle of the screen, for the pot to be paid out.
    void takeCentreStage();

    /// Counts up from the old pot; an empty pot shows at once.
    void setPot(double from, double pot);
    /// Makes way for an amount that is shown in its place.
    void hidePot(float seconds);
    void setRound(int round);
    /// Null for nobody. A new holder starts without crowns.
    void setHolder(const VorlSlotInfo* seat);
    /// Lights that crown; 0 or less puts them all out.
    void setStreak(int streak);

    void animateBackground(bool running);
    /// Only while the background is animated.
    void hurryBackground(bool fast);

    /// In the world.
    engine::Vec2 point() const { return _panel->worldPosition(); }
    engine::Vec2 potPoint() const;
    engine::Vec2 crownPoint(int streak) const;

private:
    struct Holder {
        int slot;
        std::string avatar;

        bool operator==(const Holder&) const = default;
    };

    /// From one win to as many as there are crowns.
    engine::Widget* crown(int wins) const;
    void lightCrown(int wins);
    void showAvatar(const std::string& link);
    void cycleBackground(float secondsEach);
    void goHome();

    engine::Handle<engine::Widget> _panel;
    engine::Sprite* _background;
    engine::Widget* _crowns;
    engine::Handle<engine::ParticleSystem> _coins;
    engine::Vec2 _home;
    float _homeScale;
    std::optional<Holder> _holder;
};

/// Rays that turn slowly for ever.
engine::Action* turnGlow();

}  // namespace quav
