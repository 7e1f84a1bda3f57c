// Every level, entered from the level select, shows the frame's nodes at
// their places and in their first states; the game's nodes come in at the
// level's build point; levels 5 and 7 send their host command on every build.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/ad_unit.h"
#include "engine/core/label.h"
#include "engine/core/menu.h"
#include "node_view.h"
#include "support/level_session.h"
#include "test_game.h"

namespace level_frame_tests {
namespace {

using test_support::Field_Probe;
using test_support::Level_Session;

// One expected node. The table fills rows by position, so the order of these members is part of
// the table's format; inserting one in the middle shifts the values after it. The name is the key
// the probe looks the node up by, and the two scales come last.
struct Node_Row {
    std::string name;
    std::string picture;  // file, label text or menu item's normal picture
    float x, y;           // in the parent (menu items: offset from the menu)
    int z;                // in the layer (menu items: their menu's)
    bool visible;
    int opacity;
    float sx, sy;
};

std::string startPicture(int level) { return "L" + std::to_string(level) + "_start.png"; }
// Level 3 gives "330", level 4 gives "440" and the other levels fall through to "220". Tests
// compare label text, so these are strings, not numbers.
std::string maxLabel(int level) { return level == 3 ? "330" : level == 4 ? "440" : "220"; }

// The frame's nodes of level n on a 1024x768 screen, half a second after the
// scene started (the drawer has closed).
std::vector<Node_Row> frameTable(int level) {
    // Nodes are kept out of sight in different ways, and the rows pin which one applies: visible
    // false (Star_Icon, Result_Badge), opacity 0 with visible true (Times_Up, Pause_Text,
    // Complete_BG), scale 0 (Big_Star and the results buttons), or a place off the screen.
    // Complete_Panel at y 1118 is its later place, 350, plus the screen height 768. The four
    // drawer items share the settings button's place because the drawer is shut.
    std::vector<Node_Row> rows = {
        {"Play_Bg", "Play_bg.png", 512, 384, 0, true, 255, 1, 1},
        {"Play_Rect_1", "Rectangle_01.png", 512, 344, 0, true, 255, 1, 1},
        {"Time_Frame", "Rectangle_03.png", 512, 344, 0, true, 255, 1, 1},
        {"Play_Rect_4", "Rectangle_04.png", 512, 344, 0, true, 255, 1, 1},
        {"Time_Panel", "time_pnl.png", 950, 384, 0, true, 255, 1, 1},
        {"Time_Label", "01:00", 950, 545, 5, true, 255, 1, 1},
        {"Score_Label", "0", 950, 435, 5, true, 255, 1, 1},
        {"Star_Icon[1]", "star_small.png", 919, 244, 5, false, 255, 1, 1},
        {"Star_Icon[2]", "star_small.png", 919, 309, 5, false, 255, 1, 1},
        {"Star_Icon[3]", "star_small.png", 919, 350, 5, false, 255, 1, 1},
        {"Scroll_Line[1]", "Scroll_line.png", 964, 245, 5, true, 255, 1, 1},
        {"Scroll_Line[2]", "Scroll_line.png", 964, 310, 5, true, 255, 1, 1},
        {"Scroll_Line[3]", "Scroll_line.png", 964, 351, 5, true, 255, 1, 1},
        {"Result_Badge", "Perfect.png", 110, 345, 5, false, 255, 1, 1},
        {"Popup_Panel", "start_bg.png", 512, 628, 8, true, 255, 1, 1},
        {"Start_Title", startPicture(level), 512, 420, 8, true, 255, 1, 1},
        {"Start_Btn", "click_to_start.png", 512, 185, 8, true, 255, 1, 1},
        {"Times_Up", "times_up.png", 512, 346, 8, true, 0, 1, 1},
        {"Pause_Text", "pause_txt.png", 512, 450, 8, true, 0, 1, 1},
        {"Resume_Btn", "tap_to_play.png", 50000, 50000, 8, true, 0, 1, 1},
        {"Complete_BG", "level_Complete_BG.png", 512, 384, 15, true, 0, 1, 1},
        {"Complete_Panel", "level_Complete.png", 512, 1118, 15, true, 255, 1, 1},
        {"Big_Star[1]", "star_big.png", 377, 1182, 15, true, 255, 0, 0},
        {"Big_Star[2]", "star_big.png", 514, 1195, 15, true, 255, 0, 0},
        {"Big_Star[3]", "star_big.png", 652, 1183, 15, true, 255, 0, 0},
        {"Final_Score_Label", "0", 585, 295 + 768, 15, true, 255, 1, 1},
        {"Max_Score_Label", maxLabel(level), 585, 255 + 768, 15, true, 255, 1, 1},
        {"Complete_Home_Btn", "home.png", -100, -240, 15, true, 255, 0, 0},
        {"Complete_Restart_Btn", "Refresh.png", 100, -240, 15, true, 255, 0, 0},
        {"Setting_Btn", "setting.png", -450, 200, 10, true, 255, 1, 1},
        {"Drawer_Home_Btn", "home.png", -450, 200, 10, true, 255, 1, 1},
        {"Drawer_Music_Btn", "music_on.png", -450, 200, 10, true, 255, 1, 1},
        {"Drawer_Restart_Btn", "Refresh.png", -450, 200, 10, true, 255, 1, 1},
        {"Drawer_Pause_Btn", "pause.png", -450, 200, 10, true, 255, 1, 1},
    };
    // The zero in "Scroll_0" is a fixed prefix, not padding: k = 9 gives Scroll_09.png and k = 10
    // gives Scroll_010.png. The eleven sprites lie on the same point and all start hidden.
    for (int k = 1; k <= 11; ++k) {
        rows.push_back({"Scroll_Sprite[" + std::to_string(k) + "]", "Scroll_0" + std::to_string(k) + ".png", 964, 277,
                        5, false, 255, 1, 1});
    }
    // Level 1 has no such node, so it gets no row here; the layout test checks its absence
    // separately.
    if (level != 1) rows.push_back({"Play_Rect_5", "Rectangle_05.png", 512, 344, 0, true, 255, 1, 1});
    return rows;
}

// Checks one row against the live node. The fatal assertion leaves just this function, so a
// missing node fails its own row and the caller's loop goes on with the next one. The trace puts
// the row's name into each failure message, as the comparisons themselves don't mention it.
void expectRow(const Node_Row& row, const Field_Probe& fields, const engine::Layer& layer) {
    SCOPED_TRACE(row.name);
    const engine::Node* node = fields.node(row.name);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(pictureOf(*node), row.picture);
    EXPECT_FLOAT_EQ(node->position().x, row.x);
    EXPECT_FLOAT_EQ(node->position().y, row.y);
    // A menu item is not a direct child of the layer, so zInLayer climbs to its menu and reads the
    // z there: 10 for the drawer items, 15 for the results buttons.
    EXPECT_EQ(zInLayer(*node, layer), row.z);
    EXPECT_EQ(node->isVisible(), row.visible);
    EXPECT_EQ(node->opacity(), row.opacity);
    EXPECT_FLOAT_EQ(node->scaleX(), row.sx);
    EXPECT_FLOAT_EQ(node->scaleY(), row.sy);
}

// The parameter is the level number, 1 to 8.
class Level_Layout : public testing::TestWithParam<int> {};

TEST_P(Level_Layout, EnteredFromTheLevelSelectShowsTheFrameTable) {
    const int level = GetParam();
    Level_Session session;
    // Stored before Open_Level, which launches the app, so the unlock values are already there
    // when it starts. Level 1 needs none.
    for (int n = 2; n <= 8; ++n) session.driver().storeValue("LEVEL_UNLOCK_" + std::to_string(n) + "_KEY", 1);
    session.Open_Level(level);
    // Fatal on purpose: on a wrong scene the whole table would be compared with another layer and
    // bury the real cause.
    ASSERT_EQ(session.Scene(), "Level_Screen_" + std::to_string(level));

    // Taken after the level has opened, because probe() reads whichever layer is running at that
    // moment.
    const Field_Probe fields = session.probe();
    for (const Node_Row& row : frameTable(level)) expectRow(row, fields, session.layer());
    if (level == 1) {
        // The loop above looks up just the nodes that have a row, so an extra Play_Rect_5 in level
        // 1 would go unnoticed without this.
        EXPECT_EQ(fields.node("Play_Rect_5"), nullptr);
    }

    EXPECT_EQ(fields.integer("Play_State"), 10);
    // The same 60 seconds that the Time_Label row shows as "01:00".
    EXPECT_EQ(fields.integer("Time_Left"), 60);
    EXPECT_EQ(fields.integer("Score"), 0);
    EXPECT_TRUE(fields.boolean("Setting_Closed"));
    // The anchor is the middle of the top edge, so the table's y of 628 is where the panel's top
    // lies, not its centre.
    EXPECT_EQ(fields.node("Popup_Panel")->anchorPoint(), (engine::Vec2{0.5f, 1.0f}));

    // Only the settings button takes clicks; the closed drawer and the
    // results buttons do not.
    EXPECT_TRUE(isEnabled(*fields.node("Setting_Btn")));
    for (const char* name : {"Drawer_Home_Btn", "Drawer_Music_Btn", "Drawer_Restart_Btn", "Drawer_Pause_Btn",
                             "Complete_Home_Btn", "Complete_Restart_Btn"}) {
        // isEnabled also returns false for a node that is not a menu item. The reference casts to
        // MenuItem further down rule that out for these names.
        EXPECT_FALSE(isEnabled(*fields.node(name))) << name;
    }
    for (const char* name : {"Time_Label", "Score_Label", "Final_Score_Label", "Max_Score_Label"}) {
        // A cast to a reference throws std::bad_cast if the node is not a label, and the test then
        // fails instead of reading through a null pointer.
        const auto& label = dynamic_cast<const engine::Label&>(*fields.node(name));
        EXPECT_EQ(label.fontFile(), "arial.ttf") << name;
        EXPECT_FLOAT_EQ(label.fontSize(), 35) << name;
        EXPECT_EQ(label.color(), (engine::Color3{0, 0, 0})) << name;
    }
    // Each menu item is one picture, normal and pressed.
    for (const char* name : {"Setting_Btn", "Drawer_Home_Btn", "Drawer_Music_Btn", "Drawer_Restart_Btn",
                             "Drawer_Pause_Btn", "Complete_Home_Btn", "Complete_Restart_Btn"}) {
        const auto& item = dynamic_cast<const engine::MenuItem&>(*fields.node(name));
        EXPECT_EQ(item.pressedImage(), item.normalImage()) << name;
    }
}

// Range leaves out its end, so this runs levels 1 to 8.
INSTANTIATE_TEST_SUITE_P(EveryLevel, Level_Layout, testing::Range(1, 9));

// Compares the layer's child list, turned back into field names, with the full expected list, so a
// missing, extra or swapped node fails. Along that list the z values of the frame table never fall
// (0, 5, 8, 10, 15), so build order and drawing order agree.
TEST(Level_Build, NodesAreAddedInTheBuildOrder) {
    Level_Session session;
    auto game = Test_Game::Make(Test_Game::Params_Like_Level_4());
    ASSERT_NE(game, nullptr);
    session.Run(game);
    const Field_Probe fields = session.probe();

    std::vector<std::string> drawn;
    for (const auto& child : game->children()) drawn.push_back(fields.nameOf(child.get()));
    // Six background pictures come first. Play_Rect_5 is among them because the level 4 parameters
    // include it; the child counts in the load point cases below rely on that.
    std::vector<std::string> expected = {"Play_Bg", "Play_Rect_1", "Time_Frame", "Play_Rect_4", "Play_Rect_5",
                                         "Time_Panel"};
    for (int k = 1; k <= 11; ++k) expected.push_back("Scroll_Sprite[" + std::to_string(k) + "]");
    for (const char* name : {"Time_Label", "Score_Label", "Star_Icon[1]", "Star_Icon[2]", "Star_Icon[3]",
                             "Scroll_Line[1]", "Scroll_Line[2]", "Scroll_Line[3]", "Result_Badge", "Popup_Panel",
                             "Start_Title", "Start_Btn", "Times_Up", "Pause_Text", "Resume_Btn", "Setting_Menu",
                             "Complete_BG", "Complete_Panel", "Big_Star[1]", "Big_Star[2]", "Big_Star[3]",
                             "Final_Score_Label", "Max_Score_Label", "Complete_Menu"}) {
        expected.push_back(name);
    }
    EXPECT_EQ(drawn, expected);

    // The settings button is drawn above the drawer items it hides.
    std::vector<std::string> items;
    // Menu items are children of their menu, not of the layer, so the list above holds just
    // Setting_Menu and the items' order is checked here.
    for (const auto& item : fields.node("Setting_Menu")->children()) items.push_back(fields.nameOf(item.get()));
    EXPECT_EQ(items, (std::vector<std::string>{"Drawer_Pause_Btn", "Drawer_Restart_Btn", "Drawer_Music_Btn",
                                               "Drawer_Home_Btn", "Setting_Btn"}));
    items.clear();
    for (const auto& item : fields.node("Complete_Menu")->children()) items.push_back(fields.nameOf(item.get()));
    EXPECT_EQ(items, (std::vector<std::string>{"Complete_Restart_Btn", "Complete_Home_Btn"}));
}

TEST(Level_Build, TheDrawerGlidesShutDuringTheFirstHalfSecond) {
    Level_Session session;
    auto game = Test_Game::Make(Test_Game::Params_Like_Level_4());
    ASSERT_NE(game, nullptr);
    // The probe is built on the layer directly: it is not running yet, and session.probe() throws
    // when no layer runs.
    const Field_Probe fields(*game);
    const engine::Node& pause = *fields.node("Drawer_Pause_Btn");
    // Built at its open place, disabled from the start.
    EXPECT_FLOAT_EQ(pause.position().y, -200);
    EXPECT_FALSE(isEnabled(pause));
    session.Run(game);
    EXPECT_FLOAT_EQ(pause.position().x, -450);
    // Run waits 0.55 s, just longer than the half-second glide, so the item has gone from y -200
    // to 200, the settings button's place.
    EXPECT_FLOAT_EQ(pause.position().y, 200);
}

// The game's nodes come at its build point: B after the bar fills, A after
// the badge, C last, after the touch listener.
struct Load_Case {
    // What the game's load hook should find when it runs: the number of children the layer has by
    // then, and whether the touch listener is already there.
    level_frame::Load_Point point;
    std::size_t childrenBefore;
    bool listener;
    // googletest finds this friend by argument lookup and prints the point's name in place of raw
    // bytes.
    friend void PrintTo(const Load_Case& c, std::ostream* out) {
        // Indexed by the enum's value, so the names must stay in the order of Load_Point's
        // enumerators.
        const char* const names[] = {"A", "B", "C", "None"};
        *out << "Load_Point::" << names[static_cast<int>(c.point)];
    }
};

class Load_Game_Point : public testing::TestWithParam<Load_Case> {};

// The layer is built but never run: the hook fires inside Make, and what it recorded is read
// straight afterwards.
TEST_P(Load_Game_Point, RunsOnceAtItsPlaceInTheBuild) {
    const Load_Case c = GetParam();
    Level_Session session;
    ASSERT_TRUE(session.driver().launch());
    auto params = Test_Game::Params_Like_Level_4();
    params.Load_Game_Point = c.point;
    auto game = Test_Game::Make(params);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->loads, c.point == level_frame::Load_Point::None ? 0 : 1);
    // With None the hook never runs, so there is nothing recorded to compare; the 0 and false in
    // that case are fillers.
    if (game->loads == 1) {
        EXPECT_EQ(game->childrenAtLoad, c.childrenBefore);
        EXPECT_EQ(game->listenerAtLoad, c.listener);
    }
}

// The sums follow the build order tested above: 6 backgrounds and 11 scroll sprites make 17 for B;
// 9 more, from Time_Label to Result_Badge, make 26 for A; 6 popup and pause nodes, the 8 of the
// results and the settings menu make 41 for C, the whole list. A node added to the frame changes
// every sum after its place.
INSTANTIATE_TEST_SUITE_P(EveryPoint, Load_Game_Point,
                         testing::Values(Load_Case{level_frame::Load_Point::B, 6 + 11, false},
                                         Load_Case{level_frame::Load_Point::A, 6 + 11 + 9, false},
                                         Load_Case{level_frame::Load_Point::C, 6 + 11 + 9 + 6 + 8 + 1, true},
                                         Load_Case{level_frame::Load_Point::None, 0, false}));

TEST(Level_Build, AWideScreenSpreadsDesignPointsAndStretchesPictures) {
    Level_Session session;
    // Set before Open_Level, which launches the app, so the level is built for this size.
    session.driver().screen(1920, 1080);
    session.Open_Level(1);
    const Field_Probe fields = session.probe();
    // About 1.334, so the clock's x of 950 lands near 1267. The height keeps a factor of 1, which
    // is why the y values match the frame table.
    const float sx = 1366.0f / 1024.0f;
    EXPECT_FLOAT_EQ(fields.number("Scale_X"), sx);
    EXPECT_FLOAT_EQ(fields.number("Scale_Y"), 1);

    const engine::Node& clock = *fields.node("Time_Label");
    EXPECT_FLOAT_EQ(clock.position().x, 950 * sx);
    EXPECT_FLOAT_EQ(clock.scaleX(), sx);
    EXPECT_FLOAT_EQ(clock.scaleY(), 1);
    // Parked one unscaled screen height above its place.
    EXPECT_FLOAT_EQ(fields.node("Final_Score_Label")->position().y, 295 + 768);
    EXPECT_FLOAT_EQ(fields.node("Big_Star[2]")->position().x, 514 * sx);
    // Menu items take the mean of the two factors on both axes.
    const engine::Node& settings = *fields.node("Setting_Btn");
    // (1.334 + 1) / 2 is about 1.167 on both axes, so a button keeps its proportions where the
    // clock label is stretched sideways. Its position still uses the full horizontal factor.
    EXPECT_FLOAT_EQ(settings.scaleX(), (sx + 1) / 2);
    EXPECT_FLOAT_EQ(settings.scaleY(), (sx + 1) / 2);
    EXPECT_FLOAT_EQ(settings.position().x, -450 * sx);
    EXPECT_FLOAT_EQ(fields.node("Complete_Restart_Btn")->position().x, 100 * sx);
}

// The host command is the first thing of every build: level select and
// levels alike, restarts included.
class Host_Command : public testing::TestWithParam<int> {};

TEST_P(Host_Command, IsSentOnEveryBuildOfTheLevel) {
    const int level = GetParam();
    // Stays empty for levels other than 5 and 7, so for them the test proves that nothing is sent.
    std::vector<std::string> expected;
    if (level == 5) expected = {app::adUnitId()};
    if (level == 7) expected = {"LoadingChartboost"};

    Level_Session session;
    for (int n = 2; n <= 8; ++n) session.driver().storeValue("LEVEL_UNLOCK_" + std::to_string(n) + "_KEY", 1);
    session.Open_Level_Select();
    const auto& commands = session.driver().host().commands();
    // Marked once the level select is up, so commands sent during launch and by the level select
    // itself do not count. The list is held by reference and grows as the test goes on.
    std::size_t mark = commands.size();
    session.Enter_Card(level);
    EXPECT_EQ(std::vector<std::string>(commands.begin() + static_cast<std::ptrdiff_t>(mark), commands.end()), expected);

    for (int restart = 0; restart < 2; ++restart) {
        mark = commands.size();
        // Where no command is expected, a restart that did nothing would still pass the comparison
        // below; the changed layer address shows that a new level was built.
        const engine::Layer* before = &session.layer();
        // The drawer items are disabled while the drawer is shut, so it has to be opened, and
        // given time to open, before restart can be tapped. The second wait covers the fade to the
        // new scene.
        session.Tap_Node(*session.probe().node("Setting_Btn"));
        session.wait(0.6);
        session.Tap_Node(*session.probe().node("Drawer_Restart_Btn"));
        session.wait(0.6);
        ASSERT_NE(&session.layer(), before);
        ASSERT_EQ(session.Scene(), "Level_Screen_" + std::to_string(level));
        EXPECT_EQ(std::vector<std::string>(commands.begin() + static_cast<std::ptrdiff_t>(mark), commands.end()),
                  expected);
    }
}

// Levels 1 to 8, those without a command included.
INSTANTIATE_TEST_SUITE_P(EveryLevel, Host_Command, testing::Range(1, 9));

}  // namespace
}  // namespace level_frame_tests
