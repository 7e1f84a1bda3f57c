// The frame's fields for state dumps, in the order the class declares them.

#include "engine/core/fields.h"
#include "level_frame/level_frame.h"

namespace level_frame {

// Hands the frame's state to the visitor, each value under a literal name that must be changed by
// hand when a field is renamed. The base layer's fields go first, and a game's override calls this
// before adding its own, so a dump runs from base to derived. Params_ is not included.
void Level_Frame::visitFields(engine::FieldVisitor& v) const {
    Scaled_Layer::visitFields(v);
    v("Play_State", Play_State);
    v("Play_Bg", Play_Bg);
    v("Play_Rect_1", Play_Rect_1);
    v("Time_Frame", Time_Frame);
    v("Play_Rect_4", Play_Rect_4);
    // Passed even when the level has no such picture, so the list of names does not vary with the
    // parameters.
    v("Play_Rect_5", Play_Rect_5);
    v("Time_Panel", Time_Panel);
    v("Popup_Panel", Popup_Panel);
    v("Start_Title", Start_Title);
    v("Start_Btn", Start_Btn);
    v("Times_Up", Times_Up);
    v("Pause_Text", Pause_Text);
    v("Resume_Btn", Resume_Btn);
    v("Hurry_Flag", Hurry_Flag);
    v("Game_Started", Game_Started);
    v("Score_Label", Score_Label);
    v("Time_Label", Time_Label);
    // Numbered from 1 as the game numbers them; slot 0 is unused.
    v("Scroll_Sprite", Scroll_Sprite, 1, 1);
    v("Star_Icon", Star_Icon, 1, 1);
    v("Scroll_Line", Scroll_Line, 1, 1);
    // The trailing 1, 1 goes with arrays counted from 1; a new array of that kind needs it too.
    v("Star_Earned", Star_Earned, 1, 1);
    v("Result_Badge", Result_Badge);
    v("Score", Score);
    v("Time_Left", Time_Left);
    v("Time_Sec", Time_Sec);
    v("Time_Min", Time_Min);
    v("Complete_BG", Complete_BG);
    v("Complete_Panel", Complete_Panel);
    v("Big_Star", Big_Star, 1, 1);
    v("Complete_Home_Btn", Complete_Home_Btn);
    v("Complete_Restart_Btn", Complete_Restart_Btn);
    v("Complete_Menu", Complete_Menu);
    v("Final_Score_Label", Final_Score_Label);
    v("Max_Score_Label", Max_Score_Label);
    v("Setting_Btn", Setting_Btn);
    v("Drawer_Home_Btn", Drawer_Home_Btn);
    v("Drawer_Music_Btn", Drawer_Music_Btn);
    v("Drawer_Restart_Btn", Drawer_Restart_Btn);
    v("Drawer_Pause_Btn", Drawer_Pause_Btn);
    v("Setting_Menu", Setting_Menu);
    v("Setting_Closed", Setting_Closed);
    v("Start_Done", Start_Done);
}

}  // namespace level_frame
