#pragma once
// Level 7, Shape Sorter: a circle, star or triangle drops into the middle of
// the board; the player drags it onto one of three outlines. Its own outline
// scores, another shows the wrong sign; either way the shape snaps there and
// fades, and the next one comes. Let go anywhere else, it glides back.
// The level frame plus this game, which fills in the frame's hooks; pause,
// resume and time up leave its pending steps running.

#include <string>

#include "engine/core/sprite.h"
#include "level_frame/level_frame.h"

namespace games {

class Level_Screen_7 : public level_frame::Level_Frame {
public:
    Level_Screen_7();
    static engine::Ptr<engine::Scene> createScene();
    std::string className() const override { return "Level_Screen_7"; }
    void visitFields(engine::FieldVisitor& visitor) const override;

protected:
    void Load_Game() override;
    void Start_Game() override;
    void Play_Touch() override;    // the grab
    void Play_Move() override;     // the drag
    void Play_Release() override;  // the drop and its judgement

private:
    static constexpr int kKinds = 3;  // 1 circle, 2 star, 3 triangle

    // --- timer steps, in the order a turn runs them ------------------------------
    void Auto_Update(float dt);    // the next kind is drawn
    void Show_Symbol_1(float dt);  // a circle drops in
    void Show_Symbol_2(float dt);  // a star drops in
    void Show_Symbol_3(float dt);  // a triangle drops in

    // --- a drop on an outline, called from Play_Release ---------------------------
    void touch_pause1();    // the input lock and the end of the turn
    void COMPARE_METHOD();  // on the shape's own outline
    void WRONG_METHOD();    // on another outline

    void Show_Symbol(int kind);
    engine::Ptr<engine::Sprite>& Symbol_Of(int kind);
    // The outline whose dot the drag dot of `kind` meets first, or 0.
    int Outline_Hit(int kind) const;

    int Drag_Symbol = 0;  // kind held by the finger: 0 none
    // By kind, 1 to 3; slot 0 is unused.
    engine::Ptr<engine::Sprite> Symbol_Desk[kKinds + 1];
    // The shape of the latest turn of each kind; a dropped one has removed
    // itself and is never acted on again (Live_Symbol no longer names it).
    engine::Ptr<engine::Sprite> Circle_Symbol;
    engine::Ptr<engine::Sprite> Star_Symbol;
    engine::Ptr<engine::Sprite> Triangle_Symbol;
    // Invisible, under the background: only their boxes judge a drop.
    engine::Ptr<engine::Sprite> Drag_Dot[kKinds + 1];
    engine::Ptr<engine::Sprite> Desk_Dot[kKinds + 1];
    int Answer_Ready = 0;  // 1 while the live shape may be taken and dropped
    int Live_Symbol = 0;   // kind of the live shape: 0 none
};

}  // namespace games
