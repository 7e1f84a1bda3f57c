#pragma once
// Level 8, Caption Match: tap the two circles whose caption matches their picture.
// The level frame plus this game, which fills in the frame's hooks.

#include <string>

#include "level_frame/level_frame.h"

namespace games {

class Level_Screen_8 : public level_frame::Level_Frame {
public:
    Level_Screen_8();
    static engine::Ptr<engine::Scene> createScene();
    std::string className() const override { return "Level_Screen_8"; }
};

}  // namespace games
