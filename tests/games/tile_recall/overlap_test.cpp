// Level 1 with tile pictures wide enough that one touch lands in the boxes
// of two neighbouring tiles: every untapped tile whose box holds the touch is
// judged, in tile order, each with its pulse, its picture and its click.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "session.h"
#include "support/linked_resources.h"
#include "support/timeline.h"

namespace tile_recall_test {
namespace {

using namespace test_support::timeline;
using Strings = std::vector<std::string>;
using Tiles = std::set<int>;

// The game's resources, with the three tile pictures replaced by one of
// 280 x 110: a tile's box then reaches 100 units into its row neighbour's,
// and the rows stay apart.
std::string Wide_Tile(const std::string& name) {
    const bool tile = name == kBlue || name == kYellow || name == kWrong;
    return tile ? "mainscreen_play.png" : name;
}

// The folder of those resources, made once for the test program.
std::string Resources() {
    static const test_support::Linked_Resources resources(Wide_Tile);
    return resources.path();
}

// The touch in the boxes of tiles 1 and 2, and points in one tile's box only.
const engine::Vec2 k1_And_2{422, 528};
const engine::Vec2 kOnly_1{250, 528};
const engine::Vec2 kOnly_5{512, 348};
const engine::Vec2 kOnly_6{760, 348};
const engine::Vec2 kOnly_9{760, 170};

// Taps this far apart leave the lock and the pulse of the one before behind.
constexpr double kGap = 0.5;

struct Touch_Case {
    const char* what;
    int pattern;
    Tiles lit;                         // the pattern's tiles
    std::vector<engine::Vec2> before;  // taps judged before the touch, one tile each
    Tiles judged;                      // by the touch on tiles 1 and 2
    Strings sounds;                    // of the touch, in order
    int hits, misses, score;
};

TEST(TileRecallOverlap, OneTouchJudgesEveryUntappedTileInItInTileOrder) {
    const Touch_Case cases[] = {
        {"two right tiles at once", 1, {1, 2, 3}, {}, {1, 2}, {"Button.mp3", "Button.mp3"}, 2, 0, 0},
        // Tile 1's miss is counted first, so tile 2's hit ends a round with one miss.
        {"a wrong tile, then the third right one", 43, {2, 5, 9}, {kOnly_5, kOnly_9}, {1, 2},
         {"Button.mp3", "Button.mp3", "awesome.mp3"}, 3, 1, 15},
        // Tile 1's hit is counted first; tile 2's miss is the second one and ends the round.
        {"a right tile, then the second wrong one", 22, {1, 5, 9}, {kOnly_5, kOnly_6}, {1, 2},
         {"Button.mp3", "Button.mp3", "no_no_no.mp3"}, 2, 2, 0},
        {"a tile tapped before is left out", 1, {1, 2, 3}, {kOnly_1}, {2}, {"Button.mp3"}, 2, 0, 0},
    };
    for (const Touch_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tile_Recall_Session session(1024, 768, Resources());
        session.Open_Level(1);
        ASSERT_EQ(session.Node(Tile_Name(1))["w"].number(), 280) << "the wide tile picture";
        session.Patterns({c.pattern});
        session.Start();
        session.Run_To(kFirst_Lit);
        ASSERT_EQ(session.Tiles_With(kYellow), c.lit);
        double t = kFirst_Open + kFrame;
        for (const engine::Vec2 tap : c.before) {
            session.Tap_At(t, tap);
            t += kGap;
        }
        const std::size_t sounds = session.Audio_Mark();
        session.Down_At(t, k1_And_2);

        EXPECT_EQ(session.Effects_Since(sounds), c.sounds);
        EXPECT_EQ(session.Int("Tile_Hits"), c.hits);
        EXPECT_EQ(session.Int("Tile_Misses"), c.misses);
        EXPECT_EQ(session.Int("Score"), c.score);
        std::vector<Row> pulses;
        for (const int k : {1, 2}) {
            SCOPED_TRACE("tile " + std::to_string(k));
            EXPECT_EQ(session.Int("Tile_Tapped", k), 1);
            EXPECT_EQ(session.Int("Tile_Target", k), 2) << "evaluated";
            EXPECT_EQ(session.Node(Tile_Name(k))["image"].string(), c.lit.count(k) ? kYellow : kWrong);
            const double peak = c.judged.count(k) ? 0.9 : 1;
            pulses = Joined({pulses, Pulse_Rows(Tile_Name(k), {t, Started_By::Touch}, {0.2, 1, peak, 1})});
        }
        EXPECT_EQ(session.Int("Tile_Tapped", 3), 0) << "its box stops short of the touch";
        Expect_Rows(session, pulses);
    }
}

}  // namespace
}  // namespace tile_recall_test
