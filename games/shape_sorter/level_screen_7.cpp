#include "games/shape_sorter/level_screen_7.h"

#include "engine/core/layer.h"

namespace games {

namespace {
level_frame::Level_Params Parameters() {
    return {
        .Level = 7,
        .Start_Picture = "L7_start.png",
        .Score_Step = 20,
        .Max_Label = "220",
        .Level_Reward = {.Points = 10, .Image = "plus_ten.png", .Path = level_frame::Reward_Path::Touch},
        .Auto_Input = true,
        .Clock_At_Start = true,
        .Host_Command = "LoadingChartboost",
        .Play_Rect_5 = true,
        .Load_Game_Point = level_frame::Load_Point::A,
        .Next_Level = 8,
        .Debug_Log = true,
    };
}
}  // namespace

Level_Screen_7::Level_Screen_7() : Level_Frame(Parameters()) {}

engine::Ptr<engine::Scene> Level_Screen_7::createScene() { return engine::createSceneWith<Level_Screen_7>(); }

}  // namespace games
