#pragma once
// Level 1 in the real app on the headless driver (support/level_session.h),
// with its patterns queued through the draws of arc4random and its tiles
// read back from the state dump.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/types.h"
#include "support/level_session.h"

namespace tile_recall_test {

using test_support::Find_Node;
using test_support::kFrame;
using test_support::Value;

// From the start tap: the first pattern lights, then input opens.
inline constexpr double kFirst_Lit = 1.0;
inline constexpr double kFirst_Open = 1.3;
// Taps this far apart are past the 0.2-s lock.
inline constexpr double kTap_Gap = 0.25;

inline const char* const kBlue = "L1_blue.png";
inline const char* const kYellow = "L1_yellow.png";
inline const char* const kWrong = "L1_wrong.png";

// The field that keeps tile k.
inline std::string Tile_Name(int k) { return "Tile_Sprite[" + std::to_string(k) + "]"; }

class Tile_Recall_Session : public test_support::Level_Session {
public:
    explicit Tile_Recall_Session(int width = 1024, int height = 768,
                                 std::string resourcesDir = GAME_SOURCE_DIR "/resources")
        : Level_Session({.width = width, .height = height, .resourcesDir = std::move(resourcesDir)}) {}

    // Queues draws that show patterns d1, d2, ... (1 to 84), in order.
    void Patterns(const std::vector<int>& patterns);

    // Taps the tiles one after the other from t on, each past the lock of
    // the one before; returns the time of the last touch-down.
    double Tap_Tiles(double t, const std::vector<int>& tiles);

    // The scene point of tile k's centre.
    engine::Vec2 Tile(int k) const;
    // The pictures of tiles 1 to 9 (index 0 unused).
    std::vector<std::string> Tile_Images();
    // The tiles showing `image`.
    std::set<int> Tiles_With(const std::string& image);
};

}  // namespace tile_recall_test
