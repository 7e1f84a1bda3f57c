#pragma once
// Level 7 in the real app on the headless driver (support/level_session.h),
// with the kinds of its shapes queued through the draws of arc4random and
// the player's drag of the settled shape.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "support/level_session.h"
#include "support/linked_resources.h"
#include "support/timeline.h"

namespace shape_sorter_test {

using test_support::Find_Node;
using test_support::kFrame;
using test_support::Strings;
using test_support::Value;

using namespace test_support::timeline;

inline constexpr int kCircle = 1;
inline constexpr int kStar = 2;
inline constexpr int kTriangle = 3;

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

// The shapes' moves: a new one drops in from kDrop_In to kMiddle, one let
// go off every outline glides back to kMiddle, a judged one fades out and
// leaves; a wrong drop's sign rises by a tenth of its height.
inline constexpr double kDrop_Time = 0.2;
inline constexpr double kGlide_Back = 0.2;
inline constexpr double kFade_Out = 0.4;
inline constexpr double kSign_Rise = 0.5;

// A raw arc4random result that Rand_Range(1, 7) turns into `kind`.
std::uint32_t Raw_Draw(int kind);
const char* Shape_Picture(int kind);
const char* Shape_Field(int kind);

class Shape_Sorter_Session : public test_support::Level_Session {
public:
    explicit Shape_Sorter_Session(std::string resourcesDir = GAME_SOURCE_DIR "/resources", int width = 1024,
                                  int height = 768)
        : Level_Session({.width = width, .height = height, .resourcesDir = std::move(resourcesDir), .unlocked = 7}) {}

    // Queues the kinds of the next shapes.
    void Draw_Kinds(const std::vector<int>& kinds);
    // The player's drag: down on the settled shape at t, a move to `to` in
    // the next frame and the touch-up there in the frame after. Returns the
    // time of the touch-up.
    double Drag_To(double t, engine::Vec2 to);

    // The position of a node a field names.
    engine::Vec2 Where(const std::string& name);
    // The shapes in the layer, of all kinds.
    std::vector<Value> Shapes();
};

// The resources with `standIn` in place of `file` (a bigger picture in place
// of a small one).
test_support::Linked_Resources Resources_With(const std::string& file, const std::string& standIn);

}  // namespace shape_sorter_test
