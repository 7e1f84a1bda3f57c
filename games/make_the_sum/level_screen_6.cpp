#include "games/make_the_sum/level_screen_6.h"

#include "engine/core/layer.h"

namespace games {

namespace {
level_frame::Level_Params Parameters() {
    return {
        .Level = 6,
        .Start_Picture = "L6_start.png",
        .Score_Step = 20,
        .Max_Label = "220",
        .Level_Reward = {.Points = 20, .Image = "plus_20.png", .Path = level_frame::Reward_Path::Touch},
        .Auto_Input = true,
        .Clock_At_Start = true,
        .Host_Command = "",
        .Play_Rect_5 = true,
        .Load_Game_Point = level_frame::Load_Point::B,
        .Next_Level = 7,
        .Debug_Log = true,
    };
}
}  // namespace

Level_Screen_6::Level_Screen_6() : Level_Frame(Parameters()) {}

engine::Ptr<engine::Scene> Level_Screen_6::createScene() { return engine::createSceneWith<Level_Screen_6>(); }

}  // namespace games
