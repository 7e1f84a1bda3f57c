// Level 6: every target from 5 to 15 at every rotation from 1 to 4, drawn
// through arc4random, shows its row of numbers and is won by its pair.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "timed_session.h"

namespace make_the_sum_test {
namespace {

// A target's numbers on circles 1 to 4 at rotation 1, and the pairs that make it.
struct Row {
    int T;
    std::array<int, 4> numbers;
    std::vector<std::array<int, 2>> pairs;
};

const Row kRows[] = {
    {5, {2, 4, 3, 1}, {{2, 3}, {4, 1}}}, {6, {5, 1, 4, 3}, {{5, 1}}},     {7, {3, 4, 2, 6}, {{3, 4}}},
    {8, {5, 7, 3, 4}, {{5, 3}}},         {9, {8, 4, 1, 6}, {{8, 1}}},     {10, {8, 7, 3, 6}, {{7, 3}}},
    {11, {6, 9, 8, 2}, {{9, 2}}},        {12, {10, 8, 9, 2}, {{10, 2}}},  {13, {5, 11, 6, 8}, {{5, 8}}},
    {14, {11, 6, 9, 8}, {{6, 8}}},       {15, {4, 12, 2, 13}, {{2, 13}}},
};

// At rotation r, circle k shows the row's entry r - 1 places before it,
// counted round the four circles.
std::array<int, 4> Rotated(const std::array<int, 4>& row, int r) {
    std::array<int, 4> shown{};
    for (int k = 0; k < 4; ++k)
        shown[static_cast<std::size_t>(k)] = row[static_cast<std::size_t>((k - (r - 1) + 4) % 4)];
    return shown;
}

int Circle_Showing(const std::array<int, 4>& shown, int number) {
    for (int k = 0; k < 4; ++k) {
        if (shown[static_cast<std::size_t>(k)] == number) return k + 1;
    }
    ADD_FAILURE() << number << " is on no circle";
    return 1;
}

TEST(MakeTheSumTable, RotationShiftsTheRowToTheRight) {
    // The worked example: target 5 at rotations 2, 3 and 4.
    EXPECT_EQ(Rotated(kRows[0].numbers, 2), (std::array<int, 4>{1, 2, 4, 3}));
    EXPECT_EQ(Rotated(kRows[0].numbers, 3), (std::array<int, 4>{3, 1, 2, 4}));
    EXPECT_EQ(Rotated(kRows[0].numbers, 4), (std::array<int, 4>{4, 3, 1, 2}));
}

TEST(MakeTheSumTable, EveryTargetAndRotationShowsItsRowAndItsPairWins) {
    std::set<int> on_circles;
    for (const Row& row : kRows) {
        SCOPED_TRACE("target " + std::to_string(row.T));
        Make_The_Sum_Play play;
        Make_The_Sum_Session& session = play.session;
        // Raw draws far above the ranges reduce the same.
        for (int r = 1; r <= 4; ++r) {
            const auto lap = static_cast<std::uint32_t>(390451571 - 1000 * r);
            session.driver().draw({Raw_Target(row.T, lap), Raw_Rotation(r, 1073741823u - static_cast<unsigned>(r))});
        }
        play.Open_And_Start();
        for (int r = 1; r <= 4; ++r) {
            SCOPED_TRACE("rotation " + std::to_string(r));
            const std::size_t log = session.Log_Mark();
            play.Run_To_Numbers();
            const Value state = session.State();
            const std::array<int, 4> shown = Rotated(row.numbers, r);
            ASSERT_EQ(state["Target_Sum"].number(), row.T);
            const std::vector<int> numbers = Four(state, "Circle_Number");
            EXPECT_EQ(numbers, std::vector<int>(shown.begin(), shown.end()));
            Strings lines{"-------> " + std::to_string(row.T)};
            for (int n : shown) lines.push_back("-------> " + std::to_string(n));
            EXPECT_EQ(session.Log_Since(log), lines);

            // Exactly the round's pictures are out, fully opaque.
            for (int n = 1; n <= 15; ++n) {
                const Value* target = Find_Node(state["nodes"], Target_Name(n));
                const Value* number = Find_Node(state["nodes"], Number_Name(n));
                const engine::Vec2 target_at = n == row.T ? kPlus_At : engine::Vec2{5000, 5000};
                EXPECT_EQ((*target)["x"].number(), target_at.x) << n;
                EXPECT_EQ((*target)["y"].number(), target_at.y) << n;
                EXPECT_EQ((*target)["opacity"].number(), 255) << n;
                int k = 0;
                for (int j = 1; j <= 4; ++j) {
                    if (shown[static_cast<std::size_t>(j - 1)] == n) k = j;
                }
                const engine::Vec2 number_at = k ? kCircle_At[k] : engine::Vec2{5000, 5000};
                EXPECT_EQ((*number)["x"].number(), number_at.x) << n;
                EXPECT_EQ((*number)["y"].number(), number_at.y) << n;
                EXPECT_EQ((*number)["opacity"].number(), 255) << n;
                if (k) on_circles.insert(n);
            }
            for (int n : shown) EXPECT_LT(n, row.T);
            EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 4u) << "four different numbers";

            // Target 5 is won by each of its pairs in turn.
            const std::array<int, 2>& pair = row.pairs[static_cast<std::size_t>(r - 1) % row.pairs.size()];
            const int score = session.Int("Score");
            play.Tap_Circle(Circle_Showing(shown, pair[0]));
            play.Tap_Circle(Circle_Showing(shown, pair[1]));
            EXPECT_EQ(session.Int("Score"), score + 20);
        }
    }
    EXPECT_EQ(on_circles, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}))
        << "14 and 15 are built but never shown on a circle";
}

}  // namespace
}  // namespace make_the_sum_test
