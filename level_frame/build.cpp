// The build of a level scene: every node of the frame in its first state,
// with the game's own nodes added at the level's build point.

#include "app/admob_helper.h"
#include "app/globals.h"
#include "engine/core/format.h"
#include "engine/core/services.h"
#include "level_frame/level_frame.h"

namespace level_frame {

namespace {
// Assembles the level scene in one pass: init runs the build steps in a fixed order and fills the
// node fields that the clock, the drawer and the games later move, show and hide. Parts that
// appear later are built now but kept out of sight by visibility, zero opacity, zero scale or a
// parked position. Stacking goes by z: board 0, display and badge 5, popup board 8, drawer 10,
// results 15. The game's own Load_Game runs inside this sequence, at the point its parameters
// name.
const char* const kFont = "arial.ttf";
constexpr float kFontSize = 35;
constexpr engine::Color3 kBlack{0, 0, 0};
}  // namespace

// Only stores the parameters. The build waits for init because it calls the virtual Load_Game, and
// a call from this constructor would not reach the derived game's override.
Level_Frame::Level_Frame(Level_Params params) : Params_(std::move(params)) {}

bool Level_Frame::init() {
    if (!Scaled_Layer::init()) return false;
    Send_Host_Command();
    Take_Visible_Size();
    Build_Board_Frames();
    Build_Progress_Bar();
    // A game loaded here finds the board frames and the progress bar only; the labels, star icons
    // and Result_Badge are not assigned yet, so its Load_Game must not use them.
    Load_Game_At(Load_Point::B);
    Build_HUD_Labels();
    Build_Star_Icons();
    Build_Scroll_Lines();
    Build_Result_Badge();
    Load_Game_At(Load_Point::A);
    Build_Popup_Board();
    Build_Results_Panel();
    Build_Results_Buttons();
    Build_Setting_Menu();
    // Has to follow Build_Setting_Menu, whose items it disables and slides away. It also puts
    // Setting_Closed in step with what is on screen.
    Close_Drawer();
    Apply_Music_Switch();
    Register_Touch();
    Load_Game_At(Load_Point::C);
    return true;
}

void Level_Frame::Send_Host_Command() {
    if (!Params_.Host_Command.empty()) app::AdmobHelper::getInstance()->openURL(Params_.Host_Command.c_str());
}

void Level_Frame::Build_Board_Frames() {
    Play_Bg = Add_Image("Play_bg.png", Design_Point(512, 384), 0);
    Play_Rect_1 = Add_Image("Rectangle_01.png", Design_Point(512, 344), 0);
    Time_Frame = Add_Image("Rectangle_03.png", Design_Point(512, 344), 0);
    Play_Rect_4 = Add_Image("Rectangle_04.png", Design_Point(512, 344), 0);
    // With the flag off, as in level 1, Play_Rect_5 gets no sprite here, so check it before use.
    if (Params_.Play_Rect_5) Play_Rect_5 = Add_Image("Rectangle_05.png", Design_Point(512, 344), 0);
    Time_Panel = Add_Image("time_pnl.png", Design_Point(950, 384), 0);
}

void Level_Frame::Build_Progress_Bar() {
    // The format gives "Scroll_010.png" and "Scroll_011.png" for the last two.
    for (int k = 1; k <= kSegments; ++k) {
        Scroll_Sprite[k] = Add_Image(engine::format("Scroll_0%d.png", k), {}, 5);
        Scroll_Sprite[k]->setVisible(false);
    }
    for (int k = 1; k <= kSegments; ++k) Scroll_Sprite[k]->setPosition(Design_Point(964, 277));
}

void Level_Frame::Build_HUD_Labels() {
    Time_Label = Add_Label("01:00", Design_Point(950, 545), 5);
    Score_Label = Add_Label("0", Design_Point(950, 435), 5);
}

void Level_Frame::Build_Star_Icons() {
    // Slot 0 is filler, since stars count from 1. The table covers three stars; a larger kStars
    // would read past its end, here and in Build_Scroll_Lines.
    const float ys[] = {0, 244, 309, 350};
    for (int k = 1; k <= kStars; ++k) Star_Icon[k] = Add_Image("star_small.png", Design_Point(919, ys[k]), 5);
    for (int k = 1; k <= kStars; ++k) Star_Icon[k]->setVisible(false);
}

void Level_Frame::Build_Scroll_Lines() {
    const float ys[] = {0, 245, 310, 351};
    // Each line sits one design unit above its star icon (245 over 244, for example) and, unlike
    // the icon, shows from the start.
    for (int k = 1; k <= kStars; ++k) Scroll_Line[k] = Add_Image("Scroll_line.png", Design_Point(964, ys[k]), 5);
}

void Level_Frame::Build_Result_Badge() {
    // One sprite serves several messages: the hurry blink swaps in its own picture and also hides
    // the badge, so the picture set here is only a first value.
    Result_Badge = Add_Image("Perfect.png", Design_Point(110, 345), 5);
    Result_Badge->setVisible(false);
}

void Level_Frame::Build_Popup_Board() {
    // Hangs from its top edge, so it folds up to y 628 as its y scale goes to 0.
    Popup_Panel = Add_Image("start_bg.png", Design_Point(512, 628), 8);
    Popup_Panel->setAnchorPoint({0.5f, 1.0f});
    Start_Title = Add_Image(Params_.Start_Picture, Design_Point(512, 420), 8);
    Start_Btn = Add_Image("click_to_start.png", Design_Point(512, 185), 8);
    Times_Up = Add_Image("times_up.png", Design_Point(512, 346), 8);
    // Zero opacity rather than setVisible(false), because a fade-in changes opacity alone and
    // would leave an invisible node unseen.
    Times_Up->setOpacity(0);
    Pause_Text = Add_Image("pause_txt.png", Design_Point(512, 450), 8);
    Pause_Text->setOpacity(0);
    // Parked off the board as well as transparent; Pause_Method brings it to (512, 250) and
    // Pause_Play_M sends it back.
    Resume_Btn = Add_Image("tap_to_play.png", Design_Point(kResume_Off_Board), 8);
    Resume_Btn->setOpacity(0);
}

void Level_Frame::Build_Results_Panel() {
    Complete_BG = Add_Image("level_Complete_BG.png", Design_Point(512, 384), 15);
    Complete_BG->setOpacity(0);
    Complete_Panel = Add_Image("level_Complete.png", Design_Point(512, 1118), 15);
    const engine::Vec2 parked[] = {{}, {377, 1182}, {514, 1195}, {652, 1183}};
    for (int k = 1; k <= kStars; ++k) {
        Big_Star[k] = Add_Image("star_big.png", Design_Point(parked[k]), 15);
        Big_Star[k]->setScale(0, 0);
    }
    // Parked one screen height above their places; the 768 is not scaled.
    Final_Score_Label = Add_Label("0", {585 * Scale_X, 295 * Scale_Y + 768}, 15);
    // With Scale_Y 0.5 this y is 255 * 0.5 + 768 = 895.5, where scaling the whole sum would give
    // 511.5. A move that brings the label to its place must therefore cover an unscaled 768.
    Max_Score_Label = Add_Label(Params_.Max_Label, {585 * Scale_X, 255 * Scale_Y + 768}, 15);
}

// Menu items sit at offsets from the menu, which scale like design points.
void Level_Frame::Build_Results_Buttons() {
    Complete_Home_Btn = Menu_Item("home.png", &Level_Frame::Home_Method, Design_Point(-100, -240));
    Complete_Home_Btn->setScale(0, 0);
    Complete_Restart_Btn = Menu_Item("Refresh.png", &Level_Frame::Restart_Method, Design_Point(100, -240));
    Complete_Restart_Btn->setScale(0, 0);
    Complete_Menu = engine::Menu::create({Complete_Restart_Btn, Complete_Home_Btn});
    addChild(Complete_Menu, 15);
    // Zero scale hides the buttons and this bars their callbacks; putting them to use means
    // undoing both.
    Complete_Home_Btn->setEnabled(false);
    Complete_Restart_Btn->setEnabled(false);
}

void Level_Frame::Build_Setting_Menu() {
    // The mean of both scales keeps the round trip of width and height equal, so icons are not
    // stretched: 1.2 and 0.8 give 1.0 each way.
    const float itemScale = (Scale_X + Scale_Y) / 2;
    Setting_Btn = Menu_Item("setting.png", &Level_Frame::settings_Action, Design_Point(-450, 200));
    Drawer_Home_Btn = Menu_Item("home.png", &Level_Frame::Home_Method, Design_Point(-450, 100));
    Drawer_Music_Btn = Menu_Item("music_on.png", &Level_Frame::Sound_Method, Design_Point(-450, 0));
    Drawer_Restart_Btn = Menu_Item("Refresh.png", &Level_Frame::Restart_Method, Design_Point(-450, -100));
    Drawer_Pause_Btn = Menu_Item("pause.png", &Level_Frame::Pause_Method, Design_Point(-450, -200));
    for (auto* item : {&Setting_Btn, &Drawer_Home_Btn, &Drawer_Music_Btn, &Drawer_Restart_Btn, &Drawer_Pause_Btn})
        (*item)->setScale(itemScale);
    // The settings button last, so it is drawn above the closed items.
    Setting_Menu =
        engine::Menu::create({Drawer_Pause_Btn, Drawer_Restart_Btn, Drawer_Music_Btn, Drawer_Home_Btn, Setting_Btn});
    addChild(Setting_Menu, 10);
}

// Brings a new scene in line with the global switch, which outlives scenes. It changes the picture
// of Drawer_Music_Btn, so the settings menu must exist first. Sound_Method makes the same audio
// calls when the switch flips; keep the two alike.
void Level_Frame::Apply_Music_Switch() {
    auto& audio = engine::audio();
    if (app::MUSIC == 1) {
        audio.resumeMusic();
        Drawer_Music_Btn->setNormalImage("music_on.png");
        audio.setEffectsVolume(5.0f);  // above the 0-1 range: full volume
    } else {
        Drawer_Music_Btn->setNormalImage("music_off.png");
        audio.pauseMusic();
        audio.setEffectsVolume(0.0f);
    }
}

void Level_Frame::Register_Touch() {
    setTouchListener(engine::touchHandlers(this, &Level_Frame::onTouchBegan, &Level_Frame::onTouchMoved,
                                           &Level_Frame::onTouchEnded));
}

// init asks at B, A and C in that order, and only the matching point calls Load_Game, so the
// game's nodes are added once.
void Level_Frame::Load_Game_At(Load_Point point) {
    if (Params_.Load_Game_Point == point) Load_Game();
}

// Takes a final position, not a design point: callers scale it themselves, which lets the results
// labels add their unscaled 768.
engine::Ptr<engine::Label> Level_Frame::Add_Label(const std::string& text, engine::Vec2 at, int z) {
    auto label = engine::Label::create(text, kFont, kFontSize);
    label->setPosition(at);
    label->setScale(Scale_X, Scale_Y);
    addChild(label, z);
    label->setColor(kBlack);
    return label;
}

// Uses one picture for both button states and does not add the item to anything; the caller must
// hand it to a Menu.
engine::Ptr<engine::MenuItem> Level_Frame::Menu_Item(const std::string& file,
                                                          void (Level_Frame::*callback)(engine::Node*),
                                                          engine::Vec2 offset) {
    auto item = engine::MenuItem::create(file, file, this, callback);
    item->setPosition(offset);
    return item;
}

}  // namespace level_frame
