#pragma once
// Level 3, Moving Arrows: every half second a wave of three arrows glides
// across the middle of the screen for a second. The arrows point one way and
// travel another; the player swipes the way they travel. A judged swipe
// recolours the latest wave and closes answering until new directions are
// drawn and open again. The level frame plus this game, which fills in the
// frame's hooks; its swipe judge is the level's per-frame step, and its
// answers lock no input.

#include <string>

#include "engine/core/sprite.h"
#include "engine/core/types.h"
#include "level_frame/level_frame.h"

namespace games {

class Level_Screen_3 : public level_frame::Level_Frame {
public:
    // One code for where arrows point, where they travel and a swipe's way.
    enum Arrow_Dir : int { Up = 1, Down = 2, Left = 3, Right = 4 };

    Level_Screen_3();
    static engine::Ptr<engine::Scene> createScene();
    std::string className() const override { return "Level_Screen_3"; }
    void visitFields(engine::FieldVisitor& visitor) const override;

    // The swipe judge, every frame from the end of the build on.
    void update(float dt) override;

protected:
    void Load_Game() override;
    void Start_Game() override;
    void Pause_Game() override;
    void Resume_Game() override;
    void Stop_Game() override;
    void Play_Touch() override;    // starts a swipe
    void Play_Move() override;     // feeds its end point
    void Play_Release() override;  // ends tracking

private:
    // --- timer steps, in the order a game runs them ---------------------------
    void Rendom_Symbol(float dt);  // new directions; answering opens 1.0 s later
    void Touch_Enable(float dt);   // answering opens
    // The wave spawner: a ring of three steps, one wave each, 0.5 s apart.
    void Show_Symbol_1(float dt);
    void Show_Symbol_2(float dt);
    void Show_Symbol_3(float dt);

    // --- the judgements of a swipe ----------------------------------------------
    void COMPARE_1();  // swiped the way the arrows travel
    void COMPARE_2();  // swiped another way

    // The wave of the ring's step `step`, and the next step asked for.
    void Spawn_Arrow_Wave(int step);
    using Timer_Step = void (Level_Screen_3::*)(float);
    static Timer_Step Show_Symbol_Step(int k);  // Show_Symbol_k
    void Stop_Spawner();
    void Judge(int swiped);
    void Recolour_Latest_Wave(const std::string& picture);
    bool In_Swipe_Area(engine::Vec2 point) const;

    // Arrows 1 to 3 of the latest wave (slot 0 unused). Not owned: each removes
    // itself from the scene when its glide ends.
    engine::Ptr<engine::Sprite> Arrow_Sprite[4];
    int Arrow_Face = 0;    // where the arrows point: their picture
    int Arrow_Move = 0;    // where they travel: the right swipe
    int Answer_Ready = 0;  // 1 while a swipe may be started, fed and judged
    bool Swipe_Active = false;
    engine::Vec2 Swipe_Start;  // scene coordinates, y up
    engine::Vec2 Swipe_End;    // the latest point fed
};

}  // namespace games
