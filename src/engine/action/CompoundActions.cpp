#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/action/Actions.h"

namespace engine {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

double totalDuration(const ActionList& actions) {
    return std::accumulate(actions.begin(), actions.end(), 0.0,
                           [](double sum, Action* action) { return sum + action->duration(); });
}

double longestDuration(const ActionList& actions) {
    return std::accumulate(actions.begin(), actions.end(), 0.0,
                           [](double most, Action* action) { return std::max(most, action->duration()); });
}

bool anyCanWait(const ActionList& actions) {
    return std::ranges::any_of(actions, [](const Action* action) { return action->canWait(); });
}

// Plays its steps one after another, `stepCount` in all, going round the list as often as that takes.
// Time left over by one step goes to the next, so a long frame skips none.
class Sequence final : public Action {
public:
    Sequence(const ActionList& steps, double rounds)
        : Action(rounds > 0 ? totalDuration(steps) * rounds : 0),
          _steps(steps.begin(), steps.end()),
          _rounds(rounds),
          _round(totalDuration(steps)) {
        if (anyCanWait(steps)) {
            markCanWait();
        }
    }

    void start(Playback&) override {
        _stepsDone = 0;
        _stepStart = 0;
        _stepStarted = false;
    }

    void seek(Playback& playback, double time) override {
        while (!playback.stopped && hasStepsLeft()) {
            Action& step = *_steps[_stepsDone % _steps.size()];
            if (!std::exchange(_stepStarted, true)) {
                step.start(playback);
            }
            if (time + kTimeTolerance < _stepStart + step.duration()) {
                step.seek(playback, time - _stepStart);
                return;
            }
            step.finish(playback);
            _stepStart += step.duration();
            _stepStarted = false;
            ++_stepsDone;
        }
    }

    void finish(Playback& playback) override { seek(playback, kEndless); }

    Action* reversed() const override {
        ActionList steps;
        for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
            steps.push_back((*step)->reversed());
        }
        return create<Sequence>(steps, _rounds);
    }

protected:
    // As still as the step that plays at that time, up to its end; the next may start at once. Before the
    // first frame, the steps that take no time at the start are still to come.
    double stillAt(double time) const override {
        if (_round <= 0 || time + kTimeTolerance >= duration()) {
            return 0;
        }
        // The round a seek to that time is in: one whose last step ends within the tolerance is over. A
        // round with an endless step is the only one.
        double stepStart = std::isinf(_round) ? 0 : std::floor((time + kTimeTolerance) / _round) * _round;
        for (const Handle<Action>& step : _steps) {
            if (time + kTimeTolerance < stepStart + step->duration()) {
                return step->stillFor(time - stepStart);
            }
            if (time <= 0) {
                return 0;
            }
            stepStart += step->duration();
        }
        return 0;
    }

private:
    bool hasStepsLeft() const {
        return static_cast<double>(_stepsDone) < static_cast<double>(_steps.size()) * _rounds;
    }

    std::vector<Handle<Action>> _steps;
    double _rounds;
    /// The steps' duration, which an endless one's whole cannot give.
    double _round;
    std::size_t _stepsDone = 0;
    double _stepStart = 0;
    bool _stepStarted = false;
};

class Together final : public Action {
public:
    explicit Together(const ActionList& parts) : Action(longestDuration(parts)) {
        for (Action* action : parts) {
            _parts.push_back({action});
        }
        if (anyCanWait(parts)) {
            markCanWait();
        }
    }

    void start(Playback& playback) override {
        for (Part& part : _parts) {
            part.finished = false;
            part.action->start(playback);
        }
    }

    void seek(Playback& playback, double time) override {
        // The longest parts end only with the whole, so that easing can carry them past their goal and back.
        forUnfinished(playback, [&](Part& part) {
            const double length = part.action->duration();
            if (length < duration() && time + kTimeTolerance >= length) {
                finishPart(playback, part);
            } else {
                part.action->seek(playback, time);
            }
        });
    }

    void finish(Playback& playback) override {
        forUnfinished(playback, [&](Part& part) { finishPart(playback, part); });
    }

    Action* reversed() const override {
        ActionList parts;
        for (const Part& part : _parts) {
            parts.push_back(part.action->reversed());
        }
        return together(parts);
    }

protected:
    // Still while every part that plays is. Before the first frame, those that take no time are still to
    // come.
    double stillAt(double time) const override {
        double still = kEndless;
        for (const Part& part : _parts) {
            if (time + kTimeTolerance < part.action->duration()) {
                still = std::min(still, part.action->stillFor(time));
            } else if (time <= 0) {
                return 0;
            }
        }
        return std::isinf(still) ? 0 : still;
    }

private:
    struct Part {
        Handle<Action> action;
        bool finished = false;
    };

    template <class Visit>
    void forUnfinished(const Playback& playback, Visit visit) {
        for (Part& part : _parts) {
            if (!part.finished && !playback.stopped) {
                visit(part);
            }
        }
    }

    static void finishPart(Playback& playback, Part& part) {
        part.finished = true;
        part.action->finish(playback);
    }

    std::vector<Part> _parts;
};

class Eased final : public Action {
public:
    Eased(Ease ease, Action* inner) : Action(inner->duration()), _ease(ease), _inner(inner) {}

    void start(Playback& playback) override { _inner->start(playback); }
    void seek(Playback& playback, double time) override {
        if (duration() > 0) {
            _inner->seek(playback, applyEase(_ease, static_cast<float>(time / duration())) * duration());
        }
    }
    void finish(Playback& playback) override { _inner->finish(playback); }
    Action* reversed() const override { return eased(_ease, _inner->reversed()); }

private:
    Ease _ease;
    Handle<Action> _inner;
};

}  // namespace

Action* sequence(const ActionList& steps) {
    return create<Sequence>(steps, 1);
}

Action* together(const ActionList& parts) {
    return create<Together>(parts);
}

Action* repeat(int times, Action* action) {
    return create<Sequence>(ActionList{action}, times);
}

Action* forever(Action* action) {
    // A round that takes no time would never let the frame end.
    constexpr float kShortestRound = 0.001f;
    Action* round = action->duration() < kShortestRound ? together(action, delay(kShortestRound)) : action;
    return create<Sequence>(ActionList{round}, kEndless);
}

Action* eased(Ease ease, Action* action) {
    return create<Eased>(ease, action);
}

Action* after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

Action* ambient(Action* action) {
    action->markAmbient();
    return action;
}

}  // namespace engine
