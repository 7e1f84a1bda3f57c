// A judgement after the latest wave has removed itself. The frame keeps
// input closed under the pause popup, so this level is run as a layer that
// opens input there itself, as a resume's delayed opening would if a pause
// came within its half second. The arrows that left the scene are never
// acted on again; sound, points and the new draw come as usual.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "games/moving_arrows/level_screen_3.h"
#include "session.h"

namespace moving_arrows_test {
namespace {

using Strings = std::vector<std::string>;

class Open_Under_Pause : public games::Level_Screen_3 {
public:
    void Open_Input() { Play_State = 1; }
};

// The pictures of the nodes `Arrow_Sprite` holds, whether in the scene or not.
class Arrow_Pictures : public engine::FieldVisitor {
public:
    explicit Arrow_Pictures(const engine::Layer& layer) { layer.visitFields(*this); }
    const Strings& pictures() const { return pictures_; }
    const std::vector<bool>& running() const { return running_; }

    void node(std::string_view name, int, const engine::Node* node) override {
        if (name != "Arrow_Sprite" || !node) return;
        pictures_.push_back(static_cast<const engine::Sprite*>(node)->file());
        running_.push_back(node->isRunning());
    }
    void field(std::string_view, int) override {}
    void field(std::string_view, bool) override {}
    void field(std::string_view, float) override {}
    void field(std::string_view, engine::Vec2) override {}
    void field(std::string_view, engine::Size) override {}
    void array(std::string_view, int, const int*, int) override {}
    void array(std::string_view, int, const float*, int) override {}
    void array(std::string_view, int, const bool*, int) override {}

private:
    Strings pictures_;
    std::vector<bool> running_;
};

class MovingArrowsGoneWave : public ::testing::Test {
protected:
    void SetUp() override {
        layer_ = engine::createLayer<Open_Under_Pause>();
        ASSERT_TRUE(layer_);
        session.Run(layer_);
        session.Draw(Draws_For(Up, Left));
        session.Draw(Draws_For(Down, Right));
        session.Draw(Draws_For(Right, Right));
        session.Start();
        // Paused at 2.6 s: the last wave came at 2.5 s and is gone at 3.5 s.
        session.Pause_At(2.6);
        session.Run_To(3.6);
        ASSERT_TRUE(session.Arrows().empty());
        layer_->Open_Input();
    }

    Moving_Arrows_Session session;
    engine::Ptr<Open_Under_Pause> layer_;
};

TEST_F(MovingArrowsGoneWave, RightSwipeScoresAndDrawsAgainWithoutTouchingTheGoneArrows) {
    const std::size_t sounds = session.Audio_Mark();
    session.Swipe_At(3.7, {512, 384}, {-100, 0});
    EXPECT_EQ(session.Int("Score"), 10);
    EXPECT_EQ(session.Effects_Since(sounds), Strings{"awesome.mp3"});
    EXPECT_TRUE(session.Node("Result_Badge")["visible"].boolean());
    EXPECT_EQ(session.Nodes_With("plus_ten.png").size(), 1u);
    EXPECT_TRUE(session.Arrows().empty()) << "nothing shown in place of the recolour";
    const Arrow_Pictures gone(*layer_);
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
    const Arrow_Pictures gone(*layer_);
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
