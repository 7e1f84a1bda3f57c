// Scoring: the reward of a right answer, the progress bar and its stars.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/core/sprite.h"
#include "node_view.h"
#include "support/level_session.h"
#include "test_game.h"

namespace level_frame_tests {
namespace {

using test_support::Field_Probe;
using test_support::Level_Session;

// A game that scores every judged touch: +10 on a bar of 20-point steps.
class Score : public testing::Test {
protected:
    // Path is the one parameter the tests vary. The 1.5 s after the start tap are 90 frames, the
    // moment at which a game with these parameters opens input, so the first tap after Play() is
    // already judged.
    void Play(level_frame::Reward_Path path = level_frame::Reward_Path::Touch) {
        auto params = Test_Game::Params_Like_Level_4();
        params.Score_Step = 20;
        params.Level_Reward.Path = path;
        game = Test_Game::Make(params);
        ASSERT_NE(game, nullptr);
        game->scoreOnTouch = true;
        session.Run(game);
        session.Tap_Start();
        session.wait(1.5);
        ASSERT_EQ(session.probe().integer("Play_State"), 1);
    }
    // The rewards added so far, oldest first.
    std::vector<const engine::Sprite*> Rewards() const {
        std::vector<const engine::Sprite*> rewards;
        for (const auto& child : game->children()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
            // A reward is told from the game's other children by its z-order and by the picture
            // that Params_Like_Level_4 names; if either changes, this list comes back empty. The
            // pointers are borrowed from the game's child list.
            if (sprite && sprite->zOrder() == 10 && sprite->file() == "plus_ten.png") rewards.push_back(sprite);
        }
        return rewards;
    }

    Level_Session session;
    engine::Ptr<Test_Game> game;
};

TEST_F(Score, TheBarAndTheStarsFollowTheScoreStepByStep) {
    Play();
    // 23 taps make 230 points. The 22nd, at 220, shows the eleventh piece of the bar; the 23rd
    // checks that the score goes on while the bar stays full.
    for (int n = 1; n <= 23; ++n) {
        session.driver().tap({300, 400});
        const int score = 10 * n;
        const Field_Probe fields = session.probe();
        SCOPED_TRACE("score " + std::to_string(score));
        ASSERT_EQ(fields.integer("Score"), score);
        EXPECT_EQ(pictureOf(*fields.node("Score_Label")), std::to_string(score));
        // Integer division drops half steps: 30 points still show one piece, 40 show two.
        const int shown = std::min(11, score / 20);
        for (int k = 1; k <= 11; ++k) {
            EXPECT_EQ(fields.node("Scroll_Sprite[" + std::to_string(k) + "]")->isVisible(), k <= shown) << k;
        }
        // Entry 0 is a filler that lets k index stars and thresholds alike. The stars fall due
        // after 4, 7 and 9 steps of 20 points, at taps 8, 14 and 18.
        const int thresholds[] = {0, 80, 140, 180};
        for (int k = 1; k <= 3; ++k) {
            const bool earned = score >= thresholds[k];
            EXPECT_EQ(fields.node("Star_Icon[" + std::to_string(k) + "]")->isVisible(), earned) << k;
            EXPECT_EQ(fields.integer("Star_Earned[" + std::to_string(k) + "]"), earned ? 1 : 0) << k;
        }
    }
    EXPECT_EQ(Rewards().size(), 23u);
}

TEST_F(Score, EachRewardClicksShowsTheBadgeAndRisesFromTheTouchPoint) {
    Play();
    const std::size_t sounds = session.Audio_Mark();
    session.driver().tap({300, 600});
    // This touch comes last, so its reward is one frame into its rise at the first position check,
    // while the earlier reward has already run longer.
    session.driver().tap({700, 10});
    EXPECT_EQ(session.Effects_Since(sounds), (std::vector<std::string>{"awesome.mp3", "awesome.mp3"}));
    const engine::Node& badge = *session.probe().node("Result_Badge");
    EXPECT_TRUE(badge.isVisible());
    EXPECT_EQ(pictureOf(badge), "Perfect.png");

    const auto rewards = Rewards();
    ASSERT_EQ(rewards.size(), 2u);
    // One frame of its 30-frame rise, from the touch point.
    EXPECT_FLOAT_EQ(rewards[1]->position().x, 700);
    EXPECT_NEAR(rewards[1]->position().y, 10 + 1.0 / 30, 1e-3);
    EXPECT_FLOAT_EQ(rewards[0]->scaleX(), 1);
    // 0.55 s is 33 frames, three more than the rise lasts, so both rewards have come to rest.
    session.wait(0.55);
    // A tenth of the height above the bottom edge: 60 units up at y 600,
    // one unit at y 10. Both float on and end transparent.
    EXPECT_EQ(rewards[0]->position(), (engine::Vec2{300, 660}));
    EXPECT_EQ(rewards[1]->position(), (engine::Vec2{700, 11}));
    for (const auto* reward : rewards) {
        EXPECT_EQ(reward->opacity(), 0);
        EXPECT_TRUE(reward->isRunning()) << "rewards stay in the scene";
    }
    EXPECT_EQ(pictureOf(*session.probe().node("Score_Label")), "20");
}

TEST_F(Score, AFixedPathRewardRisesFromTheSamePlaceWhateverWasTouched) {
    Play(level_frame::Reward_Path::Fixed);
    session.driver().tap({200, 150});
    session.driver().tap({800, 600});
    const auto rewards = Rewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_FLOAT_EQ(rewards[1]->position().x, 512);
    // The fixed rise covers 50 units in 30 frames, so the newer reward stands near 401.67 after
    // its first frame.
    EXPECT_NEAR(rewards[1]->position().y, 400 + 50.0 / 30, 1e-3);
    session.wait(0.55);
    for (const auto* reward : rewards) EXPECT_EQ(reward->position(), (engine::Vec2{512, 450}));
}

TEST_F(Score, WithMusicOffTheRewardIsSilentButOtherwiseTheSame) {
    Play();
    // Switched off after the game was built and started, so the silence shows that the setting is
    // read when the reward is given.
    app::MUSIC = 0;
    const std::size_t sounds = session.Audio_Mark();
    session.driver().tap({300, 400});
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
    EXPECT_EQ(session.probe().integer("Score"), 10);
    EXPECT_TRUE(session.probe().node("Result_Badge")->isVisible());
    EXPECT_EQ(Rewards().size(), 1u);
}

TEST_F(Score, ALevelWithItsOwnRewardsGetsNothingFromTheFrameReward) {
    Play(level_frame::Reward_Path::Own);
    const std::size_t sounds = session.Audio_Mark();
    const std::size_t children = game->children().size();
    session.driver().tap({300, 400});
    EXPECT_EQ(session.probe().integer("Score"), 0);
    EXPECT_EQ(game->children().size(), children);
    EXPECT_TRUE(session.Effects_Since(sounds).empty());
}

}  // namespace
}  // namespace level_frame_tests
