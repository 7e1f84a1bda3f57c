#pragma once
// The level scenes as the shell sees them: the level select and a level's
// drawer (restart) ask here for a new scene of level n. The shell names no
// game: the start hook, which composes the game, hands over one scene factory
// per level before it creates GameApp; a level without one is never built.

#include <array>

#include "engine/core/layer.h"

namespace app {

inline constexpr int kLevels = 8;

// Builds a new scene of one level, or no scene when its build fails.
using Level_Scene_Factory = engine::Ptr<engine::Scene> (*)();

// The factory of level n is at index n - 1.
using Level_Scene_Table = std::array<Level_Scene_Factory, kLevels>;

// Replaces the table that createLevelScene reads.
void setLevelScenes(const Level_Scene_Table& scenes);

// A new scene of level n (1 to 8), built now. No scene, with a warning, for
// any other n or when level n has no factory.
engine::Ptr<engine::Scene> createLevelScene(int level);

}  // namespace app
