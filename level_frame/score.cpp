// Scoring: the reward of a right answer and the progress bar with its stars.

#include "engine/core/action.h"
#include "engine/core/format.h"
#include "level_frame/level_frame.h"

namespace level_frame {

void Level_Frame::Score_Plus() {
    const Reward& reward = Params_.Level_Reward;
    // A game with rewards of its own (level 1) gives them itself.
    if (reward.Path == Reward_Path::Own) return;
    Show_Praise("Perfect.png");
    auto plus = engine::Sprite::create(reward.Image);
    if (reward.Path == Reward_Path::Fixed) {
        Float_Up_Fixed(plus);
    } else {
        Float_Up_From_Touch(plus);
    }
    Add_Score(reward.Points);
}

void Level_Frame::Show_Praise(const std::string& badge) {
    app::Play_Effect("awesome.mp3");
    Result_Badge->setTexture(badge);
    Result_Badge->setVisible(true);
}

void Level_Frame::Add_Score(int points) {
    Score += points;
    Score_Label->setString(engine::format("%d", Score));
}

void Level_Frame::Float_Up_From_Touch(const engine::Ptr<engine::Node>& node) {
    // 1.1 as a double: a float factor would end the rise a little elsewhere.
    Float_Up(node, Touch_Pos, {Touch_Pos.x, static_cast<float>(static_cast<double>(Touch_Pos.y) * 1.1)});
}

void Level_Frame::Float_Up_Fixed(const engine::Ptr<engine::Node>& node) {
    Float_Up(node, Design_Point(512, 400), Design_Point(512, 450));
}

void Level_Frame::Float_Up(const engine::Ptr<engine::Node>& node, engine::Vec2 from, engine::Vec2 to) {
    node->setPosition(from);
    node->setScale(Scale_X, Scale_Y);
    addChild(node, 10);
    node->runAction(engine::act::sequence({engine::act::moveTo(0.5f, to), engine::act::fadeOut(0)}));
}

// Shows only the segment of the current score: every change of the score
// is followed by a call and adds at most one step, so the lower segments
// were shown by the calls before.
void Level_Frame::Score_Scroll() {
    int k = kSegments;
    while (k >= 1 && Score < k * Params_.Score_Step) --k;
    if (k < 1) return;
    Scroll_Sprite[k]->setVisible(true);
    // Star n comes with segment kStarSegment[n].
    constexpr int kStarSegment[kStars + 1] = {0, 4, 7, 9};
    for (int star = 1; star <= kStars; ++star) {
        if (k != kStarSegment[star]) continue;
        Star_Icon[star]->setVisible(true);
        Star_Earned[star] = 1;
    }
}

}  // namespace level_frame
