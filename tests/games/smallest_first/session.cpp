/*
 * Works out where the circles should stand and reads back where the app put them, so that tests
 * can compare the two. The expected spots replay the C library's rand through the box table, while
 * the numbers are steered by queued draws, a separate source. Both readers take a new state dump
 * on each call and share one conversion from node to Circle.
 */
#include "session.h"

#include <cstdint>
#include <cstdlib>

namespace smallest_first_test {

namespace {
// Circle k's box as fractions of the visible size: x from, x below, y from, y below.
constexpr float kBox[5][4] = {
    {}, {0.30f, 0.45f, 0.50f, 0.65f}, {0.55f, 0.70f, 0.50f, 0.65f},
    {0.30f, 0.45f, 0.25f, 0.40f}, {0.55f, 0.70f, 0.25f, 0.40f},
};
}  // namespace

std::vector<Round_Spots> Fresh_Launch_Rounds(int rounds, float W, float H) {
    std::srand(1);  // the state of a rand that nobody has seeded
    std::vector<Round_Spots> spots(static_cast<std::size_t>(rounds));
    for (Round_Spots& round : spots) {
        for (int k = 1; k <= 4; ++k) {
            // Single-precision products, truncated.
            const int x_lo = static_cast<int>(kBox[k][0] * W), x_hi = static_cast<int>(kBox[k][1] * W);
            const int y_lo = static_cast<int>(kBox[k][2] * H), y_hi = static_cast<int>(kBox[k][3] * H);
            // x is drawn before y, circle by circle, and another order would shift every later
            // spot. For circle 1 at width 1024 this is 307 + r mod 153, so 307 to 459.
            const int x = x_lo + std::rand() % (x_hi - x_lo);
            const int y = y_lo + std::rand() % (y_hi - y_lo);
            round[static_cast<std::size_t>(k)] = {static_cast<float>(x), static_cast<float>(y)};
        }
    }
    std::srand(1);
    return spots;
}

Circle Circle_Of(const Value& node) {
    Circle c;
    c.present = true;
    c.image = node["image"].string();
    c.x = static_cast<float>(node["x"].number());
    c.y = static_cast<float>(node["y"].number());
    c.sx = static_cast<float>(node["sx"].number());
    c.sy = static_cast<float>(node["sy"].number());
    c.w = static_cast<float>(node["w"].number());
    c.opacity = static_cast<int>(node["opacity"].number());
    c.z = static_cast<int>(node["z"].number());
    return c;
}

void Smallest_First_Session::Numbers(const std::vector<int>& numbers) {
    std::vector<std::uint32_t> draws;
    // The game reduces a draw r to 1 + r mod 15.
    for (const int n : numbers) draws.push_back(static_cast<std::uint32_t>(n - 1));
    Draw(draws);
}

Circle Smallest_First_Session::Circle_At(int k) {
    const Value state = State();
    const Value* node = Find_Node(state["nodes"], Circle_Name(k));
    // A circle no longer in the dump comes back as a default Circle with present false.
    return node ? Circle_Of(*node) : Circle{};
}

std::vector<Circle> Smallest_First_Session::All_Circles() {
    std::vector<Circle> circles;
    const Value state = State();
    for (const Value& node : state["nodes"].array()) {
        const Value* image = node.find("image");
        // rfind from position 0 matches only at the start, and nodes without an image are skipped.
        if (image && image->string().rfind("L5_circle_", 0) == 0) circles.push_back(Circle_Of(node));
    }
    return circles;
}

}  // namespace smallest_first_test
