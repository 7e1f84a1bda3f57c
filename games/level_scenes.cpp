// The shell's way into the levels: a new scene of level n.

#include "app/level_scenes.h"

#include "engine/core/log.h"
#include "games/caption_match/level_screen_8.h"
#include "games/circle_tap/level_screen_4.h"
#include "games/make_the_sum/level_screen_6.h"
#include "games/moving_arrows/level_screen_3.h"
#include "games/same_or_different/level_screen_2.h"
#include "games/shape_sorter/level_screen_7.h"
#include "games/smallest_first/level_screen_5.h"
#include "games/tile_recall/level_screen_1.h"

namespace app {

// The number only picks the class and is not passed on: levels 4, 6 and 8, for example, set their
// own .Level in Parameters(), so a case and its class must agree on it.
engine::Ptr<engine::Scene> createLevelScene(int level) {
    switch (level) {
        case 1: return games::Level_Screen_1::createScene();
        case 2: return games::Level_Screen_2::createScene();
        case 3: return games::Level_Screen_3::createScene();
        case 4: return games::Level_Screen_4::createScene();
        case 5: return games::Level_Screen_5::createScene();
        case 6: return games::Level_Screen_6::createScene();
        case 7: return games::Level_Screen_7::createScene();
        case 8: return games::Level_Screen_8::createScene();
        default:
            // Reached by 0, 9 or a negative number, for instance. The range in the text is fixed,
            // so it has to change along with the cases.
            engine::warn("no level %d: the levels are 1 to 8", level);
            // An empty pointer is the only sign of failure the caller gets, so it must be tested
            // before the scene is used.
            return nullptr;
    }
}

}  // namespace app
