#pragma once
// Level 2, Same Or Different: a circle or a star drops in, and the player
// says with one of two buttons whether it is the same kind as the symbol
// before it; the first is compared with the reference circle on the board.
// Whatever the answer, the symbol slides left when it was the same, right
// when it was different. The level frame plus this game, which fills in the
// frame's hooks; pause, resume and time up leave its pending steps running.

#include <string>

#include "engine/core/sprite.h"
#include "level_frame/level_frame.h"

namespace games {

class Level_Screen_2 : public level_frame::Level_Frame {
public:
    Level_Screen_2();
    static engine::Ptr<engine::Scene> createScene();
    std::string className() const override { return "Level_Screen_2"; }
    void visitFields(engine::FieldVisitor& visitor) const override;

protected:
    void Load_Game() override;
    void Start_Game() override;
    void Play_Touch() override;

private:
    // --- timer steps, in the order a game runs them ---------------------------
    void Start_Action(float dt);   // 1.0 s after the start tap; starts the clock
    void Action_Stop(float dt);    // the reference circle leaves for good
    void Auto_Update(float dt);    // a turn begins: the next kind is drawn
    void Show_Symbol_1(float dt);  // a circle drops in
    void Show_Symbol_2(float dt);  // a star drops in

    // --- an answer, called from Play_Touch ----------------------------------------
    void touch_pause1();  // the input lock and the send-off of the symbol
    void COMPARE_1();     // the answer "same"
    void COMPARE_2();     // the answer "different"

    void Show_Symbol(int kind);
    engine::Ptr<engine::Sprite>& Symbol_Of(int kind);
    void Right_Answer();
    void Wrong_Answer();

    engine::Ptr<engine::Sprite> Same_Btn;
    engine::Ptr<engine::Sprite> Diff_Btn;
    engine::Ptr<engine::Sprite> First_Symbol;
    // The latest symbol of each kind; a sent-off one has removed itself and
    // is never acted on again (Live_Symbol no longer names it).
    engine::Ptr<engine::Sprite> Circle_Symbol;
    engine::Ptr<engine::Sprite> Star_Symbol;
    int Answer_Ready = 0;     // 1 while the symbol on screen may be answered
    int Live_Symbol = 0;      // kind the next answer sends off: 0 none, 1 circle, 2 star
    int Previous_Symbol = 0;  // kind before the current one
    int Current_Symbol = 0;   // kind of the current symbol
};

}  // namespace games
