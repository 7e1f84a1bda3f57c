// Rect: the overlap of two boxes, edges included.

#include <gtest/gtest.h>

#include "engine/core/types.h"

namespace {

using engine::Rect;

// Boxes meet only if their ranges overlap on both axes, and a shared edge value counts as overlap.
// A box starting at x 200 touches this one and a box starting at 200.01 does not; a box from y
// 79.99 with height 20 ends at 99.99, just short of 100.
TEST(RectTest, BoxesIntersectWhenTheyShareAnyPointEdgesIncluded) {
    // Against a fixed 100 x 50 box from (100, 100) to (200, 150).
    const Rect box{{100, 100}, {100, 50}};
    // A box of zero size follows the same rule, as a single point.
    const struct {
        const char* name;
        Rect other;
        bool meets;
    } cases[] = {
        {"the same box", box, true},
        {"overlapping a corner", {{180, 140}, {40, 40}}, true},
        {"inside it", {{120, 110}, {10, 10}}, true},
        {"around it", {{0, 0}, {400, 400}}, true},
        {"touching the right edge", {{200, 120}, {30, 10}}, true},
        {"touching the left edge", {{70, 120}, {30, 10}}, true},
        {"touching the top edge", {{150, 150}, {10, 30}}, true},
        {"touching the bottom edge", {{150, 80}, {10, 20}}, true},
        {"touching only a corner", {{200, 150}, {10, 10}}, true},
        {"a point box on the edge", {{200, 125}, {0, 0}}, true},
        {"just past the right edge", {{200.01f, 120}, {30, 10}}, false},
        {"just below the bottom edge", {{150, 79.99f}, {10, 20}}, false},
        {"beside it, overlapping in y only", {{300, 110}, {10, 10}}, false},
        {"above it, overlapping in x only", {{120, 300}, {10, 10}}, false},
        {"a point box just outside", {{200.01f, 125}, {0, 0}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(box.intersects(c.other), c.meets) << c.name;
        // The answer must not depend on which box is asked, so each case runs both ways.
        EXPECT_EQ(c.other.intersects(box), c.meets) << c.name << ", asked the other way";
    }
}

}  // namespace
