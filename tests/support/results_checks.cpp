/*
 * Compares dumps of the game with values worked out from a level number, a score and a score step.
 * Expect_Results turns the score into a segment count and a star count and hands them to
 * Expect_Bar and Expect_Stars, which also check that the rest is hidden. The checks are EXPECT
 * macros, so a mismatch is recorded and the later ones still run.
 */
#include "support/results_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace test_support {

namespace {
constexpr int kBar_Segments = 11;
// The score steps at which stars 1, 2 and 3 come.
constexpr int kStar_Steps[3] = {4, 7, 9};

// Names count from 1: star 2's icon is "Star_Icon[2]".
std::string Indexed(const std::string& name, int k) { return name + "[" + std::to_string(k) + "]"; }
}  // namespace

std::string Unlock_Flag(int level) { return "LEVEL_UNLOCK_" + std::to_string(level); }
std::string Unlock_Key(int level) { return Unlock_Flag(level) + "_KEY"; }

void Expect_Card_Opened(const Value& select, const Value& entered, int level) {
    EXPECT_EQ(select["scene"].string(), "Level_Screen");
    // Card_Index counts from 0 but levels from 1, so level 3 is index 2.
    EXPECT_EQ(select["Card_Index"].number(), level - 1);
    EXPECT_EQ(Node(select, Indexed("Level_Card", level))["opacity"].number(), 255) << "unlocked by the store line";
    EXPECT_EQ(entered["scene"].string(), "Level_Screen_" + std::to_string(level));
    EXPECT_EQ(entered["Play_State"].number(), 10);
}

void Expect_Bar(const Value& dump, int shown) {
    for (int k = 1; k <= kBar_Segments; ++k) {
        EXPECT_EQ(Node(dump, Indexed("Scroll_Sprite", k))["visible"].boolean(), k <= shown) << "segment " << k;
    }
}

void Expect_Stars(const Value& dump, int earned) {
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(dump["Star_Earned"][static_cast<std::size_t>(k - 1)].number(), k <= earned ? 1 : 0) << "star " << k;
        EXPECT_EQ(Node(dump, Indexed("Star_Icon", k))["visible"].boolean(), k <= earned) << "star " << k;
    }
}

// Play_State is 20 on the results panel too; the opacity of Pause_Text tells the pause apart.
void Expect_Paused(const Value& dump) {
    EXPECT_EQ(dump["Play_State"].number(), 20);
    EXPECT_EQ(Node(dump, "Pause_Text")["opacity"].number(), 255);
}

void Expect_Results(const Value& results, int score, int score_step) {
    EXPECT_EQ(results["Play_State"].number(), 20);
    EXPECT_EQ(results["Time_Left"].number(), 0);
    EXPECT_EQ(results["Score"].number(), score);
    EXPECT_EQ(Node(results, "Final_Score_Label")["text"].string(), std::to_string(score));
    EXPECT_EQ(Node(results, "Max_Score_Label")["text"].string(), std::to_string(kBar_Segments * score_step));
    // Division drops a part segment, and the cap holds a score above the maximum: at 100 a step,
    // 250 shows 2 segments and 1300 shows 11. `score_step` must not be 0.
    Expect_Bar(results, std::min(kBar_Segments, score / score_step));
    // A score right on a threshold earns its star. At 100 a step, 750 reaches 400 and 700 but not
    // 900: two stars.
    const int earned = static_cast<int>(
        std::count_if(std::begin(kStar_Steps), std::end(kStar_Steps), [&](int steps) { return score >= steps * score_step; }));
    Expect_Stars(results, earned);
    for (int k = 1; k <= earned; ++k) EXPECT_EQ(Node(results, Indexed("Big_Star", k))["sx"].number(), 1) << "star " << k;
    EXPECT_TRUE(Node(results, "Complete_Home_Btn")["enabled"].boolean());
    EXPECT_TRUE(Node(results, "Complete_Restart_Btn")["enabled"].boolean());
}

void Expect_Unlocked(const Value& dump, int level) {
    EXPECT_EQ(dump[Unlock_Flag(level)].number(), 1) << Unlock_Flag(level);
    EXPECT_EQ(dump["store"][Unlock_Key(level)].number(), 1) << Unlock_Key(level);
}

void Expect_Back_With_Card_Open(const Value& back, int level) {
    EXPECT_EQ(back["scene"].string(), "Level_Screen");
    EXPECT_EQ(back[Unlock_Flag(level)].number(), 1) << Unlock_Flag(level);
    EXPECT_EQ(Node(back, Indexed("Level_Card", level))["opacity"].number(), 255) << "card " << level;
    // Level 8 has no next card to look up.
    if (level < 8) {
        EXPECT_EQ(Node(back, Indexed("Level_Card", level + 1))["opacity"].number(), 150) << "still locked";
    }
}

void Expect_Unlock_Kept(const std::string& store_file, int level) {
    // The newline put before the text lets an entry on the first line match. The newlines around
    // the entry make it a whole line, so a value of 10 does not pass for 1.
    EXPECT_NE(("\n" + store_file).find("\n" + Unlock_Key(level) + " 1\n"), std::string::npos) << store_file;
}

}  // namespace test_support
