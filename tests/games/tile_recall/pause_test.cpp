// Level 1, Tile Recall, across pause, resume and time up: the game's pending
// steps run on under the popup, input stays closed, and a resume lights a
// pattern that joins the unfinished round.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "session.h"

namespace tile_recall_test {
namespace {

using Strings = std::vector<std::string>;
using Tiles = std::set<int>;

// From the resume tap, or from a deciding tap: a pattern lights, input opens.
constexpr double kLit = 1.0;
constexpr double kOpen = 1.3;

class TileRecallPause : public ::testing::Test {
protected:
    void SetUp() override { session.Open_Level(1); }

    Tile_Recall_Session session;
};

TEST_F(TileRecallPause, PauseDuringTheShowKeepsTheStateAndBothPatternsCount) {
    session.Patterns({1, 84});  // {1, 2, 3}, then {7, 8, 9}
    session.Start();
    session.Pause_At(kFirst_Lit + 0.1);
    EXPECT_EQ(session.Tiles_With(kYellow), (Tiles{1, 2, 3}));

    session.Run_To(kFirst_Open);
    EXPECT_EQ(session.Tiles_With(kBlue).size(), 9u) << "the show ends under the popup";
    EXPECT_EQ(session.Int("Play_State"), 20) << "but input stays closed";
    session.Run_To(4);
    EXPECT_EQ(session.Tiles_With(kBlue).size(), 9u) << "nothing more until the resume";
    EXPECT_EQ(engine::queuedRandomCount(), 1u);

    // The resume tap lands on tile 8's box edge and is not judged.
    const double resume = session.Resume();
    EXPECT_EQ(session.Int("Play_State"), 0);
    EXPECT_EQ(session.Int("Tile_Tapped", 8), 0);
    session.Run_To(resume + kLit - kFrame);
    EXPECT_TRUE(session.Tiles_With(kYellow).empty());
    session.Run_To(resume + kLit);
    EXPECT_EQ(session.Tiles_With(kYellow), (Tiles{7, 8, 9}));
    EXPECT_EQ(session.Ints("Tile_Target"), (std::vector<int>{1, 1, 1, 0, 0, 0, 1, 1, 1})) << "added to the round";
    session.Run_To(resume + kOpen - kFrame);
    EXPECT_EQ(session.Int("Play_State"), 0);
    session.Run_To(resume + kOpen);
    EXPECT_EQ(session.Int("Play_State"), 1);

    // One from each pattern and one more: a clean round.
    const std::size_t sounds = session.Audio_Mark();
    session.Tap_Tiles(resume + kOpen + kFrame, {2, 8, 3});
    EXPECT_EQ(session.Int("Score"), 20);
    EXPECT_EQ(session.Effects_Since(sounds), (Strings{"Button.mp3", "Button.mp3", "Button.mp3", "awesome.mp3"}));
}

// A pause after a clean round, before the next pattern, and a resume before
// that pattern's show is over.
struct Resume_Case {
    const char* what;
    double resume;          // after the deciding tap
    bool second_pattern;    // the resume lights a pattern of its own
};

TEST(TileRecallResume, PatternAskedForBeforeTheResumeKeepsItsTime) {
    const Resume_Case cases[] = {
        {"while the next pattern is pending: no second one", 0.8, false},
        {"during its show: input opens, then the resume's pattern joins", 1.1, true},
    };
    for (const Resume_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tile_Recall_Session session;
        session.Open_Level(1);
        session.Patterns({1, 84, 50});  // {1, 2, 3}, {7, 8, 9}, {3, 4, 5}
        session.Start();
        double decided = kFirst_Open + kFrame;
        for (const int k : {1, 2, 3}) {
            if (k > 1) decided += kTap_Gap;
            session.Tap_At(decided, session.Tile(k));
        }
        session.Pause_From_Drawer();
        ASSERT_EQ(session.Int("Play_State"), 20);
        const auto Resume_At = [&session](double t) {
            session.Run_To(t - kFrame);
            return session.Resume();
        };
        double resume = 0;
        if (c.resume < kLit) resume = Resume_At(decided + c.resume);
        session.Run_To(decided + kLit);
        EXPECT_EQ(session.Tiles_With(kYellow), (Tiles{7, 8, 9}))
            << "lit on time, under the popup or after the resume";
        if (c.resume > kLit) resume = Resume_At(decided + c.resume);

        session.Run_To(decided + kOpen);
        EXPECT_EQ(session.Tiles_With(kBlue).size(), 9u);
        EXPECT_EQ(session.Int("Play_State"), 1) << "the show's end opens input after the resume";
        session.Run_To(resume + kLit);
        EXPECT_EQ(session.Tiles_With(kYellow), c.second_pattern ? (Tiles{3, 4, 5}) : Tiles{});
        EXPECT_EQ(session.Int("Play_State"), 1) << "a pattern lit mid-round leaves input open";
        EXPECT_EQ(session.Int("Tile_Target", 3), c.second_pattern ? 1 : 0);
        EXPECT_EQ(session.Int("Tile_Target", 7), 1);
        EXPECT_EQ(engine::queuedRandomCount(), c.second_pattern ? 0u : 1u);
        session.Run_To(resume + kOpen);
        EXPECT_EQ(session.Tiles_With(kBlue).size(), 9u);
        EXPECT_EQ(session.Int("Play_State"), 1);
    }
}

// A round carried over a resume, decided by one tap that evaluates two tiles:
// the tile lit anew by the resume's pattern and the tile just tapped.
struct Carry_Case {
    const char* what;
    std::vector<int> before;  // taps before the pause, pattern {1, 2, 3}
    int resumed;              // the pattern the resume lights
    int deciding;             // a wrong tap
    int score;
    Strings sounds;  // of the deciding tap
    const char* badge;
};

TEST(TileRecallCarryOver, OneTapDecidesTheRoundOnce) {
    const Carry_Case cases[] = {
        // Tile 4 lit anew is the third hit (+15); tile 7 would be the second miss.
        {"third hit, then second miss", {1, 2, 4}, 65, 7, 15, {"Button.mp3", "awesome.mp3"}, "Good.png"},
        // Tile 4 is the second miss; tile 7 lit anew would be the third hit.
        {"second miss, then third hit", {1, 2, 7}, 75, 4, 0, {"Button.mp3", "no_no_no.mp3"}, nullptr},
    };
    for (const Carry_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tile_Recall_Session session;
        session.Open_Level(1);
        session.Patterns({1, c.resumed, 84});
        session.Start();
        double t = kFirst_Open + kFrame;
        for (const int k : c.before) {
            session.Tap_At(t, session.Tile(k));
            t += kTap_Gap;
        }
        ASSERT_EQ(session.Int("Tile_Hits"), 2);
        ASSERT_EQ(session.Int("Tile_Misses"), 1);
        session.Pause_From_Drawer();
        const double resume = session.Resume();
        session.Run_To(resume + kOpen);
        ASSERT_EQ(session.Int("Play_State"), 1);
        EXPECT_EQ(session.Int("Tile_Tapped", c.before.back()), 1) << "the tapped tile stays tapped";
        EXPECT_EQ(session.Int("Tile_Target", c.before.back()), 1) << "and is a target again";

        const std::size_t sounds = session.Audio_Mark();
        const double decided = resume + kOpen + kFrame;
        session.Tap_At(decided, session.Tile(c.deciding));
        EXPECT_EQ(session.Int("Score"), c.score);
        EXPECT_EQ(session.Effects_Since(sounds), c.sounds);
        EXPECT_EQ(session.Int("Tile_Hits"), 3) << "both tiles are evaluated";
        EXPECT_EQ(session.Int("Tile_Misses"), 2);
        const Value badge = session.Node("Result_Badge");
        EXPECT_EQ(badge["visible"].boolean(), c.badge != nullptr);
        EXPECT_TRUE(session.Nodes_With("plus_20.png").empty());
        EXPECT_EQ(session.Nodes_With_Text("+15").size(), c.score == 15 ? 1u : 0u);
        EXPECT_FALSE(session.Node("Scroll_Sprite[1]")["visible"].boolean());

        // The next round comes as after any other.
        session.Run_To(decided + kLit);
        EXPECT_EQ(session.Tiles_With(kYellow), (Tiles{7, 8, 9}));
        EXPECT_EQ(session.Int("Tile_Hits"), 0);
        session.Run_To(decided + kOpen);
        EXPECT_EQ(session.Int("Play_State"), 1);
        EXPECT_EQ(session.Int("Score"), c.score);
    }
}

TEST_F(TileRecallPause, TimeUpJustAfterARoundShowsOneMorePatternAndJudgesNothing) {
    session.Patterns({1, 84, 50});
    session.Start();
    // The round stays open until the last second, then is won.
    const double decided = session.Tap_Tiles(59.4, {1, 2, 3});
    ASSERT_EQ(session.Int("Score"), 20);
    session.Run_To(60 + kFrame);
    EXPECT_EQ(session.Int("Play_State"), 20) << "time up";
    EXPECT_FALSE(session.Node("Result_Badge")["visible"].boolean());

    session.Run_To(decided + kLit);
    EXPECT_EQ(session.Tiles_With(kYellow), (Tiles{7, 8, 9})) << "lit under the time-up popup";
    session.Run_To(decided + kOpen);
    EXPECT_EQ(session.Tiles_With(kBlue).size(), 9u);
    EXPECT_EQ(session.Int("Play_State"), 20);

    const std::size_t sounds = session.Audio_Mark();
    session.Tap_Tiles(decided + kOpen + kFrame, {7, 8, 9});
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_EQ(session.Ints("Tile_Tapped"), std::vector<int>(9, 0));
    session.Run_To(66);
    EXPECT_EQ(engine::queuedRandomCount(), 1u) << "the chain stopped";
    EXPECT_EQ(session.Tiles_With(kBlue).size(), 9u);
    EXPECT_EQ(session.Int("Score"), 20);
    EXPECT_EQ(session.Node("Final_Score_Label")["text"].string(), "20");
    EXPECT_EQ(session.driver().store().getInteger("LEVEL_UNLOCK_2_KEY"), 1);
}

}  // namespace
}  // namespace tile_recall_test
