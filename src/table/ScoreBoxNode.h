#pragma once

#include "engine/scene/Node.h"
#include "rules/VorlResultType.h"

namespace engine {
class Widget;
}

namespace quav {

/// A seat's points: the user's running count during a match, and every seat's result at its end.
class ScoreBoxNode : public engine::Node {
public:
    bool init() override;

    void changeLanguage();
    int getScore() const { return _score; }
    void setScore(int score);
    /// Chooses the frame by the result and by the sign of `score`; the number stays as it was set.
    void show(bool visible, int score, VorlResultType type);
    /// The frame of the running count; the number stays as it was set.
    void showUserScore(bool visible, int score);
    engine::Size getSize() const;

private:
    enum class Frame { Negative, None, Positive, User };

    void showFrame(Frame frame);

    engine::Widget* _root = nullptr;
    int _score = 0;
};

}  // namespace quav
