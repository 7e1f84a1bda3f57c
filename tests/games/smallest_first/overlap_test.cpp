// Level 5 with circle pictures large enough that one touch lands in the
// boxes of several circles: each circle is tested and judged on its own, in
// order 1 to 4, against the numbers as the circles before it left them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "fixture.h"
#include "support/linked_resources.h"

namespace smallest_first_test {
namespace {

using Ints = std::vector<int>;

// The game's resources, with the three circle pictures replaced by one of
// 600 x 500, so that the boxes of the first round's circles overlap side by
// side and one above the other.
std::string Large_Circle(const std::string& name) {
    return name.rfind("L5_circle_", 0) == 0 ? "start_bg.png" : name;
}
constexpr float kHalf_Width = 300, kHalf_Height = 250;

// How far `at` lies inside the box of a circle at `spot` (negative: outside).
float Depth(engine::Vec2 at, engine::Vec2 spot) {
    return std::min(kHalf_Width - std::abs(at.x - spot.x), kHalf_Height - std::abs(at.y - spot.y));
}

// The point of the board (clear of the settings button and the clock panel)
// deepest inside the boxes of the circles `inside` and farthest outside
// those of the others.
engine::Vec2 Touch_In(const Round_Spots& spots, const std::set<int>& inside) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    engine::Vec2 best{};
    float best_margin = -kInfinity;
    for (float x = 150; x <= 900; x += 2) {
        for (float y = 40; y <= 700; y += 2) {
            float margin = kInfinity;
            for (int k = 1; k <= 4; ++k) {
                const float depth = Depth({x, y}, spots[static_cast<std::size_t>(k)]);
                margin = std::min(margin, inside.count(k) ? depth : -depth);
            }
            if (margin > best_margin) {
                best_margin = margin;
                best = {x, y};
            }
        }
    }
    EXPECT_GT(best_margin, 20) << "no clear point in just these boxes";
    return best;
}

// The numbers of circles 1 to 4, the touches made once they are in (each
// in the boxes of the circles listed), and what stands after the last.
struct Overlap_Case {
    const char* what;
    Ints numbers;
    std::vector<std::set<int>> touches;
    std::string images;  // circles 1 to 4: "b"lue, "g"reen or "r"ed
    Ints circle_number;
    Ints done;
    int score;
    Strings sounds;  // of the last touch
};

TEST(SmallestFirstOverlap, OneTouchJudgesEachCircleItIsInInOrderOneToFour) {
    const test_support::Linked_Resources resources(Large_Circle);
    const Overlap_Case cases[] = {
        {"1 and 2: 1 is wrong against 2, which is then right", {5, 3, 12, 9}, {{1, 2}}, "rgbb", {5, 100, 12, 9},
         {0, 1, 0, 0}, 0, Strings(2, "Button.mp3")},
        {"1 and 2: 2 is judged with 1 already done", {3, 5, 12, 9}, {{1, 2}}, "ggbb", {100, 100, 12, 9},
         {1, 1, 0, 0}, 0, Strings(2, "Button.mp3")},
        {"1 and 3, one above the other, both wrong", {9, 1, 5, 12}, {{1, 3}}, "rbrb", {9, 1, 5, 12}, {0, 0, 0, 0}, 0,
         Strings(2, "Button.mp3")},
        {"all four, descending: only 4 is right", {4, 3, 2, 1}, {{1, 2, 3, 4}}, "rrrg", {4, 3, 2, 100},
         {0, 0, 0, 1}, 0, Strings(4, "Button.mp3")},
        {"all four, ascending: the round is won in one touch", {1, 2, 3, 4}, {{1, 2, 3, 4}}, "gggg", {0, 0, 0, 0},
         {0, 0, 0, 0}, 20, {"Button.mp3", "Button.mp3", "Button.mp3", "Button.mp3", "awesome.mp3"}},
        // The round is read as open once, before the tests: circle 4 comes
        // after the win and is judged by its cleared number.
        {"won by circle 3, circle 4 is judged after the win", {2, 3, 4, 1}, {{4}, {1, 2, 3, 4}}, "gggr",
         {0, 0, 0, 0}, {0, 0, 0, 0}, 20, {"Button.mp3", "Button.mp3", "Button.mp3", "awesome.mp3", "Button.mp3"}},
    };
    for (const Overlap_Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Round_Spots spots = Fresh_Launch_Rounds(1, 1024, 768)[0];
        Smallest_First_Session session(1024, 768, resources.path());
        session.Open_Level(5);
        session.Start();
        session.Numbers(c.numbers);
        session.Run_To(kRound_1 + kNumbers_In);
        ASSERT_EQ(session.Circle_At(1).w, 600);
        std::size_t sounds = 0;
        for (const std::set<int>& inside : c.touches) {
            sounds = session.Audio_Mark();
            session.Tap_At(session.Time() + kTap_Gap, Touch_In(spots, inside));
        }
        const Value state = session.State();
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(session.Circle_At(k).image, Circle_Picture(c.images[static_cast<std::size_t>(k - 1)]))
                << "circle " << k;
        }
        EXPECT_EQ(test_support::Ints(state["Circle_Number"]), c.circle_number);
        EXPECT_EQ(test_support::Ints(state["Circle_Done"]), c.done);
        EXPECT_EQ(state["Score"].number(), c.score);
        EXPECT_EQ(state["Round_Open"].number(), c.score > 0 ? 0 : 1);
        EXPECT_EQ(session.Effects_Since(sounds), c.sounds) << "a click for each circle judged";
    }
}

}  // namespace
}  // namespace smallest_first_test
