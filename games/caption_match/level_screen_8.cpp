#include "games/caption_match/level_screen_8.h"

#include "engine/core/layer.h"

namespace games {

namespace {
level_frame::Level_Params Parameters() {
    return {
        .Level = 8,
        .Start_Picture = "L8_start.png",
        .Score_Step = 20,
        .Max_Label = "220",
        .Level_Reward = {.Points = 10, .Image = "plus_ten.png", .Path = level_frame::Reward_Path::Touch},
        .Auto_Input = true,
        .Clock_At_Start = true,
        .Host_Command = "",
        .Play_Rect_5 = true,
        .Load_Game_Point = level_frame::Load_Point::B,
        .Next_Level = 0,
        .Debug_Log = true,
    };
}
}  // namespace

Level_Screen_8::Level_Screen_8() : Level_Frame(Parameters()) {}

engine::Ptr<engine::Scene> Level_Screen_8::createScene() { return engine::createSceneWith<Level_Screen_8>(); }

}  // namespace games
