#pragma once
// What the random player and its checks read of the running game, straight
// from the layers' fields and node trees: cheap enough for every frame.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/types.h"

namespace engine {
class Application;
}

namespace reliability {

// The int and float fields every screen or level has.
struct LayerState {
    std::string scene;  // the layer's class
    int level = 0;      // 1 to 8 in a level scene, else 0
    std::optional<int> playState;
    std::optional<int> timeLeft;
    std::optional<int> score;
    std::optional<int> cardIndex;  // the level select's
    std::optional<bool> settingClosed;  // a level's drawer
    float scaleX = 1;
    float scaleY = 1;
    engine::Size visible;
};

LayerState readLayer(const engine::Layer& layer);

// The scene being shown and, during a fade, the one leaving.
const engine::Layer* runningLayer();
const engine::Layer* outgoingLayer();

// MUSIC and the unlock flags; unlock[n] is LEVEL_UNLOCK_n (2 to 8).
struct Globals {
    int music = 1;
    int unlock[9] = {};
};
Globals readGlobals(const engine::Application& app);

// The nodes the layer's fields keep, by field ("Start_Btn", "Level_Card[3]").
std::map<std::string, const engine::Node*> namedNodes(const engine::Layer& layer);

// A node's box in the scene's coordinates.
engine::Rect sceneBox(const engine::Node& node);
engine::Vec2 centre(const engine::Rect& box);

// A node a finger could aim at: a picture or menu item inside the visible
// area and smaller than a quarter of it (not a background). `shown` when it
// is visible, not transparent and, for a menu item, enabled.
struct Target {
    engine::Rect box;
    bool shown = false;
};
std::vector<Target> targets(const engine::Layer& layer, engine::Size visible);

}  // namespace reliability
