#pragma once
// A game for frame tests: it counts the frame's calls of every hook, notes
// what the frame's state was at each call, and, when asked to, scores each
// judged touch or locks input after it as the games do.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/layer.h"
#include "level_frame/level_frame.h"

namespace level_frame_tests {

class Test_Game : public level_frame::Level_Frame {
public:
    explicit Test_Game(level_frame::Level_Params params) : Level_Frame(std::move(params)) {}
    std::string className() const override { return "Test_Game"; }

    // A built layer, or null when the build failed.
    static engine::Ptr<Test_Game> Make(level_frame::Level_Params params) {
        auto game = std::make_shared<Test_Game>(std::move(params));
        return game->init() ? game : nullptr;
    }

    // The parameters of level 4 (touch reward +10, step 40) unless changed.
    static level_frame::Level_Params Params_Like_Level_4() {
        return {.Level = 4,
                .Start_Picture = "L4_start.png",
                .Score_Step = 40,
                .Max_Label = "440",
                .Level_Reward = {.Points = 10, .Image = "plus_ten.png", .Path = level_frame::Reward_Path::Touch},
                .Auto_Input = true,
                .Clock_At_Start = true,
                .Host_Command = "",
                .Play_Rect_5 = true,
                .Load_Game_Point = level_frame::Load_Point::A,
                .Next_Level = 5,
                .Debug_Log = true};
    }

    // The frame as a hook found it.
    struct Seen {
        int playState = -1;
        engine::Vec2 resumeBtn;
        bool settingsEnabled = false;
        bool popupMoving = false;
    };

    int loads = 0, starts = 0, pauses = 0, resumes = 0, stops = 0;
    int touches = 0, moves = 0, releases = 0;
    std::size_t childrenAtLoad = 0;
    bool listenerAtLoad = false;
    Seen atStart, atPause, atResume, atStop;
    bool scoreOnTouch = false;
    bool lockOnTouch = false;  // 0.2 s, as level 1 locks

protected:
    void Load_Game() override {
        ++loads;
        childrenAtLoad = children().size();
        listenerAtLoad = hasTouchListener();
    }
    void Start_Game() override {
        ++starts;
        atStart = Now();
    }
    void Pause_Game() override {
        ++pauses;
        atPause = Now();
    }
    void Resume_Game() override {
        ++resumes;
        atResume = Now();
    }
    void Stop_Game() override {
        ++stops;
        atStop = Now();
    }
    void Play_Touch() override {
        ++touches;
        if (scoreOnTouch) {
            Score_Plus();
            Score_Scroll();
        }
        if (lockOnTouch) Lock_Input(0.2f);
    }
    void Play_Move() override { ++moves; }
    void Play_Release() override { ++releases; }

private:
    Seen Now() const {
        return {Play_State, Resume_Btn->position(), Setting_Btn->isEnabled(), Popup_Panel->runningActionCount() > 0};
    }
};

}  // namespace level_frame_tests
