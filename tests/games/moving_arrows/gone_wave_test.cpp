// A judgement after the latest wave has removed itself. A pause within
// 0.5 s of a resume leaves the resume's delayed input opening pending, so
// input opens under the pause popup while the second pause keeps the wave
// spawner stopped. The arrows that left the scene are never acted on again;
// sound, points and the new draw come as usual.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "session.h"
#include "support/field_probe.h"

namespace moving_arrows_test {
namespace {

using Strings = std::vector<std::string>;

// The pictures of the nodes `Arrow_Sprite` holds, whether in the scene or not.
class Arrow_Pictures : public test_support::Quiet_Visitor {
public:
    explicit Arrow_Pictures(const engine::Layer& layer) { layer.visitFields(*this); }
    const Strings& pictures() const { return pictures_; }
    const std::vector<bool>& running() const { return running_; }

    void node(std::string_view name, int, const engine::Node* node) override {
        if (name != "Arrow_Sprite" || !node) return;
        pictures_.push_back(static_cast<const engine::Sprite*>(node)->file());
        running_.push_back(node->isRunning());
    }

private:
    Strings pictures_;
    std::vector<bool> running_;
};

class MovingArrowsGoneWave : public ::testing::Test {
protected:
    void SetUp() override {
        session.Open_Level(3);
        session.Draw(Draws_For(Up, Left));
        session.Draw(Draws_For(Down, Right));
        session.Draw(Draws_For(Right, Right));
        session.Start();
        // Paused at 2.6 s: the last wave came at 2.5 s and is gone at 3.5 s.
        session.Pause_At(2.6);
        // Resumed at 3.0 s and paused again at 3.3 s: the second pause stops
        // the wave the resume asked for at 3.5 s, not the input opening due then.
        session.Resume_At(3.0);
        session.Open_Drawer_At(3.0 + 2 * kFrame);
        session.Pause_Item_At(3.3);
        ASSERT_EQ(session.Node("Resume_Btn")["x"].number(), 512) << "paused again";
        session.Run_To(3.5);
        ASSERT_EQ(session.Int("Play_State"), 1) << "input open under the popup";
        session.Run_To(3.6);
        ASSERT_TRUE(session.Arrows().empty());
    }

    Moving_Arrows_Session session;
};

TEST_F(MovingArrowsGoneWave, RightSwipeScoresAndDrawsAgainWithoutTouchingTheGoneArrows) {
    const std::size_t sounds = session.Audio_Mark();
    session.Swipe_At(3.7, {512, 384}, {-100, 0});
    EXPECT_EQ(session.Int("Score"), 10);
    EXPECT_EQ(session.Effects_Since(sounds), Strings{"awesome.mp3"});
    EXPECT_TRUE(session.Node("Result_Badge")["visible"].boolean());
    EXPECT_EQ(session.Nodes_With("plus_ten.png").size(), 1u);
    EXPECT_TRUE(session.Arrows().empty()) << "nothing shown in place of the recolour";
    const Arrow_Pictures gone(session.layer());
    ASSERT_EQ(gone.pictures().size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_FALSE(gone.running()[k]);
        EXPECT_EQ(gone.pictures()[k], Picture(Up, "moving")) << "a node that left the scene is left alone";
    }
    EXPECT_EQ(session.Int("Answer_Ready"), 0);
    session.Run_To(3.7 + 1.0 / 60 + 0.4);
    EXPECT_EQ(session.Int("Arrow_Face"), Down);
    EXPECT_EQ(session.Int("Arrow_Move"), Right);
    session.Run_To(3.7 + 1.0 / 60 + 1.4);
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
}

TEST_F(MovingArrowsGoneWave, WrongSwipeBuzzesAndDrawsAgainWithoutTouchingTheGoneArrows) {
    const std::size_t sounds = session.Audio_Mark();
    session.Swipe_At(3.7, {512, 384}, {0, 100});
    EXPECT_EQ(session.Int("Score"), 0);
    EXPECT_EQ(session.Effects_Since(sounds), Strings{"no_no_no.mp3"});
    const Arrow_Pictures gone(session.layer());
    for (const std::string& picture : gone.pictures()) EXPECT_EQ(picture, Picture(Up, "moving"));
    session.Run_To(3.7 + 1.0 / 60 + 1.4);
    EXPECT_EQ(session.Int("Arrow_Face"), Down);
    EXPECT_EQ(session.Int("Answer_Ready"), 1);
    // The next swipe under the popup is judged against the new travel.
    session.Swipe_At(5.3, {512, 384}, {100, 0});
    EXPECT_EQ(session.Int("Score"), 10);
    EXPECT_TRUE(session.Arrows().empty()) << "still no wave while paused";
}

}  // namespace
}  // namespace moving_arrows_test
