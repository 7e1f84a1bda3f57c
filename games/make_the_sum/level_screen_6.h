#pragma once
// Level 6, Make The Sum: a target from 5 to 15 on the plus circle and four
// numbers on four circles below it; the player selects circles (yellow, a
// second tap deselects) and wins the round with the pair that makes the
// target (green, +20) or loses it with a selection that goes over (red).
// The next round's numbers come 1.5 s after either end.
// The level frame plus this game, which fills in the frame's hooks; pause and
// resume leave its pending steps running under the popup.

#include <string>

#include "engine/core/sprite.h"
#include "level_frame/level_frame.h"

namespace games {

class Level_Screen_6 : public level_frame::Level_Frame {
public:
    Level_Screen_6();
    static engine::Ptr<engine::Scene> createScene();
    std::string className() const override { return "Level_Screen_6"; }
    void visitFields(engine::FieldVisitor& visitor) const override;

    static constexpr int kCircles = 4;
    static constexpr int kNumbers = 15;
    static constexpr int kLowest_Target = 5;

    // For each target T the numbers circles 1 to 4 show at rotation 1; slot
    // 0 of each row and the rows below 5 are unused. Every number of a row
    // is below T and the four differ; one pair makes T (two in row 5), and
    // every three of them go over T.
    static constexpr int Sum_Table[kNumbers + 1][kCircles + 1] = {
        {}, {}, {}, {}, {},  // no targets 0 to 4
        {0, 2, 4, 3, 1},    // 5: 2 + 3 and 4 + 1
        {0, 5, 1, 4, 3},    // 6: 5 + 1
        {0, 3, 4, 2, 6},    // 7: 3 + 4
        {0, 5, 7, 3, 4},    // 8: 5 + 3
        {0, 8, 4, 1, 6},    // 9: 8 + 1
        {0, 8, 7, 3, 6},    // 10: 7 + 3
        {0, 6, 9, 8, 2},    // 11: 9 + 2
        {0, 10, 8, 9, 2},   // 12: 10 + 2
        {0, 5, 11, 6, 8},   // 13: 5 + 8
        {0, 11, 6, 9, 8},   // 14: 6 + 8
        {0, 4, 12, 2, 13},  // 15: 2 + 13
    };

    // The circle that shows the table's entry for circle i at rotation r
    // (1 to 4): the row shifted r - 1 circles to the right, cyclically.
    static constexpr int Rotated_Circle(int i, int r) { return (i - 1 + r - 1) % kCircles + 1; }

protected:
    void Load_Game() override;
    void Start_Game() override;
    void Stop_Game() override;
    void Play_Touch() override;

private:
    // --- a round, in the order its steps come ---------------------------------
    void Show_Symbol_1(float dt);  // the circles turn blue and opaque
    void Auto_Rendom(float dt);    // the target and the four numbers
    void Toggle(int k);            // a tap in circle k's box
    void RENDOM_COMPARE_1();
    void RENDOM_COMPARE_2();
    void RENDOM_COMPARE_3();
    void RENDOM_COMPARE_4();
    void Judge(int k);       // the new selection of circle k
    using Step = void (Level_Screen_6::*)();
    static Step RENDOM_COMPARE_Step(int k);  // RENDOM_COMPARE_k
    void touch_pause1();     // the input lock after a selection
    void WRONG();            // a selection over the target
    void RIGHT();            // a pair that makes the target
    void Clear_Selection();  // of both round ends
    void End_Round(const char* circle_image);
    void Symbol_Action(float dt);  // every number picture parked again

    int Target_Sum = 0;
    // Slot 0 of every array is unused: numbers 1 to 15, circles 1 to 4.
    engine::Ptr<engine::Sprite> Number_Sprite[kNumbers + 1];
    engine::Ptr<engine::Sprite> Target_Sprite[kNumbers + 1];
    engine::Ptr<engine::Sprite> Plus_Circle;
    engine::Ptr<engine::Sprite> Circle_Sprite[kCircles + 1];
    int Round_Open = 0;
    int Circle_Selected[kCircles + 1] = {};
    int Circle_Number[kCircles + 1] = {};
    int Selected_Value[kCircles + 1] = {};
};

}  // namespace games
