// Level 8, Caption Match: taps on the circles, judged, locked and ignored.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fixture.h"

namespace caption_match_test {
namespace {

// A and B tapped, each a little off its centre: the second right tap wins.
TEST_F(CaptionMatch, TappingAThenBWinsTheRound) {
    // Each entry queues one round: the arrangement, then the pictures of A, B and C. Round 1 gives
    // A picture 2, B picture 5 and C picture 1; the second entry feeds the round that starts at
    // 3.5.
    Start({{3, 2, 5, 1}, {1, 1, 1, 1}});
    const std::size_t sounds = session.Audio_Mark();
    const engine::Vec2 first = Tap_Circle_At(2.0, A, {-20, 30});
    EXPECT_EQ(session.Effects_Since(sounds), Strings{"Button.mp3"});
    const Image sign_a = session.Find("Right_Sign[1]");
    ASSERT_TRUE(sign_a.found);
    EXPECT_EQ(sign_a.image, "L8_Right.png");
    // The sign stands at the touch point, not at the circle's centre; the tap's offset of (-20,
    // 30) is what tells the two apart.
    EXPECT_EQ(sign_a.at(), first);
    EXPECT_EQ(sign_a.z, 10);
    EXPECT_FLOAT_EQ(sign_a.sx, 1);
    // Circle_Tapped has a slot for each of A, B and C, Circle_Right just for A and B, the two that
    // make up a win.
    EXPECT_EQ(session.Ints("Circle_Tapped"), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(session.Ints("Circle_Right"), (std::vector<int>{1, 0}));
    EXPECT_EQ(session.Int("Round_Open"), 1);
    EXPECT_EQ(session.Int("Score"), 0);
    // The tap pulses A; its right sign stays fully visible while the round is open.
    const Action_Start pulse{2.0, Started_By::Touch};
    Expect_Rows(session, Joined({Pulse_Of(A, pulse), {{"Right_Sign[1]", Property::Opacity, pulse.After(2 * kPulse_Leg),
                                                        255, "A's right sign as the pulse ends"}}}));

    const engine::Vec2 second = Tap_Circle_At(2.5, B, {25, -10});
    // The mark is from before the first tap, so the list holds both clicks; the cheer follows the
    // click of the winning tap.
    EXPECT_EQ(session.Effects_Since(sounds), (Strings{"Button.mp3", "Button.mp3", "awesome.mp3"}));
    EXPECT_EQ(session.Find("Right_Sign[2]").at(), second);
    EXPECT_EQ(session.Int("Score"), 10);
    EXPECT_EQ(session.Find("Score_Label").text, "10");
    const Image badge = session.Find("Result_Badge");
    EXPECT_TRUE(badge.visible);
    EXPECT_EQ(badge.image, "Perfect.png");
    EXPECT_EQ(session.Int("Round_Open"), 0);
    // The win has already cleared the arrays, A's slot from the first tap included, well before
    // the next round starts.
    EXPECT_EQ(session.Ints("Circle_Tapped"), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(session.Ints("Circle_Right"), (std::vector<int>{0, 0}));
    EXPECT_EQ(session.Ints("Circle_Pick"), (std::vector<int>{0, 0, 0}));
    std::vector<Image> rewards = session.Images_With("plus_ten.png");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].x, second.x) << "the reward rises from the second touch point";

    // The winning touch fades the round out in 0.5 s: the circles, their
    // captions (pictures 2, 5 and 1, this one captioned 5 on C) and both
    // signs; then the captions go back to their park at full opacity and the
    // circles leave; the signs stay, transparent.
    Expect_Rows(session, Round_End_Fades({2.5, Started_By::Touch}, {Caption_Name(A, 2), Caption_Name(B, 5),
                                                                     Caption_Name(C, 5), "Right_Sign[1]",
                                                                     "Right_Sign[2]"}));
    // Fading does not park a caption: all three are still in place here and are gone one frame
    // after the 0.5 s fade ends.
    EXPECT_EQ(session.Shown_Captions().size(), 3u);
    session.Run_To(2.5 + 0.5 + kFrame);
    EXPECT_TRUE(session.Shown_Captions().empty());
    EXPECT_EQ(session.Caption(B, 5).opacity, 255);
    for (int k = A; k <= C; ++k) EXPECT_FALSE(session.Circle(k).found) << "circle " << k;
    EXPECT_EQ(session.Images_With("L8_Right.png").size(), 2u);
    for (const Image& sign : session.Images_With("L8_Right.png")) EXPECT_EQ(sign.opacity, 0);
    rewards = session.Images_With("plus_ten.png");
    // The reward rises by a tenth of the touch point's height: from y 400 it would end at 440.
    EXPECT_NEAR(rewards[0].y, second.y * 1.1, 1e-3);
    EXPECT_EQ(rewards[0].opacity, 0);

    // One frame before 3.5 the circles are still away and the badge is up; with the checks at 3.5
    // this pins the start to a single frame.
    session.Run_To(2.5 + 1.0 - kFrame);
    EXPECT_FALSE(session.Circle(A).found);
    EXPECT_TRUE(session.Find("Result_Badge").visible);
    session.Run_To(2.5 + 1.0);
    EXPECT_TRUE(session.Circle(A).found) << "the next round, 1.0 s after the win";
    EXPECT_EQ(session.Int("Round_Open"), 1);
    EXPECT_FALSE(session.Find("Result_Badge").visible) << "the round start hides the badge";
}

// A lost round: the odd circle tapped first, or after one of the others;
// with the music off it is silent.
TEST(CaptionMatchLost, TappingTheOddCircleLosesTheRound) {
    struct Case {
        const char* what;
        int first;  // 0: none
        bool music_off;
    };
    const Case cases[] = {
        {"C first", 0, false},
        {"A, then C", A, false},
        {"B, then C", B, false},
        {"A, then C, music off", A, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new session, since a lost round leaves its signs in the layer and they
        // would upset the next case's image counts.
        Caption_Match_Session fresh;
        fresh.Open_Level(8);
        // The music is switched off before the start tap, so these waits stay out of the round's
        // clock. The 0.55 s lets the drawer's items slide out before one of them is tapped.
        if (c.music_off) {
            fresh.driver().tap(fresh.Design(62, 584));
            fresh.driver().wait(0.55);
            fresh.driver().tap(fresh.Design(62, 384));
            fresh.driver().wait(0.1);
            ASSERT_EQ(fresh.State()["MUSIC"].number(), 0);
        }
        fresh.Queue_Round(2, 3, 4, 5);
        fresh.Start();
        double t = 2.0;
        if (c.first != 0) {
            fresh.Run_To(t - kFrame);
            fresh.Tap_At(t, fresh.Circle(c.first).at());
            // 0.3 s is longer than the 0.1 s lock that a judged tap sets, so the tap on C at 2.3
            // is delivered.
            t += 0.3;
        }
        // Marked after the optional first tap, so the list below holds the sounds of the tap on C
        // alone.
        const std::size_t sounds = fresh.Audio_Mark();
        fresh.Run_To(t - kFrame);
        const engine::Vec2 at{fresh.Circle(C).x + 15, fresh.Circle(C).y + 20};
        fresh.Tap_At(t, at);

        EXPECT_EQ(fresh.Effects_Since(sounds), c.music_off ? Strings{} : (Strings{"Button.mp3", "no_no_no.mp3"}));
        const Value state = fresh.State();
        EXPECT_EQ(state["Score"].number(), 0);
        EXPECT_EQ(state["Round_Open"].number(), 0);
        EXPECT_FALSE(fresh.Find("Result_Badge").visible);
        for (const char* field : {"Circle_Pick", "Circle_Tapped", "Circle_Right"}) {
            for (const Value& v : state[field].array()) EXPECT_EQ(v.number(), 0) << field;
        }
        EXPECT_EQ(fresh.Images_With("L8_Right.png").size(), c.first == 0 ? 0u : 1u);
        EXPECT_TRUE(fresh.Images_With("plus_ten.png").empty());
        std::vector<Image> wrong = fresh.Images_With("L8_Wrong.png");
        ASSERT_EQ(wrong.size(), 1u);
        EXPECT_EQ(wrong[0].x, at.x);
        EXPECT_EQ(wrong[0].z, 10);
        EXPECT_FLOAT_EQ(wrong[0].sx, 1);

        // The losing touch pulses C and fades the round out: the circles, the
        // captions (pictures 3, 4 and 5, this one captioned 1 on C) and the
        // right sign of a circle tapped before; the wrong sign rises fully
        // visible and turns transparent at the top.
        const Action_Start lost{t, Started_By::Touch};
        std::vector<std::string> fading{Caption_Name(A, 3), Caption_Name(B, 4), Caption_Name(C, 1)};
        if (c.first != 0) fading.push_back("Right_Sign[" + std::to_string(c.first) + "]");
        // The two opacity rows of the wrong sign are one frame apart, so a gradual fade like that
        // of the other nodes would fail the first.
        Expect_Rows(fresh, Joined({Round_End_Fades(lost, fading), Pulse_Of(C, lost),
                                   Move_Rows("L8_Wrong.png", Property::Y, lost, kSign_Rise, at.y, at.y * 1.1),
                                   {{"L8_Wrong.png", Property::X, lost.After(kSign_Rise / 2), at.x, "straight up"},
                                    {"L8_Wrong.png", Property::Opacity, lost.After(kSign_Rise - kFrame), 255,
                                     "visible up to the top"},
                                    {"L8_Wrong.png", Property::Opacity, lost.After(kSign_Rise), 0,
                                     "transparent at the top"}}}));
        fresh.Run_To(t + 1.0);
        EXPECT_TRUE(fresh.Circle(A).found) << "the next round, 1.0 s after the loss";
        EXPECT_EQ(fresh.Images_With("L8_Wrong.png").size(), 1u) << "the wrong sign stays in the layer";
        EXPECT_EQ(fresh.State()["Score"].number(), 0);
    }
}

// From the second round on input is open when the circles appear, so a
// circle can be tapped while it still shows the first picture and no caption.
TEST(CaptionMatchEarlyTap, CircleTappedBeforeItsPictureIsJudgedByItsLetter) {
    struct Case {
        int circle;
        bool loses;
    };
    for (const Case c : {Case{A, false}, Case{B, false}, Case{C, true}}) {
        SCOPED_TRACE("circle " + std::to_string(c.circle));
        Caption_Match_Session fresh;
        fresh.Open_Level(8);
        // Round 1 is there to be lost: the tap on C at 1.8 brings round 2 at 2.8. No circle of
        // round 2 is given picture 1, so L8_circle_01.png below has to be the picture shown before
        // its own arrives.
        fresh.Queue_Round(1, 1, 1, 1);
        fresh.Queue_Round(3, 2, 2, 2);
        fresh.Start();
        fresh.Run_To(1.8 - kFrame);
        fresh.Tap_At(1.8, fresh.Circle(C).at());
        // Round 2 at 2.8; its circles are a point wide in their first frame.
        fresh.Run_To(2.8 + kFrame);
        const Image circle = fresh.Circle(c.circle);
        EXPECT_EQ(circle.image, "L8_circle_01.png");
        fresh.Tap_At(2.8 + 2 * kFrame, circle.at());
        EXPECT_EQ(fresh.Int("Round_Open"), c.loses ? 0 : 1);
        EXPECT_EQ(fresh.Int("Circle_Tapped", c.circle), c.loses ? 0 : 1);
        EXPECT_EQ(fresh.Images_With("L8_Right.png").size(), c.loses ? 0u : 1u);
        // One wrong sign is left over from the loss of round 1; a tap on C in round 2 adds the
        // second.
        EXPECT_EQ(fresh.Images_With("L8_Wrong.png").size(), c.loses ? 2u : 1u);
    }
}

// In round 1 the circles are on the board before input opens at 1.5, and B keeps the first picture
// until shortly after. The second tap falls in that gap.
TEST_F(CaptionMatch, FirstRoundTakesTapsOnceInputOpensBeforeBAndCShowTheirPictures) {
    Start({{1, 3, 3, 3}});
    session.Run_To(1.5 - kFrame);
    const engine::Vec2 b = session.Circle(B).at();
    session.Tap_At(1.5, b);
    EXPECT_EQ(session.Int("Circle_Tapped", B), 0) << "input opens after the touches of its frame";
    // Two frames on is the earliest a second tap can come: the first has its touch-down at 1.5 and
    // its touch-up one frame later.
    session.Tap_At(1.5 + 2 * kFrame, b);
    EXPECT_EQ(session.Int("Circle_Tapped", B), 1);
    EXPECT_EQ(session.Circle(B).image, "L8_circle_01.png");
    session.Run_To(1.6);
    EXPECT_EQ(session.Circle(B).image, "L8_circle_03.png") << "its picture comes all the same";
}

TEST_F(CaptionMatch, SecondTapOnATappedCircleDoesNothing) {
    Start({{2, 1, 2, 3}});
    const engine::Vec2 at = Tap_Circle_At(2.0, A);
    // By 2.5 the first tap's lock is over, so the second tap is ignored because A is already
    // tapped and not because input is locked.
    session.Run_To(2.5);
    const std::size_t sounds = session.Audio_Mark();
    session.Tap_At(2.6, at);
    EXPECT_TRUE(session.Effects_Since(sounds).empty()) << "no click";
    EXPECT_FALSE(session.State()["touch_paused"].boolean()) << "no lock";
    EXPECT_EQ(session.Images_With("L8_Right.png").size(), 1u);
    EXPECT_EQ(session.Int("Round_Open"), 1);
    session.Run_To(2.75);
    EXPECT_FLOAT_EQ(session.Circle(A).sx, 1) << "no pulse";
}

// Times are counted in frames from the tap on A: 0.1 s is 6 frames, so the level is locked through
// frame 5 and open at frame 6. A tap during the lock is dropped, not delivered later.
TEST_F(CaptionMatch, JudgedTapLocksTheLevelForATenthOfASecond) {
    Start({{1, 1, 2, 3}});
    const std::size_t log = session.Log_Mark();
    const engine::Vec2 a = Tap_Circle_At(2.0, A);
    EXPECT_TRUE(session.State()["touch_paused"].boolean());
    // Neither the tap's own touch-up nor a tap on B reach the level.
    const engine::Vec2 b = session.Circle(B).at();
    session.Tap_At(2.0 + 3 * kFrame, b);
    // Touch_Pos keeps the point of the last touch that was delivered, so it still holds the tap on
    // A.
    EXPECT_EQ(session.State()["Touch_Pos"][0].number(), a.x);
    EXPECT_EQ(session.Int("Circle_Tapped", B), 0);
    EXPECT_TRUE(session.Log_Since(log).empty());
    session.Run_To(2.0 + 5 * kFrame);
    EXPECT_TRUE(session.State()["touch_paused"].boolean());
    session.Run_To(2.0 + 6 * kFrame);
    EXPECT_FALSE(session.State()["touch_paused"].boolean()) << "open again 0.1 s after the tap";
    session.Tap_At(2.0 + 7 * kFrame, {700, 600});
    EXPECT_EQ(session.Log_Since(log), Strings{"x==>700.000000,y==>600.000000"});
    // B is the second right circle, so this touch-down wins the round and sets a new lock from
    // frame 9 to frame 15. The touch is released after frame 17, when a touch-up gets through
    // again.
    session.Down_At(2.0 + 9 * kFrame, b);
    EXPECT_EQ(session.Int("Score"), 10);
    char line[64];
    std::snprintf(line, sizeof line, "x==>%f,y==>%f", b.x, b.y);
    session.Run_To(2.0 + 17 * kFrame);
    session.Up(b);
    EXPECT_EQ(session.Log_Since(log).back(), line) << "a touch held through the lock ends with its line";
}

// Touches that judge nothing leave the round as it was.
TEST_F(CaptionMatch, TouchesOffTheCirclesOrBetweenRoundsChangeNothing) {
    Start({{1, 1, 2, 3}, {2, 4, 5, 1}});
    // The cases share one session whose clock cannot go back, so their times have to ascend.
    struct Case {
        const char* what;
        double at;
        int circle;  // 0: the point below
        engine::Vec2 point;
    };
    // Round 1 is lost at 2.0; round 2 starts at 3.0.
    const Case cases[] = {
        {"beside A", 1.8, A, {60, 0}},
        {"above B", 1.85, B, {0, 60}},
        {"off the board", 1.9, 0, {200, 650}},
        {"on A just after the round was lost", 2.2, A, {}},
        {"on B as the circles leave", 2.55, B, {}},
        {"where round 2's circles come, before they do", 2.95, 0, {360, 440}},
    };
    // The places are read once, while round 1 is on the board, because later cases tap where its
    // circles stood after they have left.
    session.Run_To(1.8 - kFrame);
    std::vector<engine::Vec2> round_1;
    for (int k = A; k <= C; ++k) round_1.push_back(session.Circle(k).at());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The round is lost once, ahead of the first case later than 2.0; from then on the time is
        // past 2.0 and the condition stays false.
        if (c.at > 2.0 && session.Time() < 2.0) Lose_At(2.0);
        session.Run_To(c.at - kFrame);
        // Taken one frame before the touch, so that a difference in `after` can be put down to the
        // tap.
        const Value before = session.State();
        const std::size_t sounds = session.Audio_Mark();
        engine::Vec2 point = c.point;
        if (c.circle != 0) {
            const engine::Vec2 centre = round_1[static_cast<std::size_t>(c.circle - 1)];
            point = {centre.x + c.point.x, centre.y + c.point.y};
        }
        session.Tap_At(c.at, point);
        const Value after = session.State();
        EXPECT_TRUE(session.Effects_Since(sounds).empty());
        for (const char* field : {"Score", "Round_Open"}) {
            EXPECT_EQ(after[field].number(), before[field].number()) << field;
        }
        for (const char* field : {"Circle_Tapped", "Circle_Right", "Circle_Pick"}) {
            for (std::size_t i = 0; i < after[field].size(); ++i) {
                EXPECT_EQ(after[field][i].number(), before[field][i].number()) << field;
            }
        }
        EXPECT_FALSE(after["touch_paused"].boolean());
        EXPECT_EQ(session.Images_With("L8_Right.png").size(), 0u);
        // The one wrong sign after 2.0 is that of the deliberate loss.
        EXPECT_EQ(session.Images_With("L8_Wrong.png").size(), c.at > 2.0 ? 1u : 0u);
    }
}

}  // namespace
}  // namespace caption_match_test
