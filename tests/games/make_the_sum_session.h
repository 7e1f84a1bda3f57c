#pragma once
// Level 6 in the real app on the headless driver: opened from the level
// select as a player opens it, with each round's target and rotation queued
// through the draws of arc4random, a clock that counts frames from the
// start tap, and the game read back from the state dump.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/headless/driver.h"
#include "support/json.h"

namespace make_the_sum_test {

using test_json::Value;
using Strings = std::vector<std::string>;

inline constexpr double kFrame = 1.0 / 60;
// From the start tap, the first round's numbers; from a round's end, the next.
inline constexpr double kFirst_Numbers = 1.5;
inline constexpr double kNext_Numbers = 1.5;
inline constexpr double kLock = 0.2;

// The circles' design points, circle k at index k.
inline const engine::Vec2 kCircle_At[5] = {{}, {412, 350}, {612, 350}, {412, 200}, {612, 200}};
inline const engine::Vec2 kPlus_At{512, 500};

// Raw arc4random results that Rand_Range(5, 16) and Rand_Range(1, 5) reduce
// to target T and rotation r; `lap` adds whole multiples of the range, so
// large raw values reduce the same.
std::uint32_t Raw_Target(int T, std::uint32_t lap = 0);
std::uint32_t Raw_Rotation(int r, std::uint32_t lap = 0);

// The options the game's executable uses: the resources folder (the source
// tree's by default) and the launch check of every content file.
engine::headless::DriverOptions Game_Options(std::string resourcesDir = GAME_SOURCE_DIR "/resources");

class Make_The_Sum_Session {
public:
    explicit Make_The_Sum_Session(std::string resourcesDir = GAME_SOURCE_DIR "/resources", int width = 1024,
                                  int height = 768);

    engine::headless::Driver& driver() { return driver_; }

    // Launch with level 6 unlocked, the title's play button, the level
    // select paged to card 6, its tap and the fade: level 6 runs.
    void Open_Level_6();
    // Queues the target and the rotation of the next round.
    void Draw_Round(int T, int r);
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
    engine::Vec2 Circle(int k) { return Design(kCircle_At[k].x, kCircle_At[k].y); }

    Value State();
    std::string Scene();
    int Int(const std::string& field);
    // The node a field names; fails the test (and returns null) if none.
    Value Node(const std::string& name);
    // The layer's nodes that show `image`, in drawing order.
    std::vector<Value> Nodes_With(const std::string& image);

    // Effects played and log lines written from a mark on.
    std::size_t Audio_Mark() const { return driver_.audio().calls().size(); }
    Strings Effects_Since(std::size_t mark) const;
    std::size_t Log_Mark() const { return driver_.log().size(); }
    Strings Log_Since(std::size_t mark) const;

    // The drawer's pause: the settings button, the slide out, the pause
    // item; the pause runs in the last of its 37 frames. Returns that time.
    double Pause_From_Drawer();
    // The resume button's tap; returns the time its touch-down is handled.
    double Resume();

private:
    engine::headless::Driver driver_;
    std::uint64_t start_frame_ = 0;
};

// The node named `name` anywhere in a dump's `nodes`, or null.
const Value* Find_Node(const Value& nodes, const std::string& name);

}  // namespace make_the_sum_test
