#pragma once
// Level 5, Smallest First: tap four numbered circles from the smallest up.
// The level frame plus this game, which fills in the frame's hooks.

#include <string>

#include "level_frame/level_frame.h"

namespace games {

class Level_Screen_5 : public level_frame::Level_Frame {
public:
    Level_Screen_5();
    static engine::Ptr<engine::Scene> createScene();
    std::string className() const override { return "Level_Screen_5"; }
};

}  // namespace games
