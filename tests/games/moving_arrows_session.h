#pragma once
// Level 3 in the real app on the headless driver: opened from the level
// select as a player opens it, with a clock that counts frames from the start
// tap, the arrows read back from the state dump, and swipes made of touch
// events at chosen frames.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/types.h"
#include "engine/headless/driver.h"
#include "support/json.h"

namespace moving_arrows_test {

using test_json::Value;

constexpr double kFrame = 1.0 / 60;

enum Dir : int { Up = 1, Down = 2, Left = 3, Right = 4 };

// The raw arc4random results that draw this face and travel. Raw values
// near the top of the 32-bit range, so the game's reduction is exercised.
std::vector<std::uint32_t> Draws_For(int face, int move);

// The picture of an arrow: "moving", "right" or "wrong" (after a swipe).
std::string Picture(int dir, const std::string& look);

// An arrow as the dump shows it.
struct Arrow {
    std::string image;
    float x = 0, y = 0, sx = 0, sy = 0;
    int z = 0, opacity = 0;
    std::string name;  // "Arrow_Sprite[k]" for the latest wave, else empty
};

class Moving_Arrows_Session {
public:
    explicit Moving_Arrows_Session(int width = 1024, int height = 768, std::string storePath = {});

    engine::headless::Driver& driver() { return driver_; }

    // Launch with level 3 unlocked, the title's play button, the level
    // select paged to card 3, its tap and the fade: level 3 runs.
    void Open_Level_3();
    // Launch and run a layer of our own (built already) as the scene.
    void Run_Layer(const engine::Ptr<engine::Layer>& layer);
    // Queues the raw results of the next arc4random draws.
    void Draw(const std::vector<std::uint32_t>& values) { driver_.draw(values); }
    // The start tap; its touch-down frame is time 0 of `Time` and `Run_To`.
    void Start();

    // Seconds since the start tap's touch-down (frames / 60).
    double Time() const;
    // Runs frames until `Time` is t.
    void Run_To(double t);
    // Touch events handled in the frame at t.
    void Down_At(double t, engine::Vec2 point, int id = 0);
    void Move_At(double t, engine::Vec2 point, int id = 0);
    void Up_At(double t, engine::Vec2 point, int id = 0);
    // Down at `from` at t, one move by `travel` in the next frame, up in the
    // frame after: a swipe past the threshold is judged in its move's frame.
    void Swipe_At(double t, engine::Vec2 from, engine::Vec2 travel);
    // The scene point of a design point of the running scene.
    engine::Vec2 Design(float x, float y);

    Value State();
    std::string Scene();
    int Int(const std::string& field);
    bool Bool(const std::string& field);
    // The named node; fails the test if there is none.
    Value Node(const std::string& name);
    // Every arrow in the layer, in the order the waves added them.
    std::vector<Arrow> Arrows();
    // The arrows `Arrow_Sprite` names that are still in the layer.
    std::vector<Arrow> Latest_Wave();
    // Nodes showing `image` anywhere in the layer.
    std::vector<Value> Nodes_With(const std::string& image);

    // Effects played and log lines written from a mark on.
    std::size_t Audio_Mark() const { return driver_.audio().calls().size(); }
    std::vector<std::string> Effects_Since(std::size_t mark) const;
    std::size_t Log_Mark() const { return driver_.log().size(); }
    std::vector<std::string> Log_Since(std::size_t mark) const;

    // Menu and popup taps, with a finger of their own: touch-down at t,
    // touch-up (the click) in the next frame.
    void Tap_At(double t, engine::Vec2 point);
    // The settings button's click ends at t + 1 frame.
    void Open_Drawer_At(double t);
    // The drawer's pause: the drawer opens and its pause item is clicked
    // once its slide is over; the pause runs in the frame at t.
    void Pause_At(double t);
    // The pause item's click alone (the drawer open), the pause at t.
    void Pause_Item_At(double t);
    // The resume button's touch-down handled at t.
    void Resume_At(double t);
    // The drawer's music switch, switched off at t.
    void Music_Off_At(double t);

private:
    void Tap_Now(engine::Vec2 point);

    engine::headless::Driver driver_;
    std::uint64_t start_frame_ = 0;
};

// The node named `name` anywhere in a dump's `nodes`, or null.
const Value* Find_Node(const Value& nodes, const std::string& name);
// The arrows of a dump's `nodes`, in drawing order.
std::vector<Arrow> Arrows_In(const Value& dump);

}  // namespace moving_arrows_test
