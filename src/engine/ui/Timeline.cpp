/*
 * Plays the key-framed loops of layout nodes as an action. On start it gathers the nodes below its
 * target that have tracks, and each seek shows all their tracks at the given time. A track turns
 * that time into a phase of its own loop, so loops of different lengths run side by side. Nodes
 * added after the start are not played until the next one.
 */
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/action/Action.h"
#include "engine/action/Ease.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutPart.h"

namespace engine {
namespace {

float valueAt(const Track& track, double time) {
    // Needs two keys and a last time above 0, which show checks. With keys at 0, 1 and 3, time 5
    // has phase 2, halfway from the second key to the third.
    const auto phase = static_cast<float>(std::fmod(time, track.keys.back().time));
    // The last key is left out of the search and is the result when no other fits; starting at the
    // second leaves a previous key to step back to.
    const auto next = std::find_if(track.keys.begin() + 1, track.keys.end() - 1,
                                   [&](const Track::Key& key) { return key.time > phase; });
    const Track::Key& previous = *(next - 1);
    const float progress = (phase - previous.time) / (next->time - previous.time);
    return std::lerp(previous.value, next->value,
                     applyEase(track.linear ? Ease::Linear : Ease::SineInOut, progress));
}

class Timeline : public Action {
public:
    explicit Timeline(double seconds) : Action(seconds) {}

    void start(Playback& playback) override {
        _players.clear();
        collect(playback.target);
    }

    void seek(Playback&, double time) override {
        for (const Player& player : _players) {
            for (Track& track : player.part->tracks) {
                track.show(*player.node, time);
            }
        }
    }

    void finish(Playback& playback) override { seek(playback, duration()); }

private:
    struct Player {
        Handle<Node> node;
        // Points into the same object as node, so the two must be kept together.
        LayoutPart* part;
    };

    void collect(const Node& parent) {
        for (Node* child : parent.children()) {
            if (auto* part = dynamic_cast<LayoutPart*>(child); part && !part->tracks.empty()) {
                _players.push_back({child, part});
            }
            collect(*child);
        }
    }

    std::vector<Player> _players;
};

}  // namespace

void Track::show(Node& node, double time) {
    if (keys.size() < 2 || keys.back().time <= 0) {
        return;
    }
    const float value = valueAt(*this, time);
    switch (property) {
        // Moves by the change only, so that a position set by others is kept: at x 100 with offset
        // 5, a value of 8 gives 103. Several X tracks on a node therefore add up, while for
        // rotation, scale and opacity the last one wins.
        case Property::X: node.setPositionX(node.position().x + value - std::exchange(offset, value)); break;
        case Property::Y: node.setPositionY(node.position().y + value - std::exchange(offset, value)); break;
        case Property::Rotation: node.setRotation(value); break;
        case Property::Scale: node.setScale(value); break;
        case Property::Opacity: node.setOpacity(static_cast<int>(std::lround(value))); break;
    }
}

Action* timeline() {
    return create<Timeline>(std::numeric_limits<double>::infinity());
}

Action* timeline(float seconds) {
    return create<Timeline>(seconds);
}

}  // namespace engine
