/*
 * Keeps one table of scene factories and builds a level's scene from it on request; until
 * setLevelScenes has filled the table, a valid level gives only a warning and no scene.
 */
#include "app/level_scenes.h"

#include <cstddef>

#include "engine/core/log.h"

namespace app {

namespace {
// Empty until the game's composition fills it.
Level_Scene_Table levelScenes{};
}  // namespace

void setLevelScenes(const Level_Scene_Table& scenes) { levelScenes = scenes; }

engine::Ptr<engine::Scene> createLevelScene(int level) {
    if (level < 1 || level > kLevels) {
        engine::warn("no level %d: the levels are 1 to 8", level);
        return nullptr;
    }
    // The range test above keeps this index within 0 to 7.
    const Level_Scene_Factory factory = levelScenes[static_cast<std::size_t>(level - 1)];
    if (!factory) {
        engine::warn("no scene for level %d: no level scenes were handed to the app", level);
        return nullptr;
    }
    return factory();
}

}  // namespace app
