#include "games/smallest_first/level_screen_5.h"

#include "app/ad_unit.h"
#include "engine/core/layer.h"

namespace games {

namespace {
level_frame::Level_Params Parameters() {
    return {
        .Level = 5,
        .Start_Picture = "L5_start.png",
        .Score_Step = 20,
        .Max_Label = "220",
        .Level_Reward = {.Points = 20, .Image = "plus_20.png", .Path = level_frame::Reward_Path::Touch},
        .Auto_Input = true,
        .Clock_At_Start = true,
        .Host_Command = app::adUnitId(),
        .Play_Rect_5 = true,
        .Load_Game_Point = level_frame::Load_Point::B,
        .Next_Level = 6,
        .Debug_Log = true,
    };
}
}  // namespace

Level_Screen_5::Level_Screen_5() : Level_Frame(Parameters()) {}

engine::Ptr<engine::Scene> Level_Screen_5::createScene() { return engine::createSceneWith<Level_Screen_5>(); }

}  // namespace games
