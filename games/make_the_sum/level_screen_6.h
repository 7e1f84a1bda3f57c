#pragma once
// Level 6, Make The Sum: pick the two circles whose numbers make the target.
// The level frame plus this game, which fills in the frame's hooks.

#include <string>

#include "level_frame/level_frame.h"

namespace games {

class Level_Screen_6 : public level_frame::Level_Frame {
public:
    Level_Screen_6();
    static engine::Ptr<engine::Scene> createScene();
    std::string className() const override { return "Level_Screen_6"; }
};

}  // namespace games
