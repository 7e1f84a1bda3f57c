// Level 8, Caption Match, through the real app on the headless driver: the
// board at creation, the round start, the places and the captions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace caption_match_test {
namespace {

// Only Open_Level runs here, never Start, so the dump shows the board as creation leaves it. The
// wide row stands for 1280 x 720 scaled to a height of 768: 1280 * 768 / 720 is 1365.3, and the
// expected width is 1366.
TEST(CaptionMatchBuild, ParksFifteenCaptionsAndBuildsNoCircle) {
    struct Screen {
        int width, height;
        float scale_x;  // visible width / 1024 at the fixed height of 768
    };
    for (const Screen screen : {Screen{1024, 768, 1.0f}, Screen{1280, 720, 1366.0f / 1024}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        Caption_Match_Session fresh(screen.width, screen.height);
        fresh.Open_Level(8);
        for (int set = A; set <= C; ++set) {
            for (int n = 1; n <= 5; ++n) {
                SCOPED_TRACE("set " + std::to_string(set) + " caption " + std::to_string(n));
                const Image caption = fresh.Caption(set, n);
                // A missing node comes back as a default Image, so the test stops here rather than
                // compare its zeros.
                ASSERT_TRUE(caption.found);
                EXPECT_EQ(caption.image, "L8_text_0" + std::to_string(n) + ".png");
                // The park is scaled in x but not in y: 5000 on the first screen, about 6669.9 on
                // the wide one. Shown_Captions rebuilds the same x to tell parked captions from
                // shown ones.
                EXPECT_FLOAT_EQ(caption.x, 5000 * screen.scale_x);
                EXPECT_FLOAT_EQ(caption.y, 5000);
                EXPECT_FLOAT_EQ(caption.sx, screen.scale_x);
                EXPECT_FLOAT_EQ(caption.sy, 1);
                EXPECT_EQ(caption.z, 6);
                EXPECT_EQ(caption.opacity, 255);
            }
        }
        for (int k = A; k <= C; ++k) EXPECT_FALSE(fresh.Circle(k).found);
        const Value state = fresh.State();
        EXPECT_EQ(state["Play_State"].number(), 10);
        EXPECT_EQ(state["Round_Open"].number(), 0);
        for (const char* field : {"Circle_Pick", "Circle_Tapped", "Circle_Right"}) {
            for (const Value& v : state[field].array()) EXPECT_EQ(v.number(), 0) << field;
        }
        // The loop above passes on an empty array, so these sizes are checked on their own.
        // Circle_Right has two entries, one fewer than Circle_Pick.
        EXPECT_EQ(state["Circle_Pick"].size(), 3u);
        EXPECT_EQ(state["Circle_Right"].size(), 2u);
        EXPECT_EQ(fresh.Find("Start_Title").image, "L8_start.png");
    }
}

TEST_F(CaptionMatch, FirstRoundOneSecondAfterTheStartWithCirclesGrowingIn) {
    Start({{1, 2, 3, 4}});
    // One frame before the start and then the start itself: the pair pins the round to a single
    // frame.
    session.Run_To(1.0 - kFrame);
    EXPECT_FALSE(session.Circle(A).found);
    EXPECT_EQ(session.Int("Round_Open"), 0);

    session.Run_To(1.0);
    EXPECT_EQ(session.Int("Round_Open"), 1);
    for (int k = A; k <= C; ++k) {
        SCOPED_TRACE("circle " + std::to_string(k));
        const Image circle = session.Circle(k);
        ASSERT_TRUE(circle.found);
        // Each circle appears with picture 1 whatever was queued, here 2, 3 and 4; the picks stay
        // 0 until the pictures arrive.
        EXPECT_EQ(circle.image, "L8_circle_01.png");
        EXPECT_EQ(circle.sx, 0);
        EXPECT_EQ(circle.sy, 0);
        EXPECT_EQ(circle.z, 5);
        // Exact comparison works because the places are whole numbers stored as floats.
        EXPECT_EQ(circle.x, Expected_Spot(1, 1, k).x);
        EXPECT_EQ(circle.y, Expected_Spot(1, 1, k).y);
    }
    EXPECT_EQ(session.Ints("Circle_Pick"), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(session.Shown_Captions().empty());

    // The round start's timer grows them to the design scale, 1 on this screen.
    const Action_Start grow{1.0, Started_By::Timer};
    // Three circles on two axes make six movements, gathered into one list so that a single
    // Expect_Rows call covers them together.
    std::vector<Row> growth;
    for (int k = A; k <= C; ++k) {
        for (const Property axis : kBoth_Axes) {
            growth = Joined({growth, Move_Rows(Circle_Name(k), axis, grow, kGrow_In, 0, 1)});
        }
    }
    Expect_Rows(session, growth);
    // No Run_To precedes this, so it reads the state at the time where Expect_Rows leaves the
    // session; keep it after that call.
    EXPECT_EQ(session.Int("Play_State"), 1) << "input opens as A's picture arrives";
}

TEST_F(CaptionMatch, EachCircleTakesItsPictureAndCaptionInTurn) {
    Start({{2, 4, 1, 5}});
    struct Step {
        int circle;
        double at;
        int picture;
        int caption;  // the entry of the circle's own set
    };
    // The circles appear at 1.0 and take their pictures 0.5, 0.6 and 0.7 s later. A and B show the
    // caption with their picture's number, but C's picture 5 goes with caption 1.
    const Step steps[] = {{A, 1.5, 4, 4}, {B, 1.6, 1, 1}, {C, 1.7, 5, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE("circle " + std::to_string(step.circle));
        // The steps are ordered by time and lie 0.1 s apart, so stopping a frame early for one
        // step never asks the session to go back before the previous one.
        session.Run_To(step.at - kFrame);
        EXPECT_EQ(session.Circle(step.circle).image, "L8_circle_01.png");
        EXPECT_EQ(session.Int("Circle_Pick", step.circle), 0);
        EXPECT_EQ(session.Caption(step.circle, step.caption).x, 5000) << "parked until then";
        session.Run_To(step.at);
        const Image circle = session.Circle(step.circle);
        EXPECT_EQ(circle.image, "L8_circle_0" + std::to_string(step.picture) + ".png");
        EXPECT_EQ(session.Int("Circle_Pick", step.circle), step.picture);
        const Image caption = session.Caption(step.circle, step.caption);
        // Equal positions show that the caption has left its park for the circle of its own set.
        EXPECT_EQ(caption.at(), circle.at());
        EXPECT_EQ(caption.opacity, 255);
    }
    EXPECT_EQ(session.Shown_Captions().size(), 3u);
}

// Rounds lost at once, one after another, each with its arrangement.
TEST_F(CaptionMatch, PlacesFollowTheFreshLaunchSequenceAndTheArrangement) {
    // Each arrangement comes twice, in rounds whose places come from different draws.
    const int arrangements[] = {1, 2, 3, 3, 2, 1};
    // Where the odd circle lies in each arrangement.
    const int odd_place[] = {0, 3, 2, 1};
    for (const int v : arrangements) session.Queue_Round(v, 1, 2, 3);
    session.Start();
    // A round is lost 0.8 s in and the next starts 1 s after that, so the starts are 1.8 s apart:
    // 1.0, 2.8, 4.6 and so on.
    double round_start = 1.0;
    for (int r = 1; r <= 6; ++r) {
        const int v = arrangements[r - 1];
        SCOPED_TRACE("round " + std::to_string(r) + ", arrangement " + std::to_string(v));
        // By 0.75 s the last picture, due at 0.7, has arrived, and the losing tap at 0.8 has not
        // yet come.
        session.Run_To(round_start + 0.75);
        std::vector<engine::Rect> boxes;
        for (int k = A; k <= C; ++k) {
            const Image circle = session.Circle(k);
            EXPECT_EQ(circle.at(), Expected_Spot(r, v, k)) << "circle " << k;
            // The node's position is its centre, so half the size is taken off to get the corner
            // that the Rect starts from.
            boxes.push_back({{circle.x - circle.w / 2, circle.y - circle.h / 2}, {circle.w, circle.h}});
        }
        // odd_place is written out apart from Place_Of, so a wrong entry for C in that table would
        // fail here. In arrangement 2, for example, both give place 2.
        const engine::Vec2 odd = places_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(odd_place[v])];
        EXPECT_EQ(session.Circle(C).at(), odd);
        // The pictures keep circles in different places apart: no tap can
        // land on two of them.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                // A gap on one axis is enough. The comparisons are strict, so boxes that share an
                // edge do not count as apart.
                const bool apart = boxes[i].maxX() < boxes[j].minX() || boxes[j].maxX() < boxes[i].minX() ||
                                   boxes[i].maxY() < boxes[j].minY() || boxes[j].maxY() < boxes[i].minY();
                EXPECT_TRUE(apart) << "circles " << i + 1 << " and " << j + 1;
            }
        }
        Lose_At(round_start + 0.8);
        round_start += 1.8;
    }
}

TEST(CaptionMatchPlaces, AreFractionsOfTheVisibleAreaOnAWideScreen) {
    // 1280 x 720 shows 1366 x 768.
    const std::vector<Places> places = Fresh_Launch_Places(1, 1366, 768);
    // The expected places are computed before the round starts because Fresh_Launch_Places
    // restarts rand when it returns; the round then draws the same numbers.
    Caption_Match_Session wide(1280, 720);
    wide.Open_Level(8);
    wide.Queue_Round(1, 1, 1, 1);
    wide.Start();
    wide.Run_To(1.0);
    struct Bounds {
        int x_from, x_below, y_from, y_below;
    };
    // 0.3, 0.4, 0.6, 0.7 of 1366 and 0.5, 0.65, 0.25, 0.35 of 768, truncated.
    const Bounds bounds[] = {{}, {409, 546, 384, 499}, {819, 956, 384, 499}, {409, 956, 192, 268}};
    for (int k = A; k <= C; ++k) {
        SCOPED_TRACE("circle " + std::to_string(k));
        const Image circle = wide.Circle(k);
        // Arrangement 1 puts A, B and C on places 1, 2 and 3, so the circle's number is also the
        // place's index.
        EXPECT_EQ(circle.at(), places[0][static_cast<std::size_t>(k)]);
        const Bounds& b = bounds[k];
        // The upper bounds are exclusive: A's x is 409 plus a remainder of 0 to 136, so 545 is the
        // largest.
        EXPECT_GE(circle.x, b.x_from);
        EXPECT_LT(circle.x, b.x_below);
        EXPECT_GE(circle.y, b.y_from);
        EXPECT_LT(circle.y, b.y_below);
    }
    wide.Run_To(1.5);
    EXPECT_FLOAT_EQ(wide.Circle(A).sx, 1366.0f / 1024);
    EXPECT_FLOAT_EQ(wide.Circle(A).sy, 1);
    // A tapped circle pulses to 1.1 times the screen's scale on each axis, and back to it.
    const double tap = 1.6;
    wide.Tap_At(tap, wide.Circle(A).at());
    ASSERT_EQ(wide.Int("Circle_Tapped", A), 1);
    // The peak is 1.1 times the rest scale on each axis, about 1.467 in x and 1.1 in y.
    Expect_Rows(wide, Pulse_Of(A, {tap, Started_By::Touch}, {1366.0f / 1024, 1}));
}

// The caption each circle shows for its picture: A and B their own, C the
// swapped one; every circle's caption comes from its own set.
TEST_F(CaptionMatch, CaptionsOfEachPictureOnEachCircle) {
    struct Case {
        int a, b, c;
        int caption_on_c;
    };
    // C gets each of the five pictures once, and its caption number never equals the picture's.
    // The third row gives all circles picture 3, so only the set tells the captions of A and B
    // apart.
    const Case cases[] = {
        {2, 4, 1, 5}, {5, 1, 2, 3}, {3, 3, 3, 4}, {1, 2, 4, 2}, {4, 4, 5, 1},
    };
    for (const Case& c : cases) session.Queue_Round(1, c.a, c.b, c.c);
    session.Start();
    double round_start = 1.0;
    for (const Case& c : cases) {
        SCOPED_TRACE("pictures " + std::to_string(c.a) + ", " + std::to_string(c.b) + ", " + std::to_string(c.c));
        session.Run_To(round_start + 0.75);
        const int expected[] = {0, c.a, c.b, c.caption_on_c};
        const auto shown = session.Shown_Captions();
        // The loop indexes three entries, so a wrong count must end the test first. Shown_Captions
        // lists set by set, which makes entry k - 1 the caption of circle k.
        ASSERT_EQ(shown.size(), 3u);
        for (int k = A; k <= C; ++k) {
            const auto& caption = shown[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(caption.set, k);
            EXPECT_EQ(caption.n, expected[k]) << "circle " << k;
            EXPECT_EQ(caption.node.image, "L8_text_0" + std::to_string(expected[k]) + ".png");
            EXPECT_EQ(caption.node.at(), session.Circle(k).at());
            EXPECT_EQ(caption.node.opacity, 255);
        }
        Lose_At(round_start + 0.8);
        round_start += 1.8;
    }
}

}  // namespace
}  // namespace caption_match_test
