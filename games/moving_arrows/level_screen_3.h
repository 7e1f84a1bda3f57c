#pragma once
// Level 3, Moving Arrows: swipe the way a wave of arrows travels.
// The level frame plus this game, which fills in the frame's hooks.

#include <string>

#include "level_frame/level_frame.h"

namespace games {

class Level_Screen_3 : public level_frame::Level_Frame {
public:
    Level_Screen_3();
    static engine::Ptr<engine::Scene> createScene();
    std::string className() const override { return "Level_Screen_3"; }
};

}  // namespace games
