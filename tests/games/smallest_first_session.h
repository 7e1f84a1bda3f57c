#pragma once
// Level 5 in the real app on the headless driver: opened from the level
// select as a player opens it, with a clock that counts frames from the
// start tap, the numbers queued through the arc4random draws, and the
// circles read back from the state dump.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/headless/driver.h"
#include "support/json.h"

namespace smallest_first_test {

using test_json::Value;

constexpr double kFrame = 1.0 / 60;

// The spots of one round's circles 1 to 4 (slot 0 unused).
using Round_Spots = std::array<engine::Vec2, 5>;

// Where the fresh-launch draws of the C library's rand put the circles of
// rounds 1 to `rounds` on a visible area of width W and height H, each bound
// taken as the game takes it. Resets rand to its never-seeded start, as a
// new process has it, before and after.
std::vector<Round_Spots> Fresh_Launch_Rounds(int rounds, float W, float H);

// A circle as the dump shows it; `present` is false once it left the layer.
struct Circle {
    bool present = false;
    std::string image;
    float x = 0, y = 0, sx = 0, sy = 0, w = 0;
    int opacity = 0, z = 0;
};

class Smallest_First_Session {
public:
    explicit Smallest_First_Session(int width = 1024, int height = 768);

    engine::headless::Driver& driver() { return driver_; }

    // Launch with level 5 unlocked, the title's play button, the level
    // select paged to card 5, its tap and the fade: level 5 runs.
    void Open_Level_5();
    // The start tap; its touch-down frame is time 0 of `Time` and `Run_To`.
    void Start();
    // Queues draws that give the next circles these numbers (1 to 15), in
    // the order the circles draw them (redraws after a clash included).
    void Numbers(const std::vector<int>& numbers);

    // Seconds since the start tap's touch-down (frames / 60).
    double Time() const;
    // Runs frames until `Time` is t.
    void Run_To(double t);
    // A touch-down handled in the frame at t; `Tap_At` adds its touch-up
    // in the next frame.
    void Down_At(double t, engine::Vec2 point);
    void Tap_At(double t, engine::Vec2 point);
    void Up(engine::Vec2 point);
    // The scene point of a design point.
    engine::Vec2 Design(float x, float y);

    Value State() { return Value::parse(driver_.dump()); }
    std::string Scene();
    // A named node of the running layer; throws when there is none.
    Value Node(const std::string& name);
    int Int(const std::string& field);
    // Element k (the game's index, from 1) of an int array field.
    int Int(const std::string& field, int k);
    bool Bool(const std::string& field);
    // Circle k of the round `Circle_Sprite` holds.
    Circle Circle_At(int k);
    // Every circle picture in the layer, in drawing order.
    std::vector<Circle> All_Circles();
    // Nodes anywhere in the layer showing `image`.
    std::vector<Value> Nodes_With(const std::string& image);

    std::size_t Audio_Mark() const { return driver_.audio().calls().size(); }
    std::vector<std::string> Effects_Since(std::size_t mark) const;
    std::size_t Log_Mark() const { return driver_.log().size(); }
    std::vector<std::string> Log_Since(std::size_t mark) const;

    // The drawer's pause: the settings button, the slide out, the pause
    // item; the pause runs in the last of its 37 frames.
    void Pause_From_Drawer();
    static constexpr int kPause_Frames = 37;
    // The resume button's tap; returns the time its touch-down was handled.
    double Resume();

private:
    void Tap_Now(engine::Vec2 point);

    engine::headless::Driver driver_;
    std::uint64_t start_frame_ = 0;
};

// The node named `name` anywhere in a dump's `nodes`, or null.
const Value* Find_Node(const Value& nodes, const std::string& name);
// A circle read off a dumped node.
Circle Circle_Of(const Value& node);

}  // namespace smallest_first_test
