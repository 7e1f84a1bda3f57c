/*
 * Runs a carousel in which Card_Index says which card is in the middle: card Card_Index + 1. init
 * puts the cards and buttons at their starting places, and two timers then slide the first card,
 * home and the arrows in. A tap on an arrow changes Card_Index, stops touches for the length of
 * the slide and moves up to three cards. A tap on an open card or on home replaces the scene.
 * Unlock flags are read when init sets the opacities and again at each tap.
 */
#include "app/level_select.h"

#include "app/admob_helper.h"
#include "app/globals.h"
#include "app/level_scenes.h"
#include "app/title_screen.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/format.h"

namespace app {

namespace {

// Card places along x, all at y 400: before the middle, the middle, after it.
constexpr float kBeforeX = -512;
constexpr float kMiddleX = 512;
constexpr float kAfterX = 1536;
constexpr float kCardY = 400;
constexpr float kCardFactor = 1.2f;

constexpr int kLockedOpacity = 150;
constexpr int kDimArrowOpacity = 100;
constexpr int kFullOpacity = 255;

// Also the length of the touch lock, so touches come back as the slide ends.
constexpr float kSlideSeconds = 1.0f;
constexpr float kFadeSeconds = 0.5f;

// The test for card 1 must come first: level 1 has no flag, and unlockFlag(1) would throw.
bool isOpen(int card) { return card == 1 || unlockFlag(card) == 1; }

}  // namespace

engine::Ptr<engine::Scene> Level_Screen::createScene() { return engine::createSceneWith<Level_Screen>(); }

bool Level_Screen::init() {
    if (!Scaled_Layer::init()) return false;
    AdmobHelper::getInstance()->openURL("LoadingChartboost");
    Card_Index = 0;
    // Has to precede the first Add_Image: until the factors are taken they are 0, which would put
    // each design point at the origin and give each picture scale 0.
    Take_Visible_Size();
    Bg_Sprite = Add_Image("levelscreen_bg.png", Middle(), 0);
    Home_Btn = Add_Image("home.png", Design_Point(512, -718), 100);
    // Card 1 waits above the top edge, the others to the right of the screen.
    Level_Card[1] = Add_Image("L1_Select.png", Design_Point(512, 1168), 0, kCardFactor);
    for (int n = 2; n <= kCards; ++n) {
        Level_Card[n] = Add_Image(engine::format("L%d_Select.png", n), Design_Point(kAfterX, kCardY), 0, kCardFactor);
    }
    // Dims cards 2 to 8 regardless of their flags; the later loop brings the open ones back to
    // full opacity.
    for (int n = 2; n <= kCards; ++n) Level_Card[n]->setOpacity(kLockedOpacity);
    Next_Btn = Add_Image("Level_next.png", Design_Point(-100, 90), 10);
    Next_Btn->setOpacity(kFullOpacity);
    Back_Btn = Add_Image("Level_back.png", Design_Point(1124, 90), 10);
    Back_Btn->setOpacity(kDimArrowOpacity);
    for (int n = 2; n <= kCards; ++n) {
        if (unlockFlag(n) == 1) Level_Card[n]->setOpacity(kFullOpacity);
    }
    setTouchListener(engine::touchHandlers(this, &Level_Screen::onTouchBegan, &Level_Screen::onTouchMoved,
                                           &Level_Screen::onTouchEnded));
    // Card 1 moves from 1.0 s to 2.0 s, the buttons from 1.5 s to 2.5 s, so the two entrances
    // overlap by half a second.
    scheduleOnce(&Level_Screen::load_Lvl, 1.0f);
    scheduleOnce(&Level_Screen::load_btn, 1.5f);
    return true;
}

void Level_Screen::visitFields(engine::FieldVisitor& visitor) const {
    Scaled_Layer::visitFields(visitor);
    visitor("Bg_Sprite", Bg_Sprite);
    visitor("Home_Btn", Home_Btn);
    visitor("Level_Card", Level_Card, 1, 1);
    visitor("Next_Btn", Next_Btn);
    visitor("Back_Btn", Back_Btn);
    visitor("Card_Index", Card_Index);
}

void Level_Screen::load_Lvl(float) {
    // The one back-ease in of the screen; every other move eases in and out.
    Level_Card[1]->runAction(
        engine::act::easeBackIn(engine::act::moveTo(1.0f, Design_Point(kMiddleX, kCardY))));
}

// The arrows cross the screen to reach their places: Next goes from x 1124's opposite side, -100,
// to 924, and Back from 1124 to 100.
void Level_Screen::load_btn(float) {
    using namespace engine::act;
    Home_Btn->runAction(easeBackInOut(moveTo(1.0f, Design_Point(512, 50))));
    Next_Btn->runAction(easeBackInOut(moveTo(1.0f, Design_Point(924, 90))));
    Back_Btn->runAction(easeBackInOut(moveTo(1.0f, Design_Point(100, 90))));
}

void Level_Screen::Show_Lvl_1() { Show_Lvl(1); }
void Level_Screen::Show_Lvl_2() { Show_Lvl(2); }
void Level_Screen::Show_Lvl_3() { Show_Lvl(3); }
void Level_Screen::Show_Lvl_4() { Show_Lvl(4); }
void Level_Screen::Show_Lvl_5() { Show_Lvl(5); }
void Level_Screen::Show_Lvl_6() { Show_Lvl(6); }
void Level_Screen::Show_Lvl_7() { Show_Lvl(7); }
void Level_Screen::Show_Lvl_8() { Show_Lvl(8); }

// Expects card 1 to 8. For card 4, card 3 goes to x -512, card 4 to 512 and card 5 to 1536. At
// either end, slide drops the neighbour that does not exist, card 0 or card 9.
void Level_Screen::Show_Lvl(int card) {
    using namespace engine::act;
    // Dimming only shows that the end is reached: the arrow still takes taps, which the touch
    // methods answer without a slide.
    Next_Btn->setOpacity(card == kCards ? kDimArrowOpacity : kFullOpacity);
    Back_Btn->setOpacity(card == 1 ? kDimArrowOpacity : kFullOpacity);
    // Only these three move: the carousel moves by one card at a time, so
    // every other card already rests on its side.
    const auto slide = [this](int n, float x) {
        if (n < 1 || n > kCards) return;
        Level_Card[n]->runAction(easeBackInOut(moveTo(kSlideSeconds, Design_Point(x, kCardY))));
    };
    slide(card - 1, kBeforeX);
    slide(card, kMiddleX);
    slide(card + 1, kAfterX);
}

// A number outside 1 to 8 matches no case and moves nothing.
void Level_Screen::Slide_To(int card) {
    switch (card) {
    case 1: Show_Lvl_1(); break;
    case 2: Show_Lvl_2(); break;
    case 3: Show_Lvl_3(); break;
    case 4: Show_Lvl_4(); break;
    case 5: Show_Lvl_5(); break;
    case 6: Show_Lvl_6(); break;
    case 7: Show_Lvl_7(); break;
    case 8: Show_Lvl_8(); break;
    }
}

// Keeps a second tap from changing Card_Index while cards are still on their way. The one-shot
// timer is what turns touches on again.
void Level_Screen::Touch_Pause() {
    pauseTouchListeners();
    scheduleOnce(&Level_Screen::Touch_Resume, kSlideSeconds);
}

void Level_Screen::Touch_Resume(float) { resumeTouchListeners(); }

bool Level_Screen::onTouchBegan(const engine::Touch& touch) {
    // Touched tests against the stored point, so it must be updated before the first test.
    Take_Touch_Pos(touch);
    // Every test is made: a point inside two boxes triggers both.
    if (Touched(*Home_Btn)) {
        Play_Effect("Button.mp3");
        Pulse(*Home_Btn, 0.8f, 1.0f);
        engine::Director::get().replaceScene(HelloWorld::createScene(), kFadeSeconds);
    }
    if (Touched(*Next_Btn)) Next_Touched();
    if (Touched(*Back_Btn)) Back_Touched();
    // Position alone decides which open card a tap can hit; Card_Index is not consulted.
    for (int n = 1; n <= kCards; ++n) {
        // A locked card is not tested at all.
        if (isOpen(n) && Touched(*Level_Card[n])) Card_Touched(n);
    }
    return true;
}

// Counts first and corrects afterwards. From card 3, Card_Index goes from 2 to 3 and card 4 slides
// in; from card 8 it goes from 7 to 8, fails the range test and is set back to 7.
void Level_Screen::Next_Touched() {
    Play_Effect("Button.mp3");
    Pulse(*Next_Btn, 0.9f, 0.9f);
    ++Card_Index;
    if (Card_Index >= 1 && Card_Index <= kCards - 1) {
        Touch_Pause();
        Slide_To(Card_Index + 1);
    } else {
        // Already on the last card: sound and pulse only.
        Card_Index = kCards - 1;
    }
}

// From card 2, Card_Index goes from 1 to 0 and card 1 slides in; from card 1 it reaches -1 and is
// set back to 0.
void Level_Screen::Back_Touched() {
    Play_Effect("Button.mp3");
    Pulse(*Back_Btn, 0.9f, 0.9f);
    --Card_Index;
    if (Card_Index >= 0 && Card_Index <= kCards - 2) {
        Touch_Pause();
        Slide_To(Card_Index + 1);
    } else {
        // Already on the first card: sound and pulse only.
        Card_Index = 0;
    }
}

void Level_Screen::Card_Touched(int card) {
    Play_Effect("yupi.mp3");
    // The card rests at 1.2, so a pulse to 1.1 makes it shrink briefly and then return.
    Pulse(*Level_Card[card], 1.1f, 1.1f, kCardFactor);
    engine::Director::get().replaceScene(createLevelScene(card), kFadeSeconds);
}

void Level_Screen::onTouchMoved(const engine::Touch& touch) { Take_Touch_Pos(touch); }

void Level_Screen::onTouchEnded(const engine::Touch& touch) {
    Take_Touch_Pos(touch);
    Log_Touch_End(Touch_Pos);
}

}  // namespace app
