/*
 * Compares pairs of frames and checks the areas reported as changed between them. Frames are built
 * from plain boxes, and a change is a box that moved a little while keeping its place in the list.
 * The areas must cover both where a box was and where it is now, since the old place has to be
 * redrawn too.
 */
#include <random>

#include <gmock/gmock.h>

#include "engine/render/ChangedAreas.h"

namespace engine::testing {
namespace {

constexpr Scissor kScreen{0, 0, 960, 640};

Quad quadOver(const Scissor& box) {
    // The corners go bottom left, bottom right, top left, top right.
    return {Vertex{box.left, box.bottom}, Vertex{box.right, box.bottom}, Vertex{box.left, box.top},
            Vertex{box.right, box.top}};
}

// One batch of plain colour, in the order given.
DrawList frameOf(const std::vector<Scissor>& boxes) {
    DrawList list;
    list.width = kScreen.right;
    list.height = kScreen.top;
    for (const Scissor& box : boxes) {
        list.quads.push_back(quadOver(box));
    }
    BatchState plain;
    // The batch is clipped to the whole screen, so clipping does not hide any change on it.
    plain.scissor = kScreen;
    list.batches.push_back({.state = plain, .firstQuad = 0, .quadCount = static_cast<int>(boxes.size())});
    return list;
}

Scissor box(float left, float bottom, float side) {
    return {left, bottom, left + side, bottom + side};
}

// Moves the box by the same distance to the right and up.
Scissor moved(const Scissor& box, float by) {
    return {box.left + by, box.bottom + by, box.right + by, box.top + by};
}

bool contains(const Scissor& outer, const Scissor& inner) {
    // An inner box that sticks out would be cut by the intersection and no longer equal itself.
    return intersection(outer, inner) == inner;
}

TEST(ChangedAreas, KeepSmallChangesApartUnlessTheyAreCloseTogether) {
    // The backdrop is the same in both frames. If it counted as changed, one area would cover the
    // whole screen and the counts below would fail.
    const Scissor backdrop = kScreen;
    const struct {
        Scissor first;
        Scissor second;
        std::size_t areas;
    } cases[] = {
        {box(100, 100, 20), box(132, 100, 20), 2},  // 11 units apart
        {box(100, 100, 20), box(700, 500, 20), 2},
        {box(100, 100, 20), box(123, 100, 20), 1},  // 2 units apart
    };
    for (const auto& [first, second, areas] : cases) {
        const std::vector<Scissor> changed = changedAreas(
            frameOf({backdrop, first, second}), frameOf({backdrop, moved(first, 1), moved(second, 1)}));
        ASSERT_EQ(changed.size(), areas) << second.left;
        for (const Scissor& part : {first, second, moved(first, 1), moved(second, 1)}) {
            EXPECT_TRUE(
                std::ranges::any_of(changed, [&](const Scissor& area) { return contains(area, part); }));
        }
    }
}

TEST(ChangedAreas, ManyScatteredChangesStayFewAndCoverEveryOne) {
    // The fixed seed makes the run repeatable.
    std::mt19937 dice(1);
    const auto upTo = [&](float most) { return std::uniform_real_distribution<float>(0, most)(dice); };
    std::vector<Scissor> before{kScreen};
    for (int index = 0; index < 200; ++index) {
        before.push_back(box(upTo(940), upTo(620), upTo(20)));
    }
    std::vector<Scissor> after = before;
    std::vector<Scissor> changes;
    // Every third box from index 1 moves, 67 of the 200. Index 0 is the backdrop and stays. Both
    // places of each moved box are kept, to be looked for in the areas below.
    for (std::size_t index = 1; index < after.size(); index += 3) {
        after[index] = moved(after[index], upTo(8));
        changes.insert(changes.end(), {before[index], after[index]});
    }

    const std::vector<Scissor> areas = changedAreas(frameOf(before), frameOf(after));
    // Far fewer areas than changes, so nearby changes have to be merged; the checks after this
    // make sure that merging loses none.
    EXPECT_LE(areas.size(), 16U);
    for (const Scissor& change : changes) {
        EXPECT_TRUE(std::ranges::any_of(areas, [&](const Scissor& area) { return contains(area, change); }));
    }
    for (auto area = areas.begin(); area != areas.end(); ++area) {
        // Overlap is mutual, so comparing each area with those after it covers every pair.
        EXPECT_TRUE(
            std::none_of(area + 1, areas.end(), [&](const Scissor& other) { return overlap(*area, other); }));
    }
}

}  // namespace
}  // namespace engine::testing
