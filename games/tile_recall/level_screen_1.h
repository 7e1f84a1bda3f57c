#pragma once
// Level 1, Tile Recall: three tiles of a 3x3 grid light up; the player taps them back.
// The level frame plus this game, which fills in the frame's hooks.
//
// A round ends at the third right tap (+20, or +15 with one wrong tap on the
// way) or at the second wrong tap (nothing); the next pattern lights 1.0 s
// later. The game opens and closes input itself and leaves a paused or
// timed-up `Play_State` alone.

#include <string>

#include "engine/core/sprite.h"
#include "level_frame/level_frame.h"

namespace games {

class Level_Screen_1 : public level_frame::Level_Frame {
public:
    Level_Screen_1();
    static engine::Ptr<engine::Scene> createScene();
    std::string className() const override { return "Level_Screen_1"; }
    void visitFields(engine::FieldVisitor& visitor) const override;

protected:
    void Load_Game() override;
    void Start_Game() override;
    void Resume_Game() override;
    void Play_Touch() override;

private:
    // --- one round, in the order its steps happen ------------------------------
    void Auto_Update(float dt);   // draws a pattern and lights it
    void Stand_Update(float dt);  // darkens it and opens input
    void Effect_1();              // colours tapped tile k: right or wrong
    void Effect_2();
    void Effect_3();
    void Effect_4();
    void Effect_5();
    void Effect_6();
    void Effect_7();
    void Effect_8();
    void Effect_9();
    void touch_pause1();          // the click, the lock, every tapped tile evaluated
    void Comparision();           // ends the round once it is decided
    void Score_Plus_1();          // three right: +20
    void Score_Plus_2();          // three right, one wrong: +15
    void next_num(float dt);      // clears the round and asks for the next pattern

    void Effect(int k);
    using Step = void (Level_Screen_1::*)();
    static Step Effect_Step(int k);  // Effect_k
    // `Play_State` := state, unless the level is paused or its time is up.
    void Set_Input(int state);

    // --- game state; tiles numbered 1 to 9 row by row from the top left --------
    engine::Ptr<engine::Sprite> Tile_Sprite[10];
    int Tile_Hits = 0;
    int Tile_Misses = 0;
    int Tile_Target[10] = {};  // 0 not in the pattern, 1 lit and not evaluated, 2 evaluated
    int Tile_Tapped[10] = {};  // 1 once tapped this round
    // 1 from the round's end to `next_num`: a pattern carried over a resume
    // can re-light a tapped tile, so one evaluation could otherwise end the
    // round a second time and score it twice.
    int Round_Decided = 0;
};

}  // namespace games
