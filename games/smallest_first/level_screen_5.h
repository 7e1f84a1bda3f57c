#pragma once
// Level 5, Smallest First: each round four circles pop up, one in each of
// four boxes around the middle, and get four different numbers from 1 to 15;
// the player taps them from the smallest up. A right tap turns a circle
// green, a wrong one red; four greens score the round and a new one starts.
// The level frame plus this game, which fills in the frame's hooks.

#include <string>

#include "engine/core/sprite.h"
#include "level_frame/level_frame.h"
#include "level_frame/rand_range.h"

namespace games {

class Level_Screen_5 : public level_frame::Level_Frame {
public:
    Level_Screen_5();
    static engine::Ptr<engine::Scene> createScene();
    std::string className() const override { return "Level_Screen_5"; }
    void visitFields(engine::FieldVisitor& visitor) const override;

    static constexpr int kCircles = 4;
    static constexpr int kNumbers = 15;
    // A circle tapped right takes this number: above every drawn one, so it
    // is never the smallest again, and the touch test knows it is done.
    static constexpr int Done_Number = 100;

    // Where circle k's centre is drawn.
    static constexpr level_frame::Spot_Box Circle_Box[kCircles + 1] = {
        {},
        {0.30f, 0.45f, 0.50f, 0.65f},  // upper left
        {0.55f, 0.70f, 0.50f, 0.65f},  // upper right
        {0.30f, 0.45f, 0.25f, 0.40f},  // lower left
        {0.55f, 0.70f, 0.25f, 0.40f},  // lower right
    };

protected:
    void Load_Game() override;
    void Start_Game() override;
    void Stop_Game() override;
    void Play_Touch() override;

private:
    // --- round start and the numbers, in the order they come --------------
    void Show_Symbol_1(float dt);
    void Auto_Rendom_1(float dt);
    void Auto_Rendom_2(float dt);
    void Auto_Rendom_3(float dt);
    void Auto_Rendom_4(float dt);
    void Repeat_Rendom_2(float dt);
    void Repeat_Rendom_3(float dt);
    void Repeat_Rendom_4(float dt);
    // Circle k's number, drawn again after a clash.
    void Auto_Rendom(int k);
    // Circle k's number; false when it clashes with an earlier circle's.
    bool Draw_Number(int k);
    using Timer_Step = void (Level_Screen_5::*)(float);
    static Timer_Step Repeat_Rendom_Step(int k);  // Repeat_Rendom_k, k 2 to 4

    // --- a tap: circle k's test, its judge, the lock, the round check -------
    void Test_Circle(int k);
    void RENDOM_COMPARE_1();
    void RENDOM_COMPARE_2();
    void RENDOM_COMPARE_3();
    void RENDOM_COMPARE_4();
    void Judge(int k);
    using Step = void (Level_Screen_5::*)();
    static Step RENDOM_COMPARE_Step(int k);  // RENDOM_COMPARE_k
    void touch_pause1();
    void COMPARE_1();

    // --- after a won round -----------------------------------------------------
    void Symbol_Action(float dt);

    // Slot 0 of every array is unused: circles 1 to 4, numbers 1 to 15.
    int Circle_Number[kCircles + 1] = {};
    engine::Ptr<engine::Sprite> Number_Sprite[kNumbers + 1];
    engine::Ptr<engine::Sprite> Circle_Sprite[kCircles + 1];
    int Round_Open = 0;
    int Circle_Done[kCircles + 1] = {};
};

}  // namespace games
