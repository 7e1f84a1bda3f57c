#pragma once
// What sets one level apart from the others. Each level class fills one of
// these; the frame reads it and is otherwise the same in every level.

#include <string>

namespace level_frame {

// Where in the build the game adds its own nodes (`Load_Game`).
enum class Load_Point {
    A,     // after `Result_Badge`, before the popup board
    B,     // after the progress-bar fills
    C,     // last, after the touch listener
    None,  // the game builds nothing at creation
};

// Where the floating reward of `Score_Plus` rises.
enum class Reward_Path {
    Own,    // the game has its own rewards and never calls `Score_Plus`
    Fixed,  // design (512, 400) to (512, 450), whatever was touched
    Touch,  // from `Touch_Pos` up by a tenth of its height
};

struct Reward {
    int Points = 0;
    std::string Image;
    Reward_Path Path = Reward_Path::Own;
};

struct Level_Params {
    int Level = 0;                   // 1 ... 8
    std::string Start_Picture;       // shown on the start popup
    int Score_Step = 20;             // points per progress-bar segment
    std::string Max_Label;           // the results panel's maximum, 11 steps
    Reward Level_Reward;
    bool Auto_Input = true;          // the frame opens input itself
    bool Clock_At_Start = true;      // the start tap starts the clock (else the game does)
    std::string Host_Command;        // sent to the host first at every build; empty = none
    bool Play_Rect_5 = true;         // the fifth board frame is shown
    Load_Point Load_Game_Point = Load_Point::None;
    int Next_Level = 0;              // unlocked at the results; 0 = none
    bool Debug_Log = true;           // writes the "tag=" and touch-end log lines
};

}  // namespace level_frame
