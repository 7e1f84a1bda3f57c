/*
 * Lets the tests speak in pattern and tile numbers. Patterns turns pattern numbers into the raw
 * draws the game will reduce, Tile turns a tile number into a screen point for taps, and
 * Tiles_With reads the images back as a set of tile numbers. Patterns have to be queued before the
 * game draws them.
 */
#include "session.h"

#include <cstdint>
#include <stdexcept>

namespace tile_recall_test {

namespace {
const engine::Vec2 kTile_Design[10] = {
    {}, {332, 528}, {512, 528}, {692, 528}, {332, 348}, {512, 348}, {692, 348}, {332, 170}, {512, 170}, {692, 170},
};
}  // namespace

// Takes numbers from 1 to 84: pattern 40 becomes draw 39, which the game turns back into 40.
void Tile_Recall_Session::Patterns(const std::vector<int>& patterns) {
    std::vector<std::uint32_t> draws;
    // The game reduces a draw r to 1 + r mod 84.
    for (const int d : patterns) draws.push_back(static_cast<std::uint32_t>(d - 1));
    Draw(draws);
}

// Returns the time of the last tap, from which callers time what follows.
double Tile_Recall_Session::Tap_Tiles(double t, const std::vector<int>& tiles) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (i > 0) t += kTap_Gap;
        Tap_At(t, Tile(tiles[i]));
    }
    return t;
}

engine::Vec2 Tile_Recall_Session::Tile(int k) const { return Design(kTile_Design[k]); }

std::vector<std::string> Tile_Recall_Session::Tile_Images() {
    const Value state = State();
    std::vector<std::string> images(10);
    for (int k = 1; k <= 9; ++k) {
        const Value* tile = Find_Node(state["nodes"], "Tile_Sprite[" + std::to_string(k) + "]");
        if (!tile) throw std::runtime_error("no tile " + std::to_string(k));
        images[static_cast<std::size_t>(k)] = (*tile)["image"].string();
    }
    return images;
}

std::set<int> Tile_Recall_Session::Tiles_With(const std::string& image) {
    const std::vector<std::string> images = Tile_Images();
    std::set<int> tiles;
    for (int k = 1; k <= 9; ++k) {
        if (images[static_cast<std::size_t>(k)] == image) tiles.insert(k);
    }
    return tiles;
}

}  // namespace tile_recall_test
