#pragma once
// Level 8, Caption Match: each round three circles pop up, two in an upper
// band and one in a lower band, and each shows one of five pictures with a
// caption. Circles A and B carry their picture's own caption, circle C the
// caption of another picture. Tapping A and B wins the round (+10); a tap on
// C loses it. Either way the next round starts 1.0 s later.
// The level frame plus this game, which fills in the frame's hooks; pause and
// resume leave its pending steps running under the popup.

#include <string>

#include "engine/core/sprite.h"
#include "level_frame/level_frame.h"
#include "level_frame/rand_range.h"

namespace games {

class Level_Screen_8 : public level_frame::Level_Frame {
public:
    Level_Screen_8();
    static engine::Ptr<engine::Scene> createScene();
    std::string className() const override { return "Level_Screen_8"; }
    void visitFields(engine::FieldVisitor& visitor) const override;

    // Circles A, B, C are 1, 2, 3: A and B match, C is the odd one.
    static constexpr int A = 1;
    static constexpr int B = 2;
    static constexpr int C = 3;
    static constexpr int kCircles = 3;
    static constexpr int kPictures = 5;
    static constexpr int kPlaces = 3;
    static constexpr int kArrangements = 3;

    // The box in which place p (1 to 3) is drawn.
    static constexpr level_frame::Spot_Box Circle_Box[kPlaces + 1] = {
        {},
        {0.3f, 0.4f, 0.5f, 0.65f},    // P1, upper left
        {0.6f, 0.7f, 0.5f, 0.65f},    // P2, upper right
        {0.3f, 0.7f, 0.25f, 0.35f},   // P3, lower band
    };
    // Row v: the circle that takes place P1, P2, P3.
    static constexpr int Circle_Arrangement[kArrangements + 1][kPlaces + 1] = {
        {},
        {0, A, B, C},
        {0, B, C, A},
        {0, C, A, B},
    };
    // The caption that circle C shows for its picture n: never n itself.
    static constexpr int Caption_Swap[kPictures + 1] = {0, 5, 3, 4, 2, 1};

protected:
    void Load_Game() override;
    void Start_Game() override;
    void Stop_Game() override;
    void Play_Touch() override;

private:
    // --- a round, in the order its steps come ------------------------------
    void Show_Symbol_1(float dt);
    void Auto_Rendom_1(float dt);
    void Auto_Rendom_2(float dt);
    void Auto_Rendom_3(float dt);
    // Circle k's picture and the caption its set shows on it.
    void Show_Picture(int k);

    // --- a tap: circle k's test, the lock, the two judgements ---------------
    void Test_Right_Circle(int k);
    void Test_Odd_Circle();
    void touch_pause1();
    void COMPARE_1();
    void COMPARE_2();
    void Clear_Round();
    void Fade_Captions_And_Circles();

    // --- after a decided round ------------------------------------------------
    void Symbol_Action(float dt);

    // Slot 0 of every array is unused: circles 1 to 3, captions 1 to 5.
    int Circle_Pick[kCircles + 1] = {};
    engine::Ptr<engine::Sprite> Caption_Sprite[kCircles + 1][kPictures + 1];
    engine::Ptr<engine::Sprite> Circle_Sprite[kCircles + 1];
    engine::Ptr<engine::Sprite> Right_Sign[B + 1];
    int Round_Open = 0;
    int Circle_Tapped[kCircles + 1] = {};
    int Circle_Right[B + 1] = {};
};

}  // namespace games
