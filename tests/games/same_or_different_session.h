#pragma once
// Level 2 in the real app on the headless driver: opened from the level
// select as a player opens it, with the kinds of its symbols queued through
// the draws of arc4random, a clock that counts frames from the start tap,
// and the game read back from the state dump.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/headless/driver.h"
#include "support/json.h"

namespace same_or_different_test {

using test_json::Value;

inline constexpr int kCircle = 1;
inline constexpr int kStar = 2;
inline constexpr double kFrame = 1.0 / 60;

// A raw arc4random result that the game reduces to `kind`.
std::uint32_t Raw_Draw(int kind);

// The options the game's executable uses: the resources folder of the
// source tree and the launch check of every content file.
engine::headless::DriverOptions Game_Options(std::string resourcesDir = GAME_SOURCE_DIR "/resources");

class Same_Or_Different_Session {
public:
    explicit Same_Or_Different_Session(int width = 1024, int height = 768);

    engine::headless::Driver& driver() { return driver_; }

    // Launch with level 2 unlocked, the title's play button, the level
    // select paged to card 2, its tap and the fade: level 2 runs.
    void Open_Level_2();
    // Queues the kinds (kCircle, kStar) of the next symbols.
    void Draw_Kinds(const std::vector<int>& kinds);
    // The start tap; its touch-down frame is time 0 of `Time` and `Run_To`.
    void Start();

    // Seconds since the start tap's touch-down (frames / 60).
    double Time() const;
    // Runs frames until `Time` is t.
    void Run_To(double t);
    // A touch-down handled in the frame at t (its touch-up comes with `Up`).
    void Down_At(double t, engine::Vec2 point);
    void Up(engine::Vec2 point);
    // A touch-down handled at t, its touch-up in the next frame.
    void Tap_At(double t, engine::Vec2 point);
    // A tap whose touch-down is handled in the next frame.
    void Tap_Now(engine::Vec2 point);

    // The scene point of a design point of the running scene.
    engine::Vec2 Design(float x, float y);
    engine::Vec2 Same_Btn() { return Design(412, 230); }
    engine::Vec2 Diff_Btn() { return Design(612, 230); }

    Value State();
    std::string Scene();
    int Int(const std::string& field);
    // The node a field names; fails the test (and returns null) if none.
    Value Node(const std::string& name);
    bool Has_Node(const std::string& name);
    // The layer's nodes that show `image`, in drawing order.
    std::vector<Value> Nodes_With(const std::string& image);

    // Effects played and log lines written from a mark on.
    std::size_t Audio_Mark() const { return driver_.audio().calls().size(); }
    std::vector<std::string> Effects_Since(std::size_t mark) const;
    std::size_t Log_Mark() const { return driver_.log().size(); }
    std::vector<std::string> Log_Since(std::size_t mark) const;

    // The drawer's pause within 17 frames: the settings button, then the
    // pause item caught while it still slides out. Returns the time the
    // pause runs.
    double Pause_Quickly();
    // The resume button's tap; returns the time its touch-down is handled.
    double Resume();

private:
    engine::headless::Driver driver_;
    std::uint64_t start_frame_ = 0;
};

// The node named `name` anywhere in a dump's `nodes`, or null.
const Value* Find_Node(const Value& nodes, const std::string& name);

}  // namespace same_or_different_test
