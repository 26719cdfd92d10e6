#pragma once

#include <vector>

namespace engine {

class Action;
class Node;

/// One looping change of a layout node.
struct Track {
    enum class Property { X, Y, Rotation, Scale, Opacity };
    struct Key {
        float time;
        float value;
    };

    Property property = Property::X;
    /// At rising times from 0; the last one ends the loop.
    std::vector<Key> keys;
    bool linear = false;
    /// For X and Y: how far the track has moved the node from its place.
    float offset = 0;

    void show(Node& node, double time);
};

/// Plays the loops of all the nodes under the one that runs it, until it is stopped.
Action* timeline();
/// The same for that long, and ends on what they show at exactly that time, whenever the last frame comes.
Action* timeline(float seconds);

}  // namespace engine
