#include "games/moving_arrows/level_screen_3.h"

#include "engine/core/layer.h"

namespace games {

namespace {
level_frame::Level_Params Parameters() {
    return {
        .Level = 3,
        .Start_Picture = "L3_start.png",
        .Score_Step = 30,
        .Max_Label = "330",
        .Level_Reward = {.Points = 10, .Image = "plus_ten.png", .Path = level_frame::Reward_Path::Touch},
        .Auto_Input = true,
        .Clock_At_Start = true,
        .Host_Command = "",
        .Play_Rect_5 = true,
        .Load_Game_Point = level_frame::Load_Point::C,
        .Next_Level = 4,
        .Debug_Log = false,
    };
}
}  // namespace

Level_Screen_3::Level_Screen_3() : Level_Frame(Parameters()) {}

engine::Ptr<engine::Scene> Level_Screen_3::createScene() { return engine::createSceneWith<Level_Screen_3>(); }

}  // namespace games
