#pragma once
// Level 8 in the real app on the headless driver (support/level_session.h),
// with the rounds' draws queued and the board read back from the state dump.

#include <array>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "support/level_session.h"

namespace caption_match_test {

using test_support::kFrame;
using test_support::Strings;
using test_support::Value;

constexpr int A = 1, B = 2, C = 3;

// The circles' animations: a round's circles grow in from scale 0, a tapped
// one pulses to kPulse times the design scale and back, a decided round
// fades them with their captions and signs; a lost round's wrong sign rises
// by a tenth of its height.
constexpr double kGrow_In = 0.5;
constexpr double kPulse_Leg = 0.2;
constexpr double kPulse = 1.1;
constexpr double kFade_Out = 0.5;
constexpr double kSign_Rise = 0.5;

// The fields that keep circle k and entry n of caption set k.
inline std::string Circle_Name(int k) { return "Circle_Sprite[" + std::to_string(k) + "]"; }
inline std::string Caption_Name(int set, int n) {
    return "Caption_Sprite[" + std::to_string(set) + "][" + std::to_string(n) + "]";
}

// An image node as the dump shows it; `found` is false when there is none.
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

class Caption_Match_Session : public test_support::Level_Session {
public:
    explicit Caption_Match_Session(int width = 1024, int height = 768)
        : Level_Session({.width = width, .height = height, .unlocked = 8}) {}

    // The draws of one round, in the order the game makes them: the
    // arrangement (1 to 3), then the pictures of A, B and C (1 to 5).
    void Queue_Round(int arrangement, int pictureA, int pictureB, int pictureC);

    // A named image node of the layer, if there is one.
    Image Find(const std::string& name);
    Image Circle(int k) { return Find(Circle_Name(k)); }
    Image Caption(int set, int n) { return Find(Caption_Name(set, n)); }
    // Every node of the layer that shows `image`, in drawing order.
    std::vector<Image> Images_With(const std::string& image);
    // Captions off their park, set by set and caption by caption.
    struct Shown_Caption {
        int set = 0, n = 0;
        Image node;
    };
    std::vector<Shown_Caption> Shown_Captions();
};

}  // namespace caption_match_test
