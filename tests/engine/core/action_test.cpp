// Actions on the frame clock: start values, end values and midpoints (eased
// by the standard curves), overlapping actions, sequences with leftover time
// and zero-length steps, repeat for ever, remove self, and inert nodes.

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "core_fixture.h"
#include "engine/core/action.h"
#include "engine/core/layer.h"

namespace {

using core_test::CoreTest;
using engine::Director;
namespace act = engine::act;

// The curves written out independently of the engine.
constexpr double kS = 1.70158;
// Starts by going the wrong way: the result is negative until t passes kS / (kS + 1), about 0.63.
// At 0.5 it is 0.25 * (1.35079 - 1.70158) = -0.0876975.
double backInRef(double t) { return t * t * ((kS + 1) * t - kS); }
double backInOutRef(double t) {
    const double s = kS * 1.525;
    t *= 2;
    if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}
// Four parabolas, each returning to 1 where the next begins, so the order of the tests on t picks
// the bounce. At 0.5 the second applies: 7.5625 * 0.04545 squared + 0.75 = 0.765625.
double bounceOutRef(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) return 7.5625 * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
    if (t < 2.5 / 2.75) return 7.5625 * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
    return 7.5625 * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
}
double linear(double t) { return t; }

class ActionTest : public CoreTest {
protected:
    // The base set-up must come first, because it resets the director that then runs this scene.
    // The scene is already running when node_ joins it, so an action given to node_ moves at the
    // very next frame, and the frame count is still 0 when a test begins.
    void SetUp() override {
        CoreTest::SetUp();
        scene_ = engine::Scene::create();
        layer_ = engine::createLayer<engine::Layer>();
        scene_->addChild(layer_);
        Director::get().runFirstScene(scene_);
        node_ = engine::Node::create();
        layer_->addChild(node_);
    }

    // These pointers keep their objects alive, so a test that checks for a node's release has to
    // reset node_ first.
    engine::Ptr<engine::Scene> scene_;
    engine::Ptr<engine::Layer> layer_;
    engine::Ptr<engine::Node> node_;
};

TEST(EasingCurves, MatchTheStandardFormulas) {
    // A few values worked out by hand, then a sweep against the formulas.
    EXPECT_NEAR(act::backIn(0.5f), -0.0876975, 1e-6);
    EXPECT_NEAR(act::backInOut(0.25f), -0.0996818, 1e-6);
    EXPECT_NEAR(act::backInOut(0.75f), 1.0996818, 1e-6);
    EXPECT_NEAR(act::bounceOut(0.5f), 0.765625, 1e-6);
    for (int i = 0; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100;
        EXPECT_NEAR(act::backIn(t), backInRef(t), 1e-5) << t;
        EXPECT_NEAR(act::backInOut(t), backInOutRef(t), 1e-5) << t;
        EXPECT_NEAR(act::bounceOut(t), bounceOutRef(t), 1e-5) << t;
    }
    // The ends are compared exactly, not within a tolerance: an eased action can only land on its
    // end value if its curve gives exactly 1 there.
    EXPECT_EQ(act::backIn(1), 1.0f);
    EXPECT_EQ(act::backInOut(1), 1.0f);
    EXPECT_EQ(act::bounceOut(1), 1.0f);
    EXPECT_EQ(act::bounceOut(0), 0.0f);
}

TEST_F(ActionTest, ActionsReachTheirCurveAtEveryFrameAndEndExactly) {
    using Make = std::function<engine::IntervalPtr()>;
    using Read = std::function<double(const engine::Node&)>;
    const Read x = [](const engine::Node& n) { return n.position().x; };
    // Each case holds a factory rather than an action, so that every run gets a new one. No start
    // value is set on the node, so "from" also pins the defaults: position 0, scale 1, rotation 0.
    const struct Case {
        const char* name;
        Make make;
        Read read;
        double from, to;
        double (*curve)(double);
    } cases[] = {
        {"moveTo", [] { return act::moveTo(1.0f, {100, 40}); }, x, 0, 100, linear},
        {"moveTo y", [] { return act::moveTo(1.0f, {100, 40}); }, [](const engine::Node& n) { return n.position().y; },
         0, 40, linear},
        {"scaleTo", [] { return act::scaleTo(1.0f, 3); }, [](const engine::Node& n) { return n.scaleY(); }, 1, 3, linear},
        {"scaleTo x", [] { return act::scaleTo(1.0f, 0.5f, 2); }, [](const engine::Node& n) { return n.scaleX(); }, 1,
         0.5, linear},
        {"rotateTo", [] { return act::rotateTo(1.0f, -90); }, [](const engine::Node& n) { return n.rotation(); }, 0,
         -90, linear},
        {"backIn", [] { return act::easeBackIn(act::moveTo(1.0f, {100, 40})); }, x, 0, 100, backInRef},
        {"backInOut", [] { return act::easeBackInOut(act::moveTo(1.0f, {100, 40})); }, x, 0, 100, backInOutRef},
        {"bounceOut", [] { return act::easeBounceOut(act::scaleTo(1.0f, 3)); },
         [](const engine::Node& n) { return n.scaleX(); }, 1, 3, bounceOutRef},
    };
    // A new node per case keeps one case's end values out of the next one's start. With moveTo,
    // frame 15 expects 100 * 15 / 60 = 25; with backIn, frame 30 expects about -8.77, so values
    // outside the range from start to end must not be clamped.
    for (const Case& c : cases) {
        auto node = engine::Node::create();
        layer_->addChild(node);
        node->runAction(c.make());
        for (int f = 1; f <= 60; ++f) {
            runFrames(1);
            const double expected = c.from + (c.to - c.from) * c.curve(f / 60.0);
            EXPECT_NEAR(c.read(*node), expected, 1e-3) << c.name << " at frame " << f;
        }
        // The last frame must give the end value without rounding error, and the finished action
        // must be gone in that same frame.
        EXPECT_EQ(c.read(*node), c.to) << c.name;
        EXPECT_EQ(node->runningActionCount(), 0u) << c.name;
    }
}

// The duration covers whatever distance is left, not the full 0 to 255. The fade out starts from
// the 255 just reached: after 20 of its 60 frames, 255 * 2 / 3 = 170 remains.
TEST_F(ActionTest, FadesGoFromTheCurrentOpacity) {
    node_->setOpacity(100);
    node_->runAction(act::fadeIn(0.5f));
    runFrames(10);
    EXPECT_EQ(node_->opacity(), 152);  // 100 + 155 / 3, rounded
    runFrames(20);
    EXPECT_EQ(node_->opacity(), 255);
    node_->runAction(act::fadeOut(1.0f));
    runFrames(20);
    EXPECT_EQ(node_->opacity(), 170);
    runFrames(40);
    EXPECT_EQ(node_->opacity(), 0);
}

// Frame 1 is one of 30, so x is 10 + 30 / 30 = 11. Had the start been read at the first step, x
// would be 1000 - 960 / 30 = 968 instead.
TEST_F(ActionTest, StartValuesAreTakenAtTheCallAndTheFirstStepIsTheNextFrame) {
    node_->setPosition(10, 0);
    node_->runAction(act::moveTo(0.5f, {40, 0}));
    node_->setPosition(1000, 0);  // moved after the start: the action ignores it
    EXPECT_EQ(node_->position().x, 1000);
    runFrames(1);
    EXPECT_FLOAT_EQ(node_->position().x, 11);
}

// Both actions write the whole position each frame, and the later one writes last. At frame 15 the
// first alone would give (30, 0), but (0, 30) is what remains.
TEST_F(ActionTest, WhereTwoOverlapTheOneStartedLaterWins) {
    node_->runAction(act::moveTo(1.0f, {120, 0}));
    node_->runAction(act::moveTo(0.5f, {0, 60}));
    runFrames(15);
    EXPECT_FLOAT_EQ(node_->position().x, 0);
    EXPECT_FLOAT_EQ(node_->position().y, 30);
    runFrames(15);
    EXPECT_EQ(node_->position(), (engine::Vec2{0, 60}));
    // The later one is done; the earlier one goes on setting its property.
    runFrames(1);
    // The first action kept its own time while it was being overwritten, so at frame 31 x jumps to
    // 120 * 31 / 60 = 62 and y falls back to the 0 of its path.
    EXPECT_NEAR(node_->position().x, 62, 1e-3);
    EXPECT_EQ(node_->position().y, 0);
}

TEST_F(ActionTest, ASequenceRunsItsStepsInTurnWithLeftoverTime) {
    // 0.02 s then 0.1 s: frame 2 ends the first step 1/75 s early and gives
    // that time to the second.
    node_->runAction(act::sequence({act::moveTo(0.02f, {10, 0}), act::moveTo(0.1f, {10, 100})}));
    runFrames(1);
    EXPECT_NEAR(node_->position().x, 10 * (1.0 / 60) / 0.02, 1e-4);
    EXPECT_EQ(node_->position().y, 0);
    runFrames(1);
    EXPECT_FLOAT_EQ(node_->position().x, 10);
    EXPECT_NEAR(node_->position().y, 100 * (2.0 / 60 - 0.02) / 0.1, 1e-3);
    // The steps take 0.12 s together, which is 7.2 frames, so the sequence ends during frame 8.
    runFrames(6);
    EXPECT_EQ(node_->position(), (engine::Vec2{10, 100}));
    EXPECT_EQ(node_->runningActionCount(), 0u);
}

// If the fade in had read its start when the sequence was made, it would run from 255 to 255 and
// the node would jump back to full opacity at the first frame of that step.
TEST_F(ActionTest, EachStepTakesItsStartValuesWhenItsTurnComes) {
    node_->runAction(act::sequence({act::fadeOut(0.5f), act::fadeIn(0.5f)}));
    runFrames(30);
    EXPECT_EQ(node_->opacity(), 0);
    runFrames(10);
    EXPECT_EQ(node_->opacity(), 85);  // a third of the way from 0, not from 255
}

// A step of length 0 must neither wait for a frame of its own nor divide by its duration. Placed
// last, it finishes in frame 30 together with the move before it.
TEST_F(ActionTest, AZeroLengthStepCompletesInTheFrameItsTurnComes) {
    node_->runAction(act::sequence({act::moveTo(0.5f, {50, 0}), act::fadeOut(0)}));
    runFrames(29);
    EXPECT_EQ(node_->opacity(), 255);
    runFrames(1);
    EXPECT_EQ(node_->position().x, 50);
    EXPECT_EQ(node_->opacity(), 0);
    EXPECT_EQ(node_->runningActionCount(), 0u);

    auto first = engine::Node::create();
    layer_->addChild(first);
    // Placed first, the empty step uses up no time: the move still gets the whole of frame 1 and
    // reaches 30 / 30 = 1.
    first->runAction(act::sequence({act::fadeOut(0), act::moveTo(0.5f, {30, 0})}));
    runFrames(1);
    EXPECT_EQ(first->opacity(), 0);
    EXPECT_FLOAT_EQ(first->position().x, 1);
}

// Easing bends the time of the sequence as a whole, not of each step. The steps are equally long,
// so the switch is at eased time 0.5. The curve leaves the range 0 to 1, so the first step must
// run backwards below 0 and the second beyond its end: at frame 45 y is 100 * 0.59968, about
// 59.97, before it settles at 50.
TEST_F(ActionTest, AnEasedSequenceMapsTheCurveAcrossItsSteps) {
    node_->runAction(act::easeBackInOut(act::sequence({act::moveTo(0.5f, {50, 0}), act::moveTo(0.5f, {50, 50})})));
    for (int f = 1; f <= 60; ++f) {
        runFrames(1);
        const double time = backInOutRef(f / 60.0);
        const double x = time < 0.5 ? 100 * time : 50;
        const double y = time < 0.5 ? 0 : 100 * (time - 0.5);
        EXPECT_NEAR(node_->position().x, x, 1e-3) << f;
        EXPECT_NEAR(node_->position().y, y, 1e-3) << f;
    }
    EXPECT_EQ(node_->position(), (engine::Vec2{50, 50}));
}

// Each round takes 60 frames. Frame 75 tells the two readings apart: a round that starts from the
// current -1 is at 0 there, while one that went back to the original start of 0 would be at 0.5.
TEST_F(ActionTest, RepeatForeverRestartsFromTheCurrentValues) {
    // The first swing goes 0 -> 1 degree, every later one covers 1 -> -1 or back.
    node_->runAction(act::repeatForever(act::sequence({act::rotateTo(0.5f, 1), act::rotateTo(0.5f, -1)})));
    const struct {
        int frame;
        float rotation;
    } expected[] = {{15, 0.5f}, {30, 1}, {45, 0}, {60, -1}, {75, 0}, {90, 1}, {105, 0}, {120, -1}, {600, -1}};
    for (const auto& e : expected) {
        // The table gives absolute frame numbers, so only the difference from the frames already
        // run is stepped. The rows must therefore stay in rising order.
        runFrames(e.frame - static_cast<int>(frame()));
        EXPECT_NEAR(node_->rotation(), e.rotation, 1e-4) << "frame " << e.frame;
    }
    EXPECT_EQ(node_->runningActionCount(), 1u);
}

TEST_F(ActionTest, RepeatForeverCarriesLeftoverTimeIntoTheNextRound) {
    // Rounds of 0.04 s: out to x 10 and back. Frame 3 (0.05 s) ends round
    // one and is 0.01 s into round two, half way out again.
    node_->runAction(act::repeatForever(act::sequence({act::moveTo(0.02f, {10, 0}), act::moveTo(0.02f, {0, 0})})));
    // Entry 0 only makes the index equal the frame number. Frame 2 is 0.0133 s into the way back,
    // so x is 10 - 6.6667 = 3.3333; frame 4 is 0.0067 s into the second way back, giving 6.6667.
    const float expected[] = {0, 8.3333f, 3.3333f, 5, 6.6667f};
    for (int f = 1; f <= 4; ++f) {
        runFrames(1);
        EXPECT_NEAR(node_->position().x, expected[f], 1e-3) << "frame " << f;
    }
}

// The test passes the node from node_ to "kept", so that it can still be examined after the layer
// has let go of it. The move and the removal both complete in frame 30, since removing takes no
// time.
TEST_F(ActionTest, RemoveSelfTakesTheNodeOutOfTheScene) {
    std::weak_ptr<engine::Node> watched = node_;
    auto sibling = engine::Node::create();
    layer_->addChild(sibling);
    sibling->runAction(act::moveTo(1.0f, {60, 0}));
    node_->runAction(act::sequence({act::moveTo(0.5f, {50, 0}), act::removeSelf()}));
    auto kept = node_;
    node_.reset();
    runFrames(29);
    EXPECT_EQ(kept->parent(), layer_.get());
    runFrames(1);
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_FALSE(kept->isRunning());
    EXPECT_EQ(kept->runningActionCount(), 0u);
    EXPECT_EQ(layer_->children().size(), 1u);
    // Inert from now on: a new action is dropped.
    kept->runAction(act::moveTo(0.5f, {0, 0}));
    EXPECT_EQ(kept->runningActionCount(), 0u);
    runFrames(10);
    EXPECT_EQ(kept->position().x, 50);
    // This was the last reference, so the node goes now only if neither the layer nor the action
    // machinery still holds it.
    kept.reset();
    EXPECT_TRUE(watched.expired());
    // The other actions went on undisturbed.
    EXPECT_FLOAT_EQ(sibling->position().x, 40);
}

// After the reset only the scene side holds the node, so its own action's step ends its life. The
// node must be fully released by the end of that frame.
TEST_F(ActionTest, RemoveSelfAloneReleasesANodeNobodyElseHolds) {
    std::weak_ptr<engine::Node> watched = node_;
    node_->runAction(act::removeSelf());
    node_.reset();
    runFrames(1);
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(layer_->children().empty());
}

// The action is kept but its clock stands still: after entering, 15 of 30 frames give 15. Had the
// 10 frames outside the scene counted, x would be 25.
TEST_F(ActionTest, ActionsOfANodeNotYetInASceneWaitUntilItEnters) {
    auto loose = engine::Node::create();
    loose->runAction(act::moveTo(0.5f, {30, 0}));
    runFrames(10);
    EXPECT_EQ(loose->position().x, 0);
    EXPECT_EQ(loose->runningActionCount(), 1u);
    layer_->addChild(loose);
    runFrames(15);
    EXPECT_FLOAT_EQ(loose->position().x, 15);
}

// Leaving the scene stops the actions of the whole subtree, so the child loses its fade although
// only its parent was removed. The position stays where frame 10 left it, at 10.
TEST_F(ActionTest, ANodeThatLeftTheSceneDropsItsActions) {
    auto child = engine::Node::create();
    node_->addChild(child);
    node_->runAction(act::moveTo(1.0f, {60, 0}));
    child->runAction(act::fadeOut(1.0f));
    runFrames(10);
    node_->removeFromParent();
    EXPECT_EQ(node_->runningActionCount(), 0u);
    EXPECT_EQ(child->runningActionCount(), 0u);
    runFrames(10);
    EXPECT_FLOAT_EQ(node_->position().x, 10);
    node_->runAction(act::moveTo(1.0f, {0, 0}));
    // The count covers the whole manager, so the action offered to the removed node was dropped
    // and not kept waiting, unlike that of a node that has never been in a scene.
    EXPECT_EQ(Director::get().actionManager().count(), 0u);
    // Running again, it takes actions again.
    layer_->addChild(node_);
    node_->runAction(act::moveTo(1.0f, {70, 0}));
    runFrames(60);
    EXPECT_EQ(node_->position().x, 70);
}

TEST_F(ActionTest, StopAllActionsStopsOnlyThatNode) {
    auto other = engine::Node::create();
    layer_->addChild(other);
    node_->runAction(act::moveTo(1.0f, {60, 0}));
    other->runAction(act::moveTo(1.0f, {60, 0}));
    runFrames(6);
    node_->stopAllActions();
    runFrames(6);
    EXPECT_FLOAT_EQ(node_->position().x, 6);
    EXPECT_FLOAT_EQ(other->position().x, 12);
}

}  // namespace
