/*
 * Finds the circles in a fresh state dump and works out the spots they are expected at. Circles,
 * Circle_Node and Latest rest on one recursive walk, so an index means the same circle in each of
 * them. Fresh_Launch_Spots uses the process-wide rand and rewinds it, so the tests call it before
 * they play.
 */
#include "session.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace circle_tap_test {

namespace {
// The circles' nodes of a dump, in drawing order.
void Collect_Circles(const Value& nodes, std::vector<Value>& out) {
    for (const Value& node : nodes.array()) {
        const Value* image = node.find("image");
        if (image && image->string().rfind("L4_circle_", 0) == 0) out.push_back(node);
        Collect_Circles(node["children"], out);
    }
}

std::vector<Value> Circle_Nodes(const Value& dump) {
    std::vector<Value> nodes;
    Collect_Circles(dump["nodes"], nodes);
    return nodes;
}
}  // namespace

std::vector<engine::Vec2> Fresh_Launch_Spots(int count, float W, float H) {
    std::srand(1);  // the state of a rand that nobody has seeded
    std::vector<engine::Vec2> spots;
    // With W = 1024 this gives 307 and 716, so x falls in 307..715: the upper bound is never
    // drawn. Both ranges must be non-empty, since their widths are divisors below.
    const int x_lo = static_cast<int>(0.3f * W), x_hi = static_cast<int>(0.7f * W);
    const int y_lo = static_cast<int>(0.25f * H), y_hi = static_cast<int>(0.65f * H);
    for (int k = 0; k < count; ++k) {
        // Each circle takes two draws, x first; swapping them would shift every spot.
        const int x = x_lo + std::rand() % (x_hi - x_lo);
        const int y = y_lo + std::rand() % (y_hi - y_lo);
        spots.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    std::srand(1);
    return spots;
}

std::vector<Circle> Circle_Tap_Session::Circles() {
    std::vector<Circle> circles;
    for (const Value& node : Circle_Nodes(State())) {
        const Value* name = node.find("name");
        circles.push_back({node["image"].string(), static_cast<float>(node["x"].number()),
                           static_cast<float>(node["y"].number()), static_cast<float>(node["sx"].number()),
                           static_cast<float>(node["sy"].number()), static_cast<int>(node["opacity"].number()),
                           static_cast<int>(node["z"].number()), static_cast<float>(node["w"].number()),
                           name && name->string() == "Circle_Sprite"});
    }
    return circles;
}

// `at` throws std::out_of_range when circle k does not exist, k = 0 included.
Value Circle_Tap_Session::Circle_Node(int k) { return Circle_Nodes(State()).at(static_cast<std::size_t>(k - 1)); }

Circle Circle_Tap_Session::Latest() {
    for (const Circle& circle : Circles()) {
        if (circle.latest) return circle;
    }
    ADD_FAILURE() << "no circle yet";
    return {};
}

}  // namespace circle_tap_test
