#pragma once
// Level 7 in the real app on the headless driver: opened from the level
// select as a player opens it, with the kinds of its shapes queued through
// the draws of arc4random, a clock that counts frames from the start tap,
// touches of any id, and the game read back from the state dump.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/headless/driver.h"
#include "support/json.h"

namespace shape_sorter_test {

using test_json::Value;
using Strings = std::vector<std::string>;

inline constexpr int kCircle = 1;
inline constexpr int kStar = 2;
inline constexpr int kTriangle = 3;
inline constexpr double kFrame = 1.0 / 60;

// Design points of the board.
inline constexpr engine::Vec2 kMiddle{512, 400};
inline constexpr engine::Vec2 kDrop_In{512, 565};
inline constexpr engine::Vec2 kParked{5000, 5000};
// The outline of each kind, by kind; slot 0 is unused.
inline constexpr engine::Vec2 kOutline[4] = {{0, 0}, {512, 155}, {318, 325}, {705, 325}};

// The first shape drops in 1.0 s after the start tap, settles at 1.2 s;
// input opens at 1.5 s.
inline constexpr double kFirst_Shape = 1.0;
inline constexpr double kInput_Open = 1.5;

// A raw arc4random result that Rand_Range(1, 7) turns into `kind`.
std::uint32_t Raw_Draw(int kind);
const char* Shape_Picture(int kind);
const char* Shape_Field(int kind);

class Shape_Sorter_Session {
public:
    explicit Shape_Sorter_Session(std::string resourcesDir = GAME_SOURCE_DIR "/resources", int width = 1024,
                                  int height = 768);

    engine::headless::Driver& driver() { return driver_; }

    // Launch with level 7 unlocked, the title's play button, the level
    // select paged to card 7, its tap and the fade: level 7 runs.
    void Open_Level_7();
    // Queues the kinds of the next shapes.
    void Draw_Kinds(const std::vector<int>& kinds);
    // The start tap; its touch-down frame is time 0 of `Time` and `Run_To`.
    void Start();

    // Seconds since the start tap's touch-down (frames / 60).
    double Time() const;
    // Runs frames until `Time` is t.
    void Run_To(double t);
    // A touch event handled in the frame at t.
    void Down_At(double t, engine::Vec2 point, int id = 0);
    // Touch events handled in the next frame.
    void Down(engine::Vec2 point, int id = 0);
    void Move(engine::Vec2 point, int id = 0);
    void Up(engine::Vec2 point, int id = 0);
    // A touch-down and its touch-up in the next frame.
    void Tap_At(double t, engine::Vec2 point, int id = 0);
    // The player's drag: down on the settled shape at t, a move to `to` in
    // the next frame and the touch-up there in the frame after. Returns the
    // time of the touch-up.
    double Drag_To(double t, engine::Vec2 to);

    // The scene point of a design point of the running scene.
    engine::Vec2 Design(engine::Vec2 point);
    engine::Vec2 Design(float x, float y) { return Design(engine::Vec2{x, y}); }

    Value State();
    std::string Scene();
    int Int(const std::string& field);
    bool Bool(const std::string& field);
    engine::Vec2 Point(const std::string& field);
    // The node a field names; fails the test (and returns null) if none.
    Value Node(const std::string& name);
    bool Has_Node(const std::string& name);
    // The position of a node a field names.
    engine::Vec2 Where(const std::string& name);
    // The layer's nodes that show `image`, in drawing order.
    std::vector<Value> Nodes_With(const std::string& image);
    // The shapes in the layer, of all kinds.
    std::vector<Value> Shapes();

    // Effects played and log lines written from a mark on.
    std::size_t Audio_Mark() const { return driver_.audio().calls().size(); }
    Strings Effects_Since(std::size_t mark) const;
    std::size_t Log_Mark() const { return driver_.log().size(); }
    Strings Log_Since(std::size_t mark) const;

    // The drawer's pause with touches of `id`: the settings button, the
    // slide out, the pause item; the pause runs in the last of its 37
    // frames, whose time it returns.
    double Pause_From_Drawer(int id = 0);
    // The resume button's tap; returns the time its touch-down is handled.
    double Resume();

private:
    void Tap_Now(engine::Vec2 point, int id = 0);

    engine::headless::Driver driver_;
    std::uint64_t start_frame_ = 0;
};

// The node named `name` anywhere in a dump's `nodes`, or null.
const Value* Find_Node(const Value& nodes, const std::string& name);

// A copy of the resources folder, as links, with one file standing for
// another (a bigger picture in place of a small one).
class Resources_With {
public:
    Resources_With(const std::string& file, const std::string& standIn);
    ~Resources_With();
    Resources_With(const Resources_With&) = delete;
    Resources_With& operator=(const Resources_With&) = delete;
    std::string path() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

}  // namespace shape_sorter_test
