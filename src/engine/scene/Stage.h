#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

/// Holds the running scene and changes from one scene to the next.
class Stage {
public:
    /// `frameSize` is the screen's size in pixels at start; only its ratio matters later.
    explicit Stage(Size frameSize);

    Size frameSize() const { return _frameSize; }
    /// The screen in design units.
    Size visibleSize() const { return _visibleSize; }
    /// The design is this high, and as wide as the screen's ratio makes it.
    void setDesignHeight(float height);

    /// Changes scene late in this frame. With a fade through black, the new scene enters at its start and
    /// the old one exits at its end.
    void showScene(Scene* scene, float fadeSeconds = 0);
    Scene* runningScene() const { return _running; }
    bool isChangingScene() const { return _next || _leaving; }

    /// Always on stage, above every scene and first in line for input: the host's own notices go here.
    Node& overlay() { return *_overlay; }

    /// Advances a fade and makes a requested change.
    void step(double seconds);
    /// Draws the running scene from its cover on, then the overlay.
    void render(Canvas& canvas);

    /// Looks again for what hides the whole screen in the running scene, a page that covers it, and so
    /// all that is drawn before it; there is none while one scene fades into the next.
    void findCover();
    /// Whether the node lies beneath the cover found last, so that none of it is seen.
    bool isBeneathCover(const Node& node) const;
    /// Whether a cover has come or gone since the last call: what it hid is seen again, or no longer.
    bool takeCoverChange() { return std::exchange(_coverChanged, false); }
    /// Takes everything off the stage.
    void clear();

private:
    // Tells which nodes that may hide the screen come on stage and go.
    friend class Node;

    static void retire(Handle<Scene>& scene);
    void addPossibleCover(Node& node);
    void dropPossibleCover(Node& node);
    void forgetCover();

    Size _frameSize;
    Size _visibleSize;
    Handle<Node> _overlay;
    Handle<Scene> _running;
    Handle<Scene> _leaving;
    Handle<Scene> _next;
    float _nextFadeSeconds = 0;
    double _fadeSeconds = 0;
    double _fadeElapsed = 0;
    /// The few nodes on stage, in any scene or the overlay, whose `hidesScreen` may be true; in no order.
    std::vector<Handle<Node>> _possibleCovers;
    /// From the running scene down to its cover; empty when there is none.
    std::vector<Handle<Node>> _wayToCover;
    bool _coverChanged = false;
};

Stage& stage();

}  // namespace engine
