#pragma once
// Level 4 in the real app on the headless driver: opened from the level
// select as a player opens it, with a clock that counts frames from the
// start tap, and the circles read back from the state dump.

#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/headless/driver.h"
#include "support/json.h"

namespace circle_tap_test {

using test_json::Value;

// A circle as the dump shows it.
struct Circle {
    std::string image;
    float x = 0, y = 0, sx = 0, sy = 0;
    int opacity = 0, z = 0;
    float w = 0;          // unscaled width of its picture
    bool latest = false;  // the one `Circle_Sprite` holds
};

// Where the fresh-launch draws of the C library's rand put circle k (from
// 1) on a visible area of width W and height H, reduced as the game reduces
// them. Resets rand to its never-seeded start, as a new process has it.
std::vector<engine::Vec2> Fresh_Launch_Spots(int count, float W, float H);

class Circle_Tap_Session {
public:
    explicit Circle_Tap_Session(int width = 1024, int height = 768, std::string storePath = {});

    engine::headless::Driver& driver() { return driver_; }

    // Launch with level 4 unlocked, the title's play button, the level
    // select paged to card 4, its tap and the fade: level 4 runs.
    void Open_Level_4();
    // The start tap; its touch-down frame is time 0 of `Time` and `Run_To`.
    void Start();

    // Seconds since the start tap's touch-down (frames / 60).
    double Time() const;
    // Runs frames until `Time` is t.
    void Run_To(double t);
    // A tap whose touch-down is handled in the frame at t, its touch-up in
    // the next frame.
    void Tap_At(double t, engine::Vec2 point);
    // A touch-down handled at t (its touch-up comes with `Up`).
    void Down_At(double t, engine::Vec2 point);
    void Up(engine::Vec2 point);
    // The scene point of a design point of the running scene.
    engine::Vec2 Design(float x, float y);

    Value State();
    std::string Scene();
    std::vector<Circle> Circles();
    // The circle `Circle_Sprite` holds; fails the test if there is none.
    Circle Latest();

    // Effects played and log lines written from a mark on.
    std::size_t Audio_Mark() const { return driver_.audio().calls().size(); }
    std::vector<std::string> Effects_Since(std::size_t mark) const;
    std::size_t Log_Mark() const { return driver_.log().size(); }
    std::vector<std::string> Log_Since(std::size_t mark) const;

    // The drawer's pause: the settings button, the slide out, the pause
    // item; the pause runs in the last of its 37 frames.
    void Pause_From_Drawer();
    // The resume button's tap; returns the time its touch-down was handled.
    double Resume();

private:
    void Tap_Now(engine::Vec2 point);

    engine::headless::Driver driver_;
    std::uint64_t start_frame_ = 0;
};

// The node named `name` anywhere in a dump's `nodes`, or null.
const Value* Find_Node(const Value& nodes, const std::string& name);

}  // namespace circle_tap_test
