/*
 * Lets the tests speak of shapes by kind: a kind is turned into the raw random draw that yields
 * it, and the same number picks the picture and the field to check. Draws are queued ahead and
 * used up one per turn, so the kinds must be queued before the turns that need them.
 */
#include "session.h"

namespace shape_sorter_test {

// Rand_Range(1, 7) is 1 + raw mod 6: 1 or 4 a circle, 2 or 5 a star, 3 or 6 a triangle.
std::uint32_t Raw_Draw(int kind) { return static_cast<std::uint32_t>(kind - 1); }

const char* Shape_Picture(int kind) {
    // Kinds start at 1, so entry 0 only fills the gap; the kind must be 1 to 3.
    const char* const pictures[] = {"", "L7_circle.png", "L7_star.png", "L7_trikon.png"};
    return pictures[kind];
}

const char* Shape_Field(int kind) {
    const char* const fields[] = {"", "Circle_Symbol", "Star_Symbol", "Triangle_Symbol"};
    return fields[kind];
}

void Shape_Sorter_Session::Draw_Kinds(const std::vector<int>& kinds) {
    std::vector<std::uint32_t> raw;
    for (const int kind : kinds) raw.push_back(Raw_Draw(kind));
    Draw(raw);
}

double Shape_Sorter_Session::Drag_To(double t, engine::Vec2 to) {
    Down_At(t, Design(kMiddle));
    // The drop is judged by the drag dot, which leaves its parking place only on a move; without
    // this the touch-up would hit nothing.
    Move(to);
    Up(to);
    return Time();
}

engine::Vec2 Shape_Sorter_Session::Where(const std::string& name) {
    const Value node = Node(name);
    return {static_cast<float>(node["x"].number()), static_cast<float>(node["y"].number())};
}

std::vector<Value> Shape_Sorter_Session::Shapes() {
    const Value state = State();
    std::vector<Value> found;
    for (int kind = kCircle; kind <= kTriangle; ++kind) {
        // Searching by picture groups the result by kind, not by drawing order.
        const std::vector<Value> shapes = test_support::Nodes_Where(state, "image", Shape_Picture(kind));
        found.insert(found.end(), shapes.begin(), shapes.end());
    }
    return found;
}

test_support::Linked_Resources Resources_With(const std::string& file, const std::string& standIn) {
    return test_support::Linked_Resources(
        [&](const std::string& name) { return name == file ? standIn : name; });
}

}  // namespace shape_sorter_test
