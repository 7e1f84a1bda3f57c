#pragma once
// Level 4, Circle Tap: a circle pops up at a random spot every second, grows
// for half a second and shrinks away in the next; a tap on it scores.
// The level frame plus this game, which fills in the frame's hooks.

#include <string>

#include "engine/core/sprite.h"
#include "level_frame/level_frame.h"

namespace games {

class Level_Screen_4 : public level_frame::Level_Frame {
public:
    Level_Screen_4();
    static engine::Ptr<engine::Scene> createScene();
    std::string className() const override { return "Level_Screen_4"; }
    void visitFields(engine::FieldVisitor& visitor) const override;

protected:
    void Start_Game() override;
    void Pause_Game() override;
    void Resume_Game() override;
    void Stop_Game() override;
    void Play_Touch() override;

private:
    void Show_Symbol_1(float dt);  // one new circle, every second
    void touch_pause1();           // the input lock and fade after a hit
    void COMPARE_1();              // the reward of a hit

    // The latest circle; the earlier ones stay in the layer.
    engine::Ptr<engine::Sprite> Circle_Sprite;
    // 1 while the latest circle may be hit.
    int Answer_Ready = 0;
};

}  // namespace games
