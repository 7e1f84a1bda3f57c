// The director's frame: scene changes at the next frame (the last request
// wins), the fade during which both scenes run and no touch is delivered,
// the old scene's end, drawing, and reset.

#include <memory>
#include <vector>

#include "core_fixture.h"
#include "engine/core/action.h"
#include "engine/core/layer.h"
#include "engine/core/touch.h"

namespace {

using core_test::CoreTest;
using engine::Director;

// A screen that counts its entries, its ticks (a 0-s repeating timer asked at
// build) and the touch-downs it receives.
class DemoLayer : public engine::Layer {
public:
    int enters = 0;
    int exits = 0;
    int ticks = 0;
    int touches = 0;
    engine::Ptr<engine::Node> piece;

    // The timer is requested while the layer is being built, before any scene runs it. That lets a
    // test tell a scene that was only built, with no ticks, from one that ran. An interval of 0
    // means one tick per frame.
    bool init() override {
        if (!Layer::init()) return false;
        schedule(&DemoLayer::tick, 0);
        setTouchListener(engine::touchHandlers(this, &DemoLayer::began, &DemoLayer::moved, &DemoLayer::ended));
        piece = engine::Node::create();
        addChild(piece);
        return true;
    }
    void tick(float) { ++ticks; }
    bool began(const engine::Touch&) {
        ++touches;
        return true;
    }
    void moved(const engine::Touch&) {}
    void ended(const engine::Touch&) {}

protected:
    // Neither hook calls the base class, yet the tests expect isRunning() to follow entry and
    // exit, so the running state must not depend on these methods.
    void onEnter() override { ++enters; }
    void onExit() override { ++exits; }
};

// The cast is unchecked, so this may only be given scenes made with createSceneWith<DemoLayer>.
DemoLayer* demoOf(const engine::Scene* scene) { return static_cast<DemoLayer*>(scene->layer()); }

class RecordingRenderer : public engine::Renderer {
public:
    // The scene pointers are for comparison only: a recorded call does not keep its scene alive.
    struct Call {
        const engine::Scene* scene;
        const engine::Scene* outgoing;
        float fade;
    };
    std::vector<Call> calls;
    void draw(const engine::Scene& scene, const engine::Scene* outgoing, float fade) override {
        calls.push_back({&scene, outgoing, fade});
    }
};

class DirectorTest : public CoreTest {
protected:
    // The first scene is running before any frame is stepped, so its layer's tick count equals the
    // number of frames until it ends.
    void SetUp() override {
        CoreTest::SetUp();
        first_ = engine::createSceneWith<DemoLayer>();
        Director::get().runFirstScene(first_);
    }

    engine::Ptr<engine::Scene> first_;
};

TEST_F(DirectorTest, TheFirstSceneRunsAtOnce) {
    EXPECT_EQ(Director::get().runningScene(), first_.get());
    EXPECT_FALSE(Director::get().isFading());
    DemoLayer* layer = demoOf(first_.get());
    EXPECT_EQ(layer->enters, 1);
    EXPECT_TRUE(layer->isRunning());
    EXPECT_TRUE(layer->piece->isRunning());
    runFrames(3);
    EXPECT_EQ(layer->ticks, 3);
}

// The test holds both scenes itself, so the one that lost can still be looked at afterwards.
TEST_F(DirectorTest, AReplacementStartsAtTheNextFrameAndTheLastRequestWins) {
    auto superseded = engine::createSceneWith<DemoLayer>();
    auto second = engine::createSceneWith<DemoLayer>();
    Director::get().replaceScene(superseded, 0.5f);
    Director::get().replaceScene(second, 0.5f);
    EXPECT_EQ(Director::get().runningScene(), first_.get());

    runFrames(1);
    EXPECT_EQ(Director::get().runningScene(), second.get());
    EXPECT_EQ(Director::get().outgoingScene(), first_.get());
    // Far longer than the 30 frames of the fade, so the superseded scene would have shown up by
    // now if it had merely been delayed.
    runFrames(100);
    // Built, never run: no entry, no tick, its timers dropped.
    DemoLayer* never = demoOf(superseded.get());
    EXPECT_EQ(never->enters, 0);
    EXPECT_EQ(never->ticks, 0);
    EXPECT_FALSE(never->isScheduled(&DemoLayer::tick));
    EXPECT_FALSE(never->isRunning());
}

// The ticks and the move measure the same thing in two ways: x advances 60 / 60 = 1 per frame, so
// after 10 + 29 frames both stand at 39.
TEST_F(DirectorTest, TheOldSceneRunsItsTimersAndActionsUntilTheFadeEnds) {
    DemoLayer* old = demoOf(first_.get());
    old->piece->runAction(engine::act::moveTo(1.0f, {60, 0}));
    runFrames(10);
    Director::get().replaceScene(engine::createSceneWith<DemoLayer>(), 0.5f);

    runFrames(29);  // frames 11 to 39: the fade's first 29 frames
    EXPECT_TRUE(Director::get().isFading());
    EXPECT_TRUE(old->isRunning());
    EXPECT_EQ(old->ticks, 39);
    EXPECT_FLOAT_EQ(old->piece->position().x, 39.0f);

    runFrames(1);  // frame 40: the fade's 30th and last frame
    EXPECT_FALSE(Director::get().isFading());
    // The old scene still gets its tick and its action step in the last frame of the fade, and
    // only then exits. Ending it earlier in the frame would leave both values at 39.
    EXPECT_EQ(old->ticks, 40);
    EXPECT_FLOAT_EQ(old->piece->position().x, 40.0f);
    EXPECT_EQ(old->exits, 1);
    EXPECT_FALSE(old->isRunning());
    EXPECT_FALSE(old->piece->isRunning());
    EXPECT_FALSE(old->isScheduled(&DemoLayer::tick));
    EXPECT_EQ(old->piece->runningActionCount(), 0u);

    runFrames(30);
    EXPECT_EQ(old->ticks, 40);
    EXPECT_FLOAT_EQ(old->piece->position().x, 40.0f);
}

// The fixture's own reference has to go first, or the scene would outlive the fade whatever the
// director does. The piece is watched too, because a timer, listener or action still holding it
// would keep it alive.
TEST_F(DirectorTest, TheOldSceneIsReleasedWithItsNodesWhenTheFadeEnds) {
    std::weak_ptr<engine::Scene> oldScene = first_;
    std::weak_ptr<engine::Node> oldPiece = demoOf(first_.get())->piece;
    first_.reset();
    Director::get().replaceScene(engine::createSceneWith<DemoLayer>(), 0.5f);
    runFrames(29);
    EXPECT_FALSE(oldScene.expired());
    runFrames(1);
    EXPECT_TRUE(oldScene.expired());
    EXPECT_TRUE(oldPiece.expired());
}

TEST_F(DirectorTest, NoTouchIsDeliveredDuringTheFade) {
    auto second = engine::createSceneWith<DemoLayer>();
    down({100, 100});
    up({100, 100});
    Director::get().replaceScene(second, 0.5f);
    // Queued touches are delivered before the scene change in the same frame, so the old scene
    // receives this one and the new scene does not.
    runFrames(1);  // the touch queued before the fade reaches the old scene
    EXPECT_EQ(demoOf(first_.get())->touches, 1);

    // With the frame above, this makes the 30 frames of the fade. No touch is lifted here, so each
    // gets its own id and cannot be taken for one already down. The last one is dropped too,
    // although the fade is over by the end of that frame.
    for (int i = 0; i < 29; ++i) {
        down({100, 100}, i);
        runFrames(1);
    }
    EXPECT_FALSE(Director::get().isFading());
    EXPECT_EQ(demoOf(second.get())->touches, 0);
    // Both counts also show that touches made during the fade are discarded and not held back for
    // later.
    EXPECT_EQ(demoOf(first_.get())->touches, 1);

    down({100, 100});
    runFrames(1);
    EXPECT_EQ(demoOf(second.get())->touches, 1);
}

// The old scene ends before the timers run in that frame, so it has no tick at all, unlike a real
// fade, where it still runs alongside the new scene.
TEST_F(DirectorTest, AFadeOfZeroSwitchesAtTheNextFrameWithoutOverlap) {
    auto second = engine::createSceneWith<DemoLayer>();
    Director::get().replaceScene(second, 0);
    runFrames(1);
    EXPECT_EQ(Director::get().runningScene(), second.get());
    EXPECT_EQ(Director::get().outgoingScene(), nullptr);
    EXPECT_FALSE(demoOf(first_.get())->isRunning());
    EXPECT_EQ(demoOf(first_.get())->ticks, 0);
}

// At most two scenes run together. The first is cut off after 5 of its 30 fade frames, and the
// second, itself only partly faded in, becomes the outgoing one.
TEST_F(DirectorTest, ARequestDuringAFadeEndsItAndStartsTheNext) {
    auto second = engine::createSceneWith<DemoLayer>();
    auto third = engine::createSceneWith<DemoLayer>();
    Director::get().replaceScene(second, 0.5f);
    runFrames(5);
    Director::get().replaceScene(third, 0.5f);
    runFrames(1);
    EXPECT_FALSE(demoOf(first_.get())->isRunning());
    EXPECT_EQ(Director::get().outgoingScene(), second.get());
    EXPECT_EQ(Director::get().runningScene(), third.get());
}

// The share is the fade frames done out of 3, the current one included: 1/3, then 2/3. In the
// third frame the fade ends before the drawing, so no outgoing scene is passed and a share of 1
// never comes with one.
TEST_F(DirectorTest, TheRendererDrawsEveryFrameWithTheFadeShare) {
    RecordingRenderer renderer;
    Director::get().setRenderer(&renderer);
    auto second = engine::createSceneWith<DemoLayer>();
    Director::get().replaceScene(second, 0.05f);  // 3 frames
    runFrames(4);
    ASSERT_EQ(renderer.calls.size(), 4u);
    EXPECT_EQ(renderer.calls[0].outgoing, first_.get());
    EXPECT_FLOAT_EQ(renderer.calls[0].fade, 1.0f / 3);
    EXPECT_FLOAT_EQ(renderer.calls[1].fade, 2.0f / 3);
    for (const auto& call : renderer.calls) EXPECT_EQ(call.scene, second.get());
    EXPECT_EQ(renderer.calls[2].outgoing, nullptr);
    EXPECT_EQ(renderer.calls[3].outgoing, nullptr);
    // Once the loop is stopped, further calls to runFrame() draw nothing, so the count stays at 4.
    Director::get().stopFrameLoop();
    runFrames(2);
    EXPECT_EQ(renderer.calls.size(), 4u);
}

// Leaves one of everything pending: a touch delivered, a touch queued and a scene requested.
// first_ keeps the layer alive, so its counters can be read after the reset.
TEST_F(DirectorTest, ResetLeavesACleanEngine) {
    down({10, 10});
    runFrames(5);
    down({10, 10});
    Director::get().replaceScene(engine::createSceneWith<DemoLayer>(), 0.5f);
    DemoLayer* layer = demoOf(first_.get());
    Director::get().reset();
    EXPECT_EQ(Director::get().frameCount(), 0u);
    EXPECT_EQ(Director::get().runningScene(), nullptr);
    EXPECT_EQ(Director::get().view(), nullptr);
    EXPECT_EQ(Director::get().scheduler().pendingCount(), 0u);
    EXPECT_EQ(layer->exits, 1);
    EXPECT_FALSE(layer->isRunning());
    runFrames(3);
    EXPECT_EQ(Director::get().runningScene(), nullptr);  // the pending change went too
    // Only the first touch ever arrived; the second was still queued and went with the reset.
    EXPECT_EQ(layer->touches, 1);
    EXPECT_NEAR(Director::get().time(), 3.0 / 60, 1e-6);
}

// Time is counted in frames and not read from a real clock: 90 / 60 = 1.5, however fast the test
// runs.
TEST_F(DirectorTest, TimeAdvancesOneIntervalPerFrame) {
    runFrames(90);
    EXPECT_NEAR(Director::get().time(), 1.5, 1e-6);
    EXPECT_FLOAT_EQ(Director::get().frameInterval(), 1.0f / 60);
}

}  // namespace
