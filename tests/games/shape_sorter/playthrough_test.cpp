// The Shape Sorter play-through that anyone can run by hand, run through
// the game executable as a user would, with a store file of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session.h"
#include "support/results_checks.h"
#include "support/scenario_run.h"

namespace shape_sorter_test {
namespace {

using test_support::Effects;
using test_support::Lines;
using test_support::Node;
using test_support::Run_Executable_With_Store;
using test_support::Script_Run;

// The layer's children that show `image`, in drawing order.
std::vector<const Value*> With_Image(const Value& dump, const std::string& image) {
    std::vector<const Value*> found;
    for (const Value& node : dump["nodes"].array()) {
        if (const Value* i = node.find("image"); i && i->string() == image) found.push_back(&node);
    }
    return found;
}

TEST(ShapeSorterPlaythrough, FromTheLevelSelectToTheResultsAndLevelEight) {
    const Script_Run run = Run_Executable_With_Store("shape_sorter_playthrough.txt");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.dumps.size(), 6u);

    const Value& level = run.dumps[1];
    test_support::Expect_Card_Opened(run.dumps[0], level, 7);
    EXPECT_EQ(Lines(level["host"]), (Strings{"LoadingChartboost"}));
    EXPECT_EQ(Node(level, "Symbol_Desk[3]")["image"].string(), "L7_trikon_desk.png");

    // Shapes 1 to 3 right; 4, 5 (after one drop off the outlines) and 6 wrong.
    const Value& early = run.dumps[2];
    EXPECT_EQ(early["Score"].number(), 30);
    EXPECT_EQ(Effects(early), (Strings{"Button.mp3", "Button.mp3", "awesome.mp3", "Button.mp3", "awesome.mp3",
                                       "Button.mp3", "awesome.mp3", "Button.mp3", "Button.mp3", "Button.mp3"}))
        << "the start tap, then one click per judged drop";
    EXPECT_EQ(Lines(early["log"]), (Strings{"x==>512.000000,y==>185.000000", "x==>512.000000,y==>155.000000",
                                            "x==>318.000000,y==>325.000000", "x==>705.000000,y==>325.000000",
                                            "x==>318.000000,y==>325.000000", "x==>512.000000,y==>600.000000",
                                            "x==>705.000000,y==>325.000000", "x==>512.000000,y==>155.000000"}));
    const std::vector<const Value*> signs = With_Image(early, "L8_Wrong.png");
    ASSERT_EQ(signs.size(), 3u);
    EXPECT_EQ((*signs[0])["x"].number(), 318);
    EXPECT_EQ((*signs[1])["x"].number(), 705);
    EXPECT_EQ((*signs[2])["x"].number(), 512);
    EXPECT_EQ(early["Live_Symbol"].number(), kCircle) << "shape 7 waits";

    // Paused after shape 7's drop: shape 8 dropped in under the popup.
    const Value& paused = run.dumps[3];
    EXPECT_EQ(paused["Play_State"].number(), 20);
    EXPECT_EQ(paused["Time_Left"].number(), 48);
    EXPECT_EQ(paused["Score"].number(), 40);
    EXPECT_EQ(paused["Answer_Ready"].number(), 1);
    EXPECT_EQ(paused["Live_Symbol"].number(), kStar);
    EXPECT_EQ(Node(paused, "Star_Symbol")["y"].number(), 400);
    EXPECT_EQ(Node(paused, "Pause_Text")["opacity"].number(), 255);
    EXPECT_EQ(Effects(paused), (Strings{"Button.mp3", "awesome.mp3", "Button.mp3", "Popup_Button.mp3"}))
        << "shape 7's drop, the settings button and the pause item";

    const Value& results = run.dumps[4];
    EXPECT_EQ(results["Score"].number(), 200);
    EXPECT_EQ(results["Time_Left"].number(), 0);
    EXPECT_EQ(Node(results, "Final_Score_Label")["text"].string(), "200");
    EXPECT_EQ(Node(results, "Max_Score_Label")["text"].string(), "220");
    test_support::Expect_Bar(results, 10);
    test_support::Expect_Three_Stars_Popped(results);
    EXPECT_EQ(With_Image(results, "plus_ten.png").size(), 20u);
    EXPECT_EQ(With_Image(results, "L8_Wrong.png").size(), 5u);
    // Every dropped shape removed itself; shape 26 was let be.
    EXPECT_TRUE(With_Image(results, "L7_circle.png").empty());
    EXPECT_TRUE(With_Image(results, "L7_trikon.png").empty());
    ASSERT_EQ(With_Image(results, "L7_star.png").size(), 1u);
    EXPECT_EQ(Node(results, "Star_Symbol")["opacity"].number(), 255);
    EXPECT_EQ(results["store"]["LEVEL_UNLOCK_8_KEY"].number(), 1);
    EXPECT_EQ(results["LEVEL_UNLOCK_8"].number(), 1);

    const Value& back = run.dumps[5];
    EXPECT_EQ(back["scene"].string(), "Level_Screen");
    EXPECT_EQ(back["LEVEL_UNLOCK_8"].number(), 1);
    EXPECT_EQ(Node(back, "Level_Card[8]")["opacity"].number(), 255);

    // The unlock is on disk for the next launch.
    EXPECT_NE(run.store.find("LEVEL_UNLOCK_8_KEY 1\n"), std::string::npos) << run.store;
}

}  // namespace
}  // namespace shape_sorter_test
