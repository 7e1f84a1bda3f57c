#pragma once
// Level 7, Shape Sorter: drag the shape onto its outline.
// The level frame plus this game, which fills in the frame's hooks.

#include <string>

#include "level_frame/level_frame.h"

namespace games {

class Level_Screen_7 : public level_frame::Level_Frame {
public:
    Level_Screen_7();
    static engine::Ptr<engine::Scene> createScene();
    std::string className() const override { return "Level_Screen_7"; }
};

}  // namespace games
