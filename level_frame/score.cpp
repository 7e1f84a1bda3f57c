// Scoring: the reward of a right answer and the progress bar with its stars.

#include "engine/core/action.h"
#include "engine/core/format.h"
#include "level_frame/level_frame.h"

namespace level_frame {

void Level_Frame::Score_Plus() {
    const Reward& reward = Params_.Level_Reward;
    // A game with rewards of its own (level 1) gives them itself.
    if (reward.Path == Reward_Path::Own) return;
    app::Play_Effect("awesome.mp3");
    Result_Badge->setTexture("Perfect.png");
    Result_Badge->setVisible(true);

    engine::Vec2 from = Touch_Pos;
    // Rises by a tenth of the touch point's height, not by a design offset.
    engine::Vec2 to{Touch_Pos.x, static_cast<float>(static_cast<double>(Touch_Pos.y) * 1.1)};
    if (reward.Path == Reward_Path::Fixed) {
        from = Design_Point(512, 400);
        to = Design_Point(512, 450);
    }
    // Stays in the scene, transparent, until the scene is discarded.
    auto plus = engine::Sprite::create(reward.Image);
    plus->setPosition(from);
    plus->setScale(Scale_X, Scale_Y);
    addChild(plus, 10);
    plus->runAction(engine::act::sequence({engine::act::moveTo(0.5f, to), engine::act::fadeOut(0)}));

    Score += reward.Points;
    Score_Label->setString(engine::format("%d", Score));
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
