// The level frame's moves over time: the start tap, pause and resume, the
// drawer's glides, time up and the results panel, each sampled at its
// landmarks and inside its run, on a 4:3 screen and on a wide one.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/director.h"
#include "node_view.h"
#include "support/eases.h"
#include "support/level_session.h"
#include "support/timeline.h"
#include "test_game.h"

namespace level_frame_tests {
namespace {

using namespace test_support::timeline;
using test_support::Back_In_Out;
using test_support::Bounce_Out;
using test_support::kFrame;
using test_support::Level_Session;
using test_support::Linear;

struct Screen {
    int width;
    int height;
};

// Menu items' open offsets; closed, all four sit under the settings button.
struct Drawer_Item {
    const char* name;
    double openY;
};
constexpr Drawer_Item kDrawer[] = {
    {"Drawer_Home_Btn", 100}, {"Drawer_Music_Btn", 0}, {"Drawer_Restart_Btn", -100}, {"Drawer_Pause_Btn", -200}};
constexpr double kDrawer_X = -450;
constexpr double kClosed_Y = 200;

// Where the results' sliding nodes are parked and where they come to rest,
// in design points; the labels are parked a further 768, not scaled, higher.
struct Slide {
    const char* name;
    double x, parkedY, restY, unscaledLift;
};
constexpr Slide kResults_Slides[] = {{"Complete_Panel", 512, 1118, 350, 0},
                                     {"Big_Star[1]", 377, 1182, 414, 0},
                                     {"Big_Star[2]", 514, 1195, 427, 0},
                                     {"Big_Star[3]", 652, 1183, 415, 0},
                                     {"Final_Score_Label", 585, 295, 295, 768},
                                     {"Max_Score_Label", 585, 255, 255, 768}};

// The times and sizes of the frame's moves.
constexpr double kPulse_Leg = 0.2;
constexpr double kPulse_Peak = 1.1;
constexpr double kPopup = 0.5;  // folds, unfolds and the popup's fades
constexpr double kGlide = 0.5;
constexpr double kResults_Fade = 1.0;
constexpr double kResults_Slide = 1.0;
constexpr double kPop = 0.3;

// Half-way and end of a linear move; inside the glides; the pop's four arcs
// (0.3 s is 18 frames).
const std::vector<double> kHalf_And_End_Of_Popup = {kPopup / 2, kPopup};
const std::vector<double> kInside_Glide = {0.1, 0.25, 0.4, kGlide};
const std::vector<double> kInside_Pop = {4.0 / 60, 9.0 / 60, 15.0 / 60, 17.0 / 60, kPop};

// Times from the start tap: the clock ticks 60 times a second apart and time
// up comes in the frame after the last; the results 2.0 s later; the first
// star 1.0 s after them, the next steps 0.3 s apart.
constexpr double kLast_Tick = 60;
constexpr double kTime_Up = kLast_Tick + kFrame;
constexpr double kResults_After_Time_Up = 2.0;
constexpr double kFirst_Star_After_Results = 1.0;
constexpr double kPop_Step = 0.3;

class Frame_Timeline : public testing::TestWithParam<Screen> {
protected:
    Frame_Timeline() : session({.width = GetParam().width, .height = GetParam().height}) {}

    void SetUp() override {
        ASSERT_TRUE(session.driver().launch());
        // The visible height is always 768; the width follows the screen.
        sx = std::ceil(GetParam().width * 768.0 / GetParam().height) / 1024;
    }

    // Runs a new stand-in game as the scene; its build starts the moves of
    // its first frame.
    Action_Start Run_Game(level_frame::Level_Params params = Test_Game::Params_Like_Level_4()) {
        game = Test_Game::Make(std::move(params));
        if (!game) throw std::runtime_error("the stand-in game did not build");
        auto scene = engine::Scene::create();
        scene->addChild(game);
        engine::Director::get().replaceScene(scene, 0.5f);
        session.step();
        if (session.Scene() != "Test_Game") throw std::runtime_error("the scene did not start");
        if (std::abs(session.probe().number("Scale_X") - sx) > 1e-6) throw std::runtime_error("unexpected Scale_X");
        return {session.Time(), Started_By::Touch};
    }
    // Through the fade to the start tap.
    Action_Start Start(level_frame::Level_Params params = Test_Game::Params_Like_Level_4()) {
        Run_Game(std::move(params));
        session.wait(0.55);
        session.Start();
        return {0, Started_By::Touch};
    }
    // A click on a menu item at a design point: its callback runs with the
    // touch-up.
    Action_Start Click(float x, float y) {
        session.Tap_Now(session.Design(x, y));
        return {session.Time(), Started_By::Touch};
    }
    Action_Start Click_Settings() { return Click(62, 584); }
    // Opens the drawer at `time` and clicks its pause item once it is out.
    Action_Start Pause_At(double time) {
        session.Run_To(time);
        Click_Settings();
        session.Run_To(time + 0.6);
        return Click(62, 184);
    }
    // The resume button's touch-down; the test lets go of it later.
    Action_Start Press_Resume() {
        session.Down(session.Design(512, 250));
        return {session.Time(), Started_By::Touch};
    }
    void Release_Resume() { session.Up(session.Design(512, 250)); }

    // --- rows ---------------------------------------------------------------
    // Up to 1.1 times the screen's scale and back to it.
    std::vector<Row> Button_Pulse_Rows(const std::string& node, Action_Start start) const {
        return Pulse_Rows(node, start, {kPulse_Leg, {sx, sy}, {kPulse_Peak * sx, kPulse_Peak * sy}, {sx, sy}});
    }
    std::vector<Row> Popup_Fold_Rows(Action_Start start, bool unfolding) const {
        std::vector<Row> rows = Move_Rows("Popup_Panel", Property::Scale_Y, start, kPopup, unfolding ? 0 : sy,
                                          unfolding ? sy : 0, Linear, kHalf_And_End_Of_Popup);
        rows.push_back({"Popup_Panel", Property::Scale_X, start.After(kPopup), sx});
        return rows;
    }
    static std::vector<Row> Popup_Fade_Rows(const std::string& node, Action_Start start, bool fadingIn) {
        return Move_Rows(node, Property::Opacity, start, kPopup, fadingIn ? 0 : 255, fadingIn ? 255 : 0, Linear,
                         kHalf_And_End_Of_Popup);
    }
    std::vector<Row> Drawer_Glide_Rows(Action_Start start, bool opening) const {
        std::vector<Row> rows;
        for (const Drawer_Item& item : kDrawer) {
            const double open = item.openY * sy, closed = kClosed_Y * sy;
            rows = Joined({rows, Move_Rows(item.name, Property::Y, start, kGlide, opening ? closed : open,
                                           opening ? open : closed, Linear, kInside_Glide)});
            rows.push_back({item.name, Property::X, start.After(kGlide / 2), kDrawer_X * sx});
        }
        return rows;
    }
    // The pause popup: the board unfolds, its text and the resume button,
    // at its place and its resting size, fade in.
    std::vector<Row> Pause_Rows(Action_Start start) const {
        std::vector<Row> rows = Joined({Popup_Fold_Rows(start, true), Popup_Fade_Rows("Pause_Text", start, true),
                                        Popup_Fade_Rows("Resume_Btn", start, true)});
        // In the pause's own frame already, and once the popup is up.
        for (const double at : {start.After(kFrame), start.After(kPopup)}) {
            rows = Joined({rows,
                           {{"Resume_Btn", Property::X, at, 512 * sx},
                            {"Resume_Btn", Property::Y, at, 250 * sy},
                            {"Resume_Btn", Property::Scale_X, at, sx},
                            {"Resume_Btn", Property::Scale_Y, at, sy}}});
        }
        return rows;
    }
    // A pop to the absolute scale 1.0 on both axes, whatever the screen.
    static std::vector<Row> Pop_Rows(const std::string& node, Action_Start start) {
        return Joined({Move_Rows(node, Property::Scale_X, start, kPop, 0, 1, Bounce_Out, kInside_Pop),
                       Move_Rows(node, Property::Scale_Y, start, kPop, 0, 1, Bounce_Out, kInside_Pop)});
    }

    Level_Session session;
    engine::Ptr<Test_Game> game;
    double sx = 1;
    const double sy = 1;
};

TEST_P(Frame_Timeline, TheDrawerGlidesShutFromTheScenesFirstFrame) {
    const Action_Start built = Run_Game();
    Expect_Rows(session, Drawer_Glide_Rows(built, false));
}

TEST_P(Frame_Timeline, TheStartTapPulsesTheButtonFoldsThePopupAndFadesItsPictures) {
    const Action_Start start = Start();
    Expect_Rows(session, Joined({Button_Pulse_Rows("Start_Btn", start), Popup_Fold_Rows(start, false),
                                 Popup_Fade_Rows("Start_Title", start, false),
                                 Popup_Fade_Rows("Start_Btn", start, false)}));
}

TEST_P(Frame_Timeline, TheSettingsButtonGlidesTheItemsOutAndBack) {
    Start();
    session.Run_To(2.0);
    const Action_Start opening = Click_Settings();
    Expect_Rows(session, Drawer_Glide_Rows(opening, true));
    session.Run_To(3.0);
    const Action_Start closing = Click_Settings();
    Expect_Rows(session, Drawer_Glide_Rows(closing, false));
}

TEST_P(Frame_Timeline, PauseUnfoldsThePopupAndResumePulsesTheButtonAndFoldsIt) {
    Start();
    const Action_Start pause = Pause_At(2.0);
    Expect_Rows(session, Pause_Rows(pause));

    session.Run_To(3.5);
    const Action_Start resume = Press_Resume();
    Expect_Rows(session, Joined({Button_Pulse_Rows("Resume_Btn", resume), Popup_Fold_Rows(resume, false),
                                 Popup_Fade_Rows("Pause_Text", resume, false),
                                 Popup_Fade_Rows("Resume_Btn", resume, false),
                                 // Parked at once, off the board; the same touch closes the open drawer.
                                 {{"Resume_Btn", Property::X, resume.time, 50000 * sx},
                                  {"Resume_Btn", Property::Y, resume.time, 50000 * sy}},
                                 Drawer_Glide_Rows(resume, false)}));
    Release_Resume();

    // A second pause shows the resume button at its resting size again.
    const Action_Start second = Pause_At(4.5);
    Expect_Rows(session, Pause_Rows(second));
}

TEST_P(Frame_Timeline, TimeUpSoundsOnceAndUnfoldsThePopupWithItsPicture) {
    Start();
    session.Run_To(kLast_Tick);
    const std::size_t sounds = session.Audio_Mark();
    session.step();
    EXPECT_EQ(session.Effects_Since(sounds), std::vector<std::string>{"Complete.mp3"});
    const Action_Start timeUp{kTime_Up, Started_By::Timer};
    Expect_Rows(session, Joined({Popup_Fold_Rows(timeUp, true), Popup_Fade_Rows("Times_Up", timeUp, true)}));
}

TEST_P(Frame_Timeline, TheResultsSlideInAndPopTheStarsAndTheButtons) {
    auto params = Test_Game::Params_Like_Level_4();
    params.Score_Step = 20;
    Start(params);
    game->scoreOnTouch = true;
    session.Run_To(1.5);
    // 18 right answers of 10 points earn the three stars.
    for (int i = 0; i < 18; ++i) session.driver().tap({300, 400});

    const Action_Start results{kTime_Up + kResults_After_Time_Up, Started_By::Timer};
    const double firstStar = results.time + kFirst_Star_After_Results;
    const Action_Start buttons{firstStar + 3 * kPop_Step, Started_By::Timer};

    // The backdrop, the panel and the labels keep the screen's scale; the
    // stars and the buttons pop to 1.0, which a wide screen tells apart.
    std::vector<Row> rows = Move_Rows("Complete_BG", Property::Opacity, results, kResults_Fade, 0, 255, Linear,
                                      {kResults_Fade / 2, kResults_Fade});
    for (const char* node : {"Complete_BG", "Complete_Panel", "Final_Score_Label", "Max_Score_Label"}) {
        rows = Joined({rows,
                       {{node, Property::Scale_X, results.After(kResults_Slide), sx},
                        {node, Property::Scale_Y, results.After(kResults_Slide), sy}}});
    }
    for (const Slide& s : kResults_Slides) {
        rows = Joined({rows, Move_Rows(s.name, Property::Y, results, kResults_Slide, s.parkedY * sy + s.unscaledLift,
                                       s.restY * sy, Back_In_Out)});
        rows.push_back({s.name, Property::X, results.After(kResults_Slide), s.x * sx});
    }
    for (int k = 1; k <= 3; ++k) {
        const Action_Start star{firstStar + kPop_Step * (k - 1), Started_By::Timer};
        rows = Joined({rows, Pop_Rows("Big_Star[" + std::to_string(k) + "]", star)});
    }
    rows = Joined({rows, Pop_Rows("Complete_Home_Btn", buttons), Pop_Rows("Complete_Restart_Btn", buttons)});
    // At rest once every pop is over.
    for (const char* node : {"Big_Star[1]", "Big_Star[2]", "Big_Star[3]", "Complete_Home_Btn", "Complete_Restart_Btn"}) {
        rows = Joined({rows,
                       {{node, Property::Scale_X, buttons.After(1.0), 1},
                        {node, Property::Scale_Y, buttons.After(1.0), 1}}});
    }
    Expect_Rows(session, rows);

    EXPECT_EQ(pictureOf(*session.probe().node("Final_Score_Label")), "180");
    EXPECT_EQ(pictureOf(*session.probe().node("Max_Score_Label")), "440");
}

INSTANTIATE_TEST_SUITE_P(Screens, Frame_Timeline, testing::Values(Screen{1024, 768}, Screen{1920, 1080}),
                         [](const testing::TestParamInfo<Screen>& screen) {
                             return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace
}  // namespace level_frame_tests
