#pragma once
// Level 1 in the real app on the headless driver: opened from the level
// select as a player opens it, with a clock that counts frames from the
// start tap, and the tiles read back from the state dump.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/headless/driver.h"
#include "support/json.h"

namespace tile_recall_test {

using test_json::Value;

class Tile_Recall_Session {
public:
    explicit Tile_Recall_Session(int width = 1024, int height = 768);

    engine::headless::Driver& driver() { return driver_; }

    // Launch, the title's play button, the level select's first card and the
    // fade: level 1 runs with its start popup.
    void Open_Level_1();
    // The start tap; its touch-down frame is time 0 of `Time` and `Run_To`.
    void Start();
    // Queues draws that show patterns d1, d2, ... (1 to 84), in order.
    void Patterns(const std::vector<int>& patterns);

    // Seconds since the start tap's touch-down (frames / 60).
    double Time() const;
    // Runs frames until `Time` is t.
    void Run_To(double t);
    // A tap whose touch-down is handled in the frame at t, its touch-up in
    // the next frame.
    void Tap_At(double t, engine::Vec2 point);
    void Down_At(double t, engine::Vec2 point);
    void Up(engine::Vec2 point);
    // The next frame's tap (down now, up in the frame after).
    void Tap_Now(engine::Vec2 point);

    // The scene point of a design point, and of tile k's centre.
    engine::Vec2 Design(float x, float y);
    engine::Vec2 Tile(int k);

    Value State() { return Value::parse(driver_.dump()); }
    std::string Scene();
    // A named node of the running layer; throws when there is none.
    Value Node(const std::string& name);
    int Int(const std::string& field);
    // Element k (the game's index) of an int array field.
    int Int(const std::string& field, int k);
    // The pictures of tiles 1 to 9 (index 0 unused).
    std::vector<std::string> Tile_Images();
    // The tiles showing `image`.
    std::set<int> Tiles_With(const std::string& image);
    // Nodes anywhere in the layer showing `image` or text `text`.
    std::vector<Value> Nodes_With_Image(const std::string& image);
    std::vector<Value> Nodes_With_Text(const std::string& text);

    // Effects played and log lines written from a mark on.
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
    engine::headless::Driver driver_;
    std::uint64_t start_frame_ = 0;
};

// The node named `name` anywhere in a dump's `nodes`, or null.
const Value* Find_Node(const Value& nodes, const std::string& name);

}  // namespace tile_recall_test
