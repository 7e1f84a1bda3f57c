#pragma once
// The level select: the eight level cards in a carousel, one in the middle at
// a time. The arrows slide the cards, an open card in the middle leads to its
// level, locked cards are dimmed and refuse taps, home leads to the title.
// The class is Level_Screen because that is the scene name the state dumps
// print; the levels themselves are Level_Screen_1 to Level_Screen_8.

#include <string>

#include "app/level_scenes.h"
#include "app/scaled_layer.h"

namespace app {

class Level_Screen : public Scaled_Layer {
public:
    static engine::Ptr<engine::Scene> createScene();

    bool init() override;
    void visitFields(engine::FieldVisitor& visitor) const override;
    std::string className() const override { return "Level_Screen"; }

    void load_Lvl(float dt);
    void load_btn(float dt);

    // Show_Lvl_k slides the carousel so that card k is in the middle.
    void Show_Lvl_1();
    void Show_Lvl_2();
    void Show_Lvl_3();
    void Show_Lvl_4();
    void Show_Lvl_5();
    void Show_Lvl_6();
    void Show_Lvl_7();
    void Show_Lvl_8();

    // Locks this screen's touch input for the length of one slide.
    void Touch_Pause();
    void Touch_Resume(float dt);

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

private:
    static constexpr int kCards = kLevels;  // a card per level

    void Show_Lvl(int card);
    // The named step that brings `card` to the middle.
    void Slide_To(int card);
    void Next_Touched();
    void Back_Touched();
    void Card_Touched(int card);

    engine::Ptr<engine::Sprite> Bg_Sprite;
    engine::Ptr<engine::Sprite> Home_Btn;
    // Card n is Level_Card[n]; slot 0 is unused.
    engine::Ptr<engine::Sprite> Level_Card[kCards + 1];
    engine::Ptr<engine::Sprite> Next_Btn;
    engine::Ptr<engine::Sprite> Back_Btn;
    int Card_Index = 0;
};

}  // namespace app
