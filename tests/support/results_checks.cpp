#include "support/results_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace test_support {

void Expect_Card_Opened(const Value& select, const Value& entered, int level) {
    EXPECT_EQ(select["scene"].string(), "Level_Screen");
    EXPECT_EQ(select["Card_Index"].number(), level - 1);
    EXPECT_EQ(Node(select, "Level_Card[" + std::to_string(level) + "]")["opacity"].number(), 255)
        << "unlocked by the store line";
    EXPECT_EQ(entered["scene"].string(), "Level_Screen_" + std::to_string(level));
    EXPECT_EQ(entered["Play_State"].number(), 10);
}

void Expect_Bar(const Value& dump, int shown) {
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(Node(dump, "Scroll_Sprite[" + std::to_string(k) + "]")["visible"].boolean(), k <= shown)
            << "segment " << k;
    }
}

void Expect_Three_Stars_Popped(const Value& results) {
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(results["Star_Earned"][static_cast<std::size_t>(k - 1)].number(), 1) << "star " << k;
        EXPECT_TRUE(Node(results, "Star_Icon[" + std::to_string(k) + "]")["visible"].boolean()) << "star " << k;
        EXPECT_EQ(Node(results, "Big_Star[" + std::to_string(k) + "]")["sx"].number(), 1) << "star " << k;
    }
}

}  // namespace test_support
