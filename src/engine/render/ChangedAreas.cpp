// A pixel looks the same if the same quads cover it in the same order. So the two frames are lined up as two
// texts would be, and whatever is left over in either has changed.

#include "engine/render/ChangedAreas.h"

namespace engine {
namespace {

// Each box costs a walk through the frame's batches.
constexpr std::size_t kMaxAreas = 8;
// Boxes closer than this, in design units, are cheaper to draw as one.
constexpr float kNear = 16;
// How many quads ahead a match is looked for. Giving up only makes an area larger than it need be.
constexpr std::ptrdiff_t kLookAhead = 512;

struct Stroke {
    const Quad* quad;
    const BatchState* state;

    Scissor bounds() const { return intersection(boundsOf(*quad), state->scissor); }
    bool operator==(const Stroke& other) const { return *quad == *other.quad && *state == *other.state; }
};

std::vector<Stroke> strokesOf(const DrawList& list) {
    std::vector<Stroke> strokes;
    strokes.reserve(list.quads.size());
    for (const Batch& batch : list.batches) {
        for (const Quad& quad : list.quadsOf(batch)) {
            strokes.push_back({&quad, &batch.state});
        }
    }
    return strokes;
}

Scissor around(const Scissor& a, const Scissor& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

float surfaceOf(const Scissor& box) {
    return (box.right - box.left) * (box.top - box.bottom);
}

// The area that the box is to join: one nearby, or if there is no room for another, the one that grows
// least.
auto partnerFor(const Scissor& box, std::vector<Scissor>& areas) {
    const auto near =
        std::ranges::find_if(areas, [&](const Scissor& area) { return overlap(area, widened(box, kNear)); });
    if (near != areas.end() || areas.size() < kMaxAreas) {
        return near;
    }
    return std::ranges::min_element(
        areas, {}, [&](const Scissor& area) { return surfaceOf(around(area, box)) - surfaceOf(area); });
}

void include(Scissor box, std::vector<Scissor>& areas) {
    if (isEmpty(box)) {
        return;
    }
    for (auto partner = partnerFor(box, areas); partner != areas.end(); partner = partnerFor(box, areas)) {
        box = around(box, *partner);
        areas.erase(partner);
    }
    areas.push_back(box);
}

}  // namespace

std::vector<Scissor> changedAreas(const DrawList& before, const DrawList& after) {
    std::vector<Scissor> areas;
    const auto change = [&areas](const Stroke& stroke) { include(stroke.bounds(), areas); };
    const std::vector<Stroke> old = strokesOf(before);
    auto next = old.begin();
    for (const Stroke& stroke : strokesOf(after)) {
        const auto horizon = next + std::min(kLookAhead, old.end() - next);
        if (const auto match = std::find(next, horizon, stroke); match != horizon) {
            std::for_each(next, match, change);
            next = match + 1;
        } else {
            change(stroke);
        }
    }
    std::for_each(next, old.end(), change);
    return areas;
}

}  // namespace engine
