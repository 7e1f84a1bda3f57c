// The level frame's moves over time: the start tap, pause and resume, the
// drawer's glides, time up and the results panel, each sampled at its
// landmarks and inside its run, on a 4:3 screen and on a wide one.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/director.h"
#include "node_view.h"
#include "support/eases.h"
#include "support/level_session.h"
#include "test_game.h"
#include "timeline.h"

namespace level_frame_tests {
namespace {

using test_support::Back_In_Out;
using test_support::Bounce_Out;
using test_support::Level_Session;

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

// Half-way and end of a linear move; inside the glides; quarters of the
// slide; the pop's four arcs (0.3 s is 18 frames).
const std::vector<double> kHalf_And_End_Of_Popup = {kPopup / 2, kPopup};
const std::vector<double> kInside_Glide = {0.1, 0.25, 0.4, kGlide};
const std::vector<double> kQuarters_Of_Slide = {0.25, 0.5, 0.75, kResults_Slide};
const std::vector<double> kInside_Pop = {4.0 / 60, 9.0 / 60, 15.0 / 60, 17.0 / 60, kPop};

// Frames of the clock: 60 ticks a second apart from the start tap, and time
// up in the frame after the last; the results 2.0 s later; the first star
// 1.0 s after them, the next steps 0.3 s apart.
constexpr std::uint64_t kLast_Tick = 60 * 60;
constexpr std::uint64_t kResults_After_Time_Up = 120;
constexpr std::uint64_t kFirst_Star_After_Results = 60;
constexpr std::uint64_t kPop_Step = 18;

class Frame_Timeline : public testing::TestWithParam<Screen> {
protected:
    Frame_Timeline() : session({.width = GetParam().width, .height = GetParam().height}) {}

    void SetUp() override {
        ASSERT_TRUE(session.driver().launch());
        // The visible height is always 768; the width follows the screen.
        sx = std::ceil(GetParam().width * 768.0 / GetParam().height) / 1024;
    }

    // Runs a new stand-in game as the scene; the event is its first frame.
    Event Run_Game(level_frame::Level_Params params = Test_Game::Params_Like_Level_4()) {
        game = Test_Game::Make(std::move(params));
        if (!game) throw std::runtime_error("the stand-in game did not build");
        auto scene = engine::Scene::create();
        scene->addChild(game);
        engine::Director::get().replaceScene(scene, 0.5f);
        session.step();
        if (session.Scene() != "Test_Game") throw std::runtime_error("the scene did not start");
        if (std::abs(session.probe().number("Scale_X") - sx) > 1e-6) throw std::runtime_error("unexpected Scale_X");
        return Event::Touch("the build", session.driver().frames());
    }
    // Through the fade to the start tap.
    Event Start(level_frame::Level_Params params = Test_Game::Params_Like_Level_4()) {
        Run_Game(std::move(params));
        session.wait(0.55);
        session.Start();
        return Event::Touch("the start tap", Frame_At(0));
    }
    // The frame at a time of the session's clock (0 = the start tap).
    std::uint64_t Frame_At(double time) {
        return session.driver().frames() - static_cast<std::uint64_t>(std::llround((session.Time() - time) * 60));
    }
    // A click on a menu item at a design point: its callback runs with the
    // touch-up.
    Event Click(const std::string& name, float x, float y) {
        session.Tap_Now(session.Design(x, y));
        return Event::Touch(name, session.driver().frames());
    }
    Event Click_Settings() { return Click("the settings button", 62, 584); }
    // Opens the drawer at `time` and clicks its pause item once it is out.
    Event Pause_At(double time, std::string name) {
        session.Run_To(time);
        Click_Settings();
        session.Run_To(time + 0.6);
        return Click(std::move(name), 62, 184);
    }
    // The resume button's touch-down; the test lets go of it later.
    Event Press_Resume() {
        session.Down(session.Design(512, 250));
        return Event::Touch("the resume tap", session.driver().frames());
    }
    void Release_Resume() { session.Up(session.Design(512, 250)); }

    // --- rows ---------------------------------------------------------------
    std::vector<Row> Pulse_Rows(const std::string& node) const {
        return {{node, Property::Scale_X, kPulse_Leg, kPulse_Peak * sx},
                {node, Property::Scale_Y, kPulse_Leg, kPulse_Peak * sy},
                {node, Property::Scale_X, 2 * kPulse_Leg, sx},
                {node, Property::Scale_Y, 2 * kPulse_Leg, sy}};
    }
    std::vector<Row> Popup_Fold_Rows(bool unfolding) const {
        std::vector<Row> rows = Move_Rows("Popup_Panel", Property::Scale_Y, kPopup, unfolding ? 0 : sy,
                                          unfolding ? sy : 0, Linear, kHalf_And_End_Of_Popup);
        rows.push_back({"Popup_Panel", Property::Scale_X, kPopup, sx});
        return rows;
    }
    static std::vector<Row> Popup_Fade_Rows(const std::string& node, bool fadingIn) {
        return Move_Rows(node, Property::Opacity, kPopup, fadingIn ? 0 : 255, fadingIn ? 255 : 0, Linear,
                         kHalf_And_End_Of_Popup);
    }
    std::vector<Row> Drawer_Glide_Rows(bool opening) const {
        std::vector<Row> rows;
        for (const Drawer_Item& item : kDrawer) {
            const double open = item.openY * sy, closed = kClosed_Y * sy;
            Append(rows, Move_Rows(item.name, Property::Y, kGlide, opening ? closed : open, opening ? open : closed,
                                   Linear, kInside_Glide));
            rows.push_back({item.name, Property::X, kGlide / 2, kDrawer_X * sx});
        }
        return rows;
    }
    // The pause popup: the board unfolds, its text and the resume button,
    // at its place and its resting size, fade in.
    std::vector<Row> Pause_Rows() const {
        std::vector<Row> rows = Popup_Fold_Rows(true);
        Append(rows, Popup_Fade_Rows("Pause_Text", true));
        Append(rows, Popup_Fade_Rows("Resume_Btn", true));
        for (double at : {kAt_Once, kPopup}) {
            Append(rows, {{"Resume_Btn", Property::X, at, 512 * sx},
                          {"Resume_Btn", Property::Y, at, 250 * sy},
                          {"Resume_Btn", Property::Scale_X, at, sx},
                          {"Resume_Btn", Property::Scale_Y, at, sy}});
        }
        return rows;
    }
    // A pop to the absolute scale 1.0 on both axes, whatever the screen.
    static std::vector<Row> Pop_Rows(const std::string& node) {
        std::vector<Row> rows = Move_Rows(node, Property::Scale_X, kPop, 0, 1, Bounce_Out, kInside_Pop);
        Append(rows, Move_Rows(node, Property::Scale_Y, kPop, 0, 1, Bounce_Out, kInside_Pop));
        return rows;
    }

    Level_Session session;
    engine::Ptr<Test_Game> game;
    double sx = 1;
    const double sy = 1;
};

TEST_P(Frame_Timeline, TheDrawerGlidesShutFromTheScenesFirstFrame) {
    const Event built = Run_Game();
    Expect_Timeline(session, {{built, Drawer_Glide_Rows(false)}});
}

TEST_P(Frame_Timeline, TheStartTapPulsesTheButtonFoldsThePopupAndFadesItsPictures) {
    const Event start = Start();
    std::vector<Row> rows = Pulse_Rows("Start_Btn");
    Append(rows, Popup_Fold_Rows(false));
    Append(rows, Popup_Fade_Rows("Start_Title", false));
    Append(rows, Popup_Fade_Rows("Start_Btn", false));
    Expect_Timeline(session, {{start, rows}});
}

TEST_P(Frame_Timeline, TheSettingsButtonGlidesTheItemsOutAndBack) {
    Start();
    session.Run_To(2.0);
    const Event opening = Click_Settings();
    Expect_Timeline(session, {{opening, Drawer_Glide_Rows(true)}});
    session.Run_To(3.0);
    const Event closing = Click_Settings();
    Expect_Timeline(session, {{closing, Drawer_Glide_Rows(false)}});
}

TEST_P(Frame_Timeline, PauseUnfoldsThePopupAndResumePulsesTheButtonAndFoldsIt) {
    Start();
    const Event pause = Pause_At(2.0, "the pause");
    Expect_Timeline(session, {{pause, Pause_Rows()}});

    session.Run_To(3.5);
    const Event resume = Press_Resume();
    std::vector<Row> rows = Pulse_Rows("Resume_Btn");
    Append(rows, Popup_Fold_Rows(false));
    Append(rows, Popup_Fade_Rows("Pause_Text", false));
    Append(rows, Popup_Fade_Rows("Resume_Btn", false));
    // Parked at once, off the board; the same touch closes the open drawer.
    Append(rows, {{"Resume_Btn", Property::X, kAt_Once, 50000 * sx}, {"Resume_Btn", Property::Y, kAt_Once, 50000 * sy}});
    Append(rows, Drawer_Glide_Rows(false));
    Expect_Timeline(session, {{resume, rows}});
    Release_Resume();

    // A second pause shows the resume button at its resting size again.
    const Event second = Pause_At(4.5, "the second pause");
    Expect_Timeline(session, {{second, Pause_Rows()}});
}

TEST_P(Frame_Timeline, TimeUpSoundsOnceAndUnfoldsThePopupWithItsPicture) {
    Start();
    const std::uint64_t lastTick = Frame_At(0) + kLast_Tick;
    while (session.driver().frames() < lastTick) session.step();
    const std::size_t sounds = session.Audio_Mark();
    session.step();
    EXPECT_EQ(session.Effects_Since(sounds), std::vector<std::string>{"Complete.mp3"});
    const Event timeUp = Event::Timer("time up", lastTick + 1);
    std::vector<Row> rows = Popup_Fold_Rows(true);
    Append(rows, Popup_Fade_Rows("Times_Up", true));
    Expect_Timeline(session, {{timeUp, rows}});
}

TEST_P(Frame_Timeline, TheResultsSlideInAndPopTheStarsAndTheButtons) {
    auto params = Test_Game::Params_Like_Level_4();
    params.Score_Step = 20;
    Start(params);
    game->scoreOnTouch = true;
    session.Run_To(1.5);
    // 18 right answers of 10 points earn the three stars.
    for (int i = 0; i < 18; ++i) session.driver().tap({300, 400});

    const std::uint64_t results = Frame_At(0) + kLast_Tick + 1 + kResults_After_Time_Up;
    const std::uint64_t firstStar = results + kFirst_Star_After_Results;
    const std::uint64_t buttons = firstStar + 3 * kPop_Step;

    // The backdrop, the panel and the labels keep the screen's scale; the
    // stars and the buttons pop to 1.0, which a wide screen tells apart.
    std::vector<Row> slide = Move_Rows("Complete_BG", Property::Opacity, kResults_Fade, 0, 255, Linear,
                                       {kResults_Fade / 2, kResults_Fade});
    for (const char* node : {"Complete_BG", "Complete_Panel", "Final_Score_Label", "Max_Score_Label"}) {
        Append(slide, {{node, Property::Scale_X, kResults_Slide, sx}, {node, Property::Scale_Y, kResults_Slide, sy}});
    }
    for (const Slide& s : kResults_Slides) {
        Append(slide, Move_Rows(s.name, Property::Y, kResults_Slide, s.parkedY * sy + s.unscaledLift, s.restY * sy,
                                Back_In_Out, kQuarters_Of_Slide));
        slide.push_back({s.name, Property::X, kResults_Slide, s.x * sx});
    }
    std::vector<Table> tables = {{Event::Timer("the results", results), slide}};
    for (int k = 1; k <= 3; ++k) {
        const std::string star = "Big_Star[" + std::to_string(k) + "]";
        tables.push_back({Event::Timer("star " + std::to_string(k), firstStar + kPop_Step * (k - 1)), Pop_Rows(star)});
    }
    std::vector<Row> pops = Pop_Rows("Complete_Home_Btn");
    Append(pops, Pop_Rows("Complete_Restart_Btn"));
    // At rest once every pop is over.
    for (const char* node : {"Big_Star[1]", "Big_Star[2]", "Big_Star[3]", "Complete_Home_Btn", "Complete_Restart_Btn"}) {
        Append(pops, {{node, Property::Scale_X, 1.0, 1}, {node, Property::Scale_Y, 1.0, 1}});
    }
    tables.push_back({Event::Timer("the buttons", buttons), pops});
    Expect_Timeline(session, tables);

    EXPECT_EQ(pictureOf(*session.probe().node("Final_Score_Label")), "180");
    EXPECT_EQ(pictureOf(*session.probe().node("Max_Score_Label")), "440");
}

INSTANTIATE_TEST_SUITE_P(Screens, Frame_Timeline, testing::Values(Screen{1024, 768}, Screen{1920, 1080}),
                         [](const testing::TestParamInfo<Screen>& screen) {
                             return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace
}  // namespace level_frame_tests
