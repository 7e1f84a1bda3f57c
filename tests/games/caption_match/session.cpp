/*
 * Turns state dumps into Image values for the tests and works out in advance where the circles
 * will stand. Find, Images_With and Shown_Captions read the session's current state on each call,
 * so their results are snapshots that do not follow later frames. Fresh_Launch_Places and the game
 * share the C library's rand, so it must run before the round draws its places.
 */
#include "session.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace caption_match_test {

namespace {
// Sets found, which a default Image leaves false. The image and text are copied only if the node
// has them.
Image Image_Of(const Value& node) {
    Image image;
    image.found = true;
    if (const Value* file = node.find("image")) image.image = file->string();
    if (const Value* text = node.find("text")) image.text = text->string();
    image.x = static_cast<float>(node["x"].number());
    image.y = static_cast<float>(node["y"].number());
    image.sx = static_cast<float>(node["sx"].number());
    image.sy = static_cast<float>(node["sy"].number());
    image.opacity = static_cast<int>(node["opacity"].number());
    image.z = static_cast<int>(node["z"].number());
    image.visible = node["visible"].boolean();
    image.w = static_cast<float>(node["w"].number());
    image.h = static_cast<float>(node["h"].number());
    return image;
}

// A place drawn as the game draws it: x first, then y, from the box's
// truncated bounds.
engine::Vec2 Draw_Place(float x_from, float x_below, float y_from, float y_below, float W, float H) {
    const int x_lo = static_cast<int>(x_from * W), x_hi = static_cast<int>(x_below * W);
    const int y_lo = static_cast<int>(y_from * H), y_hi = static_cast<int>(y_below * H);
    // For example, 0.3 to 0.4 of 1024 gives 307 + rand % 102, so 307 to 408. The box must span at
    // least one whole unit, or the remainder would divide by zero.
    const int x = x_lo + std::rand() % (x_hi - x_lo);
    const int y = y_lo + std::rand() % (y_hi - y_lo);
    return {static_cast<float>(x), static_cast<float>(y)};
}
}  // namespace

std::vector<Places> Fresh_Launch_Places(int rounds, float W, float H) {
    std::srand(1);  // the state of a rand that nobody has seeded
    std::vector<Places> out;
    // Each round takes six draws, whatever its arrangement, so a round's places depend on all the
    // rounds before it.
    for (int r = 0; r < rounds; ++r) {
        Places places{};
        places[1] = Draw_Place(0.3f, 0.4f, 0.5f, 0.65f, W, H);
        places[2] = Draw_Place(0.6f, 0.7f, 0.5f, 0.65f, W, H);
        places[3] = Draw_Place(0.3f, 0.7f, 0.25f, 0.35f, W, H);
        out.push_back(places);
    }
    std::srand(1);
    return out;
}

// Arrangement 3 with pictures 5, 4, 2 queues 2, 4, 3, 1; the game turns the first back into 1 + 2
// mod 3 = 3.
void Caption_Match_Session::Queue_Round(int arrangement, int pictureA, int pictureB, int pictureC) {
    // Raw values the game reduces to 1 + raw mod 3 and 1 + raw mod 5.
    Draw({static_cast<std::uint32_t>(arrangement - 1), static_cast<std::uint32_t>(pictureA - 1),
          static_cast<std::uint32_t>(pictureB - 1), static_cast<std::uint32_t>(pictureC - 1)});
}

Image Caption_Match_Session::Find(const std::string& name) {
    const Value state = State();
    const Value* node = test_support::Find_Node(state["nodes"], name);
    return node ? Image_Of(*node) : Image{};
}

std::vector<Image> Caption_Match_Session::Images_With(const std::string& image) {
    std::vector<Image> found;
    for (const Value& node : Nodes_With(image)) found.push_back(Image_Of(node));
    return found;
}

std::vector<Caption_Match_Session::Shown_Caption> Caption_Match_Session::Shown_Captions() {
    const Value state = State();
    // Must match the scaled park exactly, since the test below is a plain inequality. Only x
    // counts: a faded caption still on its circle is listed too.
    const float parked_x = 5000 * static_cast<float>(state["Scale_X"].number());
    std::vector<Shown_Caption> shown;
    for (int set = A; set <= C; ++set) {
        for (int n = 1; n <= 5; ++n) {
            const Image image = Image_Of(test_support::Node(state, Caption_Name(set, n)));
            if (image.x != parked_x) shown.push_back({set, n, image});
        }
    }
    return shown;
}

}  // namespace caption_match_test
