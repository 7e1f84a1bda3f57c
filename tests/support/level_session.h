#pragma once
// The real app on the headless driver, as the level tests drive it: a level
// opened from the level select as a player opens it, a clock that counts
// frames from the start tap, touches at chosen frames, and the running layer
// read back live (a Field_Probe) or from the state dump.
//
// Two kinds of tap: `Tap_Design`, `Tap_Node` and `Tap_Start` leave the
// touch-up for the next frame the test runs, so it can look at the frame of
// the touch-down alone; every other touch helper runs its frames itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/types.h"
#include "engine/driver/driver.h"
#include "support/dump.h"
#include "support/field_probe.h"

namespace test_support {

inline constexpr double kFrame = 1.0 / 60;

// The options the game's executable uses: a resources folder (the source
// tree's by default) and the launch check of every content file.
engine::driver::DriverOptions Game_Options(std::string resourcesDir = GAME_SOURCE_DIR "/resources",
                                             std::string storePath = {});

struct Session_Options {
    int width = 1024;
    int height = 768;
    std::string storePath = {};  // empty for a store in memory only
    std::string resourcesDir = GAME_SOURCE_DIR "/resources";
    int unlocked = 0;  // a level (2 to 8) stored as unlocked before launch, or 0
};

class Level_Session {
public:
    explicit Level_Session(Session_Options options = {});

    engine::driver::Driver& driver() { return driver_; }

    // --- into a level (support/open_level.h) --------------------------------
    void Open_Level_Select();
    // From a level select whose fade has just ended: card n, and the fade.
    void Enter_Card(int level);
    // Both; throws unless level n runs then.
    void Open_Level(int level);
    // Launch and run `layer` (built already) as the scene, through the fade.
    void Run(const engine::Ptr<engine::Layer>& layer);

    // --- the running layer --------------------------------------------------
    // Throws when no layer runs.
    engine::Layer& layer() const;
    Field_Probe probe() const { return Field_Probe(layer()); }
    // Its class, or empty.
    std::string Scene() const;
    // The scene point of a design point (x Scale_X, y Scale_Y).
    engine::Vec2 Design(float x, float y) const;
    engine::Vec2 Design(engine::Vec2 point) const { return Design(point.x, point.y); }
    // The scene point of a node's middle.
    static engine::Vec2 Middle_Of(const engine::Node& node);

    // --- the state dump -----------------------------------------------------
    Value State() { return Value::parse(driver_.dump()); }
    int Int(const std::string& field);
    // Element k (the game's index, from 1) of an int array field, and all
    // its elements.
    int Int(const std::string& field, int k);
    std::vector<int> Ints(const std::string& field) { return test_support::Ints(State()[field]); }
    bool Bool(const std::string& field);
    engine::Vec2 Point(const std::string& field);
    // A named node anywhere in the layer; throws when there is none.
    Value Node(const std::string& name);
    bool Has_Node(const std::string& name);
    // Nodes anywhere in the layer showing `image` or the text `text`, in
    // drawing order.
    std::vector<Value> Nodes_With(const std::string& image);
    std::vector<Value> Nodes_With_Text(const std::string& text);

    // --- frames and touches -------------------------------------------------
    void wait(double seconds) { driver_.wait(seconds); }
    void step() { driver_.stepFrame(); }
    // Queues the raw results of the next arc4random draws.
    void Draw(const std::vector<std::uint32_t>& values) { driver_.draw(values); }
    // Taps whose touch-up comes with the next frame the test runs.
    void Tap_Design(float x, float y) { driver_.tap(Design(x, y)); }
    void Tap_Node(const engine::Node& node) { driver_.tap(Middle_Of(node)); }
    void Tap_Start() { Tap_Design(512, 185); }
    // A touch event handled in the next frame, which runs.
    void Down(engine::Vec2 point, int id = 0);
    void Move(engine::Vec2 point, int id = 0);
    void Up(engine::Vec2 point, int id = 0);
    // Down, then Up: a tap whose touch-down is handled in the next frame.
    void Tap_Now(engine::Vec2 point, int id = 0);

    // --- the clock from the start tap ---------------------------------------
    // The start tap, its touch-up included; its touch-down frame is time 0
    // of `Time` and `Run_To`.
    void Start();
    // Seconds since the start tap's touch-down (frames / 60).
    double Time() const;
    // Runs frames until `Time` is t.
    void Run_To(double t);
    // Touch events handled in the frame at t.
    void Down_At(double t, engine::Vec2 point, int id = 0);
    void Move_At(double t, engine::Vec2 point, int id = 0);
    void Up_At(double t, engine::Vec2 point, int id = 0);
    // A touch-down handled at t, its touch-up in the next frame.
    void Tap_At(double t, engine::Vec2 point, int id = 0);

    // --- the drawer ---------------------------------------------------------
    // The settings button, the slide out, the pause item, with touches of
    // `id`: the pause runs in the last of its 37 frames, whose time it
    // returns.
    double Pause_From_Drawer(int id = 0);
    static constexpr int kPause_Frames = 37;
    // The same, timed so that the pause runs in the frame at t; throws
    // unless the level is paused then.
    void Pause_At(double t, int id = 0);
    // The resume button's tap; returns the time its touch-down is handled.
    double Resume();

    // --- what was heard and written from a mark on --------------------------
    std::size_t Audio_Mark() const { return driver_.audio().calls().size(); }
    std::vector<engine::driver::AudioCall> Audio_Since(std::size_t mark) const;
    // Just the effects' files.
    Strings Effects_Since(std::size_t mark) const;
    std::size_t Log_Mark() const { return driver_.log().size(); }
    Strings Log_Since(std::size_t mark) const;

private:
    engine::driver::Driver driver_;
    std::uint64_t start_frame_ = 0;
};

}  // namespace test_support
