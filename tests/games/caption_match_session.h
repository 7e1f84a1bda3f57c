#pragma once
// Level 8 in the real app on the headless driver: opened from the level
// select as a player opens it, with a clock that counts frames from the
// start tap, the rounds' draws queued, and the board read back from the
// state dump.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/headless/driver.h"
#include "support/json.h"

namespace caption_match_test {

using test_json::Value;

constexpr double kFrame = 1.0 / 60;
constexpr int A = 1, B = 2, C = 3;

// An image node as the dump shows it.
struct Image {
    bool found = false;
    std::string image;
    std::string text;  // a label's
    float x = 0, y = 0, sx = 0, sy = 0;
    int opacity = 0, z = 0;
    bool visible = false;
    float w = 0, h = 0;
    engine::Vec2 at() const { return {x, y}; }
};

// The places P1, P2, P3 (slot 0 unused) of one round.
using Places = std::array<engine::Vec2, 4>;

// The places that the fresh-launch draws of the C library's rand give
// rounds 1 to `rounds` on a visible area of W x H, reduced as the game
// reduces them. Resets rand to its never-seeded start, as a new process has it.
std::vector<Places> Fresh_Launch_Places(int rounds, float W, float H);

class Caption_Match_Session {
public:
    explicit Caption_Match_Session(int width = 1024, int height = 768);

    engine::headless::Driver& driver() { return driver_; }

    // Launch with level 8 unlocked, the title's play button, the level
    // select paged to card 8, its tap and the fade: level 8 runs.
    void Open_Level_8();
    // The start tap; its touch-down frame is time 0 of `Time` and `Run_To`.
    void Start();

    // The draws of one round, in the order the game makes them: the
    // arrangement (1 to 3), then the pictures of A, B and C (1 to 5).
    void Queue_Round(int arrangement, int pictureA, int pictureB, int pictureC);

    // Seconds since the start tap's touch-down (frames / 60).
    double Time() const;
    // Runs frames until `Time` is t.
    void Run_To(double t);
    // A touch-down handled in the frame at t.
    void Down_At(double t, engine::Vec2 point);
    void Up(engine::Vec2 point);
    // Down at t, up in the next frame.
    void Tap_At(double t, engine::Vec2 point);
    // The scene point of a design point of the running scene.
    engine::Vec2 Design(float x, float y);

    Value State();
    int Int(const std::string& field);
    // Slot k (from 1) of an int array field.
    int Int(const std::string& field, int k);
    Image Node(const std::string& name);
    Image Circle(int k) { return Node("Circle_Sprite[" + std::to_string(k) + "]"); }
    Image Caption(int set, int n) {
        return Node("Caption_Sprite[" + std::to_string(set) + "][" + std::to_string(n) + "]");
    }
    // Every node of the layer that shows `image`, in drawing order.
    std::vector<Image> Nodes_With(const std::string& image);
    // Captions off their park, as (set, n, node).
    struct Shown_Caption {
        int set = 0, n = 0;
        Image node;
    };
    std::vector<Shown_Caption> Shown_Captions();

    // Effects played and log lines written from a mark on.
    std::size_t Audio_Mark() const { return driver_.audio().calls().size(); }
    std::vector<std::string> Effects_Since(std::size_t mark) const;
    std::size_t Log_Mark() const { return driver_.log().size(); }
    std::vector<std::string> Log_Since(std::size_t mark) const;

    // The drawer's pause: the settings button, the slide out, the pause item.
    void Pause_From_Drawer();
    // The resume button's tap, at once.
    void Resume();

private:
    void Tap_Now(engine::Vec2 point);

    engine::headless::Driver driver_;
    std::uint64_t start_frame_ = 0;
};

}  // namespace caption_match_test
