#pragma once
// The level base every level scene carries: the common level state, the HUD,
// the popup board (start, pause, time up), the settings drawer, the 60-second
// clock with its hurry blink, scoring, and the results panel that unlocks the
// next level. A level class derives from it, hands it its Level_Params,
// plugs its game in through the hooks, and makes the moves the games share
// with the operations below (float the reward, park, grow in, lock input).
//
// Arrays keep the game's numbering: an array of n items has n + 1 slots and
// slot 0 is unused, so `Scroll_Sprite[k]` is segment k (1 to 11).

#include <string>

#include "app/scaled_layer.h"
#include "engine/core/action.h"
#include "engine/core/label.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/core/touch.h"
#include "level_frame/level_params.h"

namespace level_frame {

class Level_Frame : public app::Scaled_Layer {
public:
    explicit Level_Frame(Level_Params params);
    ~Level_Frame() override = default;

    // The build at creation; false only when the engine's layer fails.
    bool init() override;
    // Lists the frame's fields; a game overrides it, calls this first and
    // then lists its own.
    void visitFields(engine::FieldVisitor& visitor) const override;
    std::string className() const override { return "Level_Frame"; }

protected:
    static constexpr int kSegments = 11;  // of the progress bar
    static constexpr int kStars = 3;
    // Where the resume button waits, design units, while no pause shows it.
    static constexpr engine::Vec2 kResume_Off_Board{50000, 50000};

    // The values of `Play_State`; the dumps print these integers.
    static constexpr int kStart_Popup = 10;     // the start popup is shown
    static constexpr int kInput_Closed = 0;     // running, input closed (level 1 only)
    static constexpr int kInput_Open = 1;       // the game's touch hooks run
    static constexpr int kPaused_Or_Over = 20;  // paused or time up; levels 2-8 also 0.5 s after a resume

    // --- hooks: the game's part, empty by default ---------------------------
    virtual void Load_Game() {}     // its nodes, at the level's build point
    virtual void Start_Game() {}    // its part of the start tap
    virtual void Pause_Game() {}    // the drawer's pause
    virtual void Resume_Game() {}   // the resume tap
    virtual void Stop_Game() {}     // time up
    virtual void Play_Touch() {}    // touch-down while input is open
    virtual void Play_Move() {}     // touch-move while input is open
    virtual void Play_Release() {}  // touch-up while input is open

    // --- operations the games call ------------------------------------------
    void Start_Clock();
    void Score_Plus();
    void Score_Scroll();
    // The parts of a reward: "awesome.mp3" with `badge` on Result_Badge, and
    // the points added to Score and shown.
    void Show_Praise(const std::string& badge);
    void Add_Score(int points);
    // The floating reward, and the signs that float like it: the node is
    // added at z 10 at the design scale, rises for 0.5 s and then turns fully
    // transparent at once; it stays in the scene until the scene is discarded.
    // From Touch_Pos up by a tenth of its height, not by a design offset.
    void Float_Up_From_Touch(const engine::Ptr<engine::Node>& node);
    // From design (512, 400) to (512, 450), whatever was touched.
    void Float_Up_Fixed(const engine::Ptr<engine::Node>& node);
    // Spare sprites wait in the park, off the board at design (5000, 5000),
    // rather than hidden. A picture added there; a sprite sent back there,
    // opaque again after any fade, so it shows wherever it is unparked; and
    // one placed on the board at a layer point.
    engine::Ptr<engine::Sprite> Add_Parked(const std::string& file, int z);
    void Park(engine::Node& node) const;
    void Unpark(engine::Node& node, engine::Vec2 at) const;
    // A circle that pops up: a new picture at a layer point, added at z 5 at
    // scale 0 and grown by `growth`, most often Grow_To_Full: in 0.5 s to the
    // design scale.
    engine::Ptr<engine::Sprite> Grow_In_At(const std::string& file, engine::Vec2 spot, engine::IntervalPtr growth);
    engine::IntervalPtr Grow_To_Full() const;
    void TapSound();    // "Button.mp3"
    void TapSound_2();  // "Popup_Button.mp3"
    // The input lock of a judged tap: its click, and no touch reaches the
    // level for `seconds`, until touch_resume1. The menus keep their own
    // listeners; the touch handler that locks runs to its end.
    void Lock_Input(float seconds);
    void touch_resume1(float dt);

    // --- common level state (after Touch_Pos, Visible_Size, Scale_X and
    // Scale_Y of the scale convention) ----------------------------------------
    int Play_State = kStart_Popup;
    engine::Ptr<engine::Sprite> Play_Bg;
    engine::Ptr<engine::Sprite> Play_Rect_1;
    engine::Ptr<engine::Sprite> Time_Frame;
    engine::Ptr<engine::Sprite> Play_Rect_4;
    engine::Ptr<engine::Sprite> Play_Rect_5;
    engine::Ptr<engine::Sprite> Time_Panel;
    engine::Ptr<engine::Sprite> Popup_Panel;
    engine::Ptr<engine::Sprite> Start_Title;
    engine::Ptr<engine::Sprite> Start_Btn;
    engine::Ptr<engine::Sprite> Times_Up;
    engine::Ptr<engine::Sprite> Pause_Text;
    engine::Ptr<engine::Sprite> Resume_Btn;
    int Hurry_Flag = 0;
    int Game_Started = 0;
    engine::Ptr<engine::Label> Score_Label;
    engine::Ptr<engine::Label> Time_Label;
    engine::Ptr<engine::Sprite> Scroll_Sprite[kSegments + 1];
    engine::Ptr<engine::Sprite> Star_Icon[kStars + 1];
    engine::Ptr<engine::Sprite> Scroll_Line[kStars + 1];
    int Star_Earned[kStars + 1] = {};
    engine::Ptr<engine::Sprite> Result_Badge;
    int Score = 0;
    int Time_Left = 60;
    int Time_Sec = 0;
    int Time_Min = 0;
    engine::Ptr<engine::Sprite> Complete_BG;
    engine::Ptr<engine::Sprite> Complete_Panel;
    engine::Ptr<engine::Sprite> Big_Star[kStars + 1];
    engine::Ptr<engine::MenuItem> Complete_Home_Btn;
    engine::Ptr<engine::MenuItem> Complete_Restart_Btn;
    engine::Ptr<engine::Menu> Complete_Menu;
    engine::Ptr<engine::Label> Final_Score_Label;
    engine::Ptr<engine::Label> Max_Score_Label;
    engine::Ptr<engine::MenuItem> Setting_Btn;
    engine::Ptr<engine::MenuItem> Drawer_Home_Btn;
    engine::Ptr<engine::MenuItem> Drawer_Music_Btn;
    engine::Ptr<engine::MenuItem> Drawer_Restart_Btn;
    engine::Ptr<engine::MenuItem> Drawer_Pause_Btn;
    engine::Ptr<engine::Menu> Setting_Menu;
    bool Setting_Closed = true;
    // The start sequence runs once per scene; a later start tap only clicks.
    bool Start_Done = false;

private:
    // --- the build, step by step ----------------------------------------------
    void Send_Host_Command();
    void Build_Board_Frames();
    void Build_Progress_Bar();
    void Build_HUD_Labels();
    void Build_Star_Icons();
    void Build_Scroll_Lines();
    void Build_Result_Badge();
    void Build_Popup_Board();
    void Build_Results_Panel();
    void Build_Results_Buttons();
    void Build_Setting_Menu();
    void Apply_Music_Switch();
    void Register_Touch();
    void Load_Game_At(Load_Point point);

    engine::Ptr<engine::Label> Add_Label(const std::string& text, engine::Vec2 at, int z);
    void Float_Up(const engine::Ptr<engine::Node>& node, engine::Vec2 from, engine::Vec2 to);
    engine::Ptr<engine::MenuItem> Menu_Item(const std::string& file, void (Level_Frame::*callback)(engine::Node*),
                                                 engine::Vec2 offset);

    // --- touch --------------------------------------------------------------------
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

    // --- start ------------------------------------------------------------------------
    void Start_Play();
    void Start_Tch(float dt);

    // --- clock, hurry blink, pause and resume ----------------------------------------
    void Timer(float dt);
    void hurry_Anim_1(float dt);
    void hurry_Anim_2(float dt);
    void Pause_Method(engine::Node* sender);
    void Pause_Play_M();
    void Pause_M1(float dt);

    // --- settings drawer ----------------------------------------------------------------
    void settings_Action(engine::Node* sender);
    void Open_Drawer();
    void Close_Drawer();
    void Sound_Method(engine::Node* sender);
    void Home_Method(engine::Node* sender);
    void Restart_Method(engine::Node* sender);

    // --- time up and results ---------------------------------------------------------------
    void GameOver(float dt);
    void Level_Complete(float dt);
    void Unlock_Next_Level();
    void Star_Effect_1(float dt);
    void Star_Effect_2(float dt);
    void Star_Effect_3(float dt);
    void Star_Effect(int k);
    using Timer_Step = void (Level_Frame::*)(float);
    static Timer_Step Star_Effect_Step(int k);  // Star_Effect_k
    void BTN_Effect(float dt);

    const Level_Params Params_;
};

}  // namespace level_frame
