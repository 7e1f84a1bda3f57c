// Touch dispatch: topmost listener first, claims, swallowing, separate touch
// ids, pausing that affects later events only, and view-to-scene points.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/core/layer.h"
#include "engine/core/touch.h"

namespace {

using core_test::CoreTest;
using engine::Director;
using engine::Touch;
using engine::Vec2;

// Writes "<name>:<phase><id>" for every event it gets into a shared journal.
class Listening : public engine::Node {
public:
    // The node keeps a reference to the journal, so the journal must outlive it. The handlers
    // capture this, so they may run only while the node is alive.
    Listening(std::string name, std::vector<std::string>& journal, bool swallows = false, bool claims = true)
        : name_(std::move(name)), journal_(journal) {
        engine::TouchListener listener;
        listener.onBegan = [this, claims](const Touch& t) {
            note("down", t);
            // The entry is written before the hook runs, so a hook that pauses or removes nodes
            // cannot disturb the order in the journal.
            if (onDown) onDown(t);
            return claims;
        };
        listener.onMoved = [this](const Touch& t) { note("move", t); };
        listener.onEnded = [this](const Touch& t) {
            note("up", t);
            if (onUp) onUp(t);
        };
        listener.swallows = swallows;
        setTouchListener(listener);
    }
    std::function<void(const Touch&)> onDown;
    std::function<void(const Touch&)> onUp;
    Vec2 lastPoint;

private:
    void note(const char* phase, const Touch& t) {
        journal_.push_back(name_ + ":" + phase + std::to_string(t.id()));
        lastPoint = t.location();
    }
    std::string name_;
    std::vector<std::string>& journal_;
};

class TouchTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        scene_ = engine::Scene::create();
        Director::get().runFirstScene(scene_);
    }

    // The parent holds the node as well as the caller, so it stays in the scene even if the test
    // drops its pointer.
    engine::Ptr<Listening> make(const std::string& name, engine::Node& parent, int z = 0, bool swallows = false,
                                bool claims = true) {
        auto node = std::make_shared<Listening>(name, journal_, swallows, claims);
        parent.addChild(node, z);
        return node;
    }

    // Both events are queued before the frame runs, so one frame delivers the whole tap in order.
    void tapAt(Vec2 p, int id = 0) {
        down(p, id);
        up(p, id);
        runFrames(1);
    }

    // Declared before scene_ and so destroyed after it, because the nodes in the scene refer to
    // this journal.
    std::vector<std::string> journal_;
    engine::Ptr<engine::Scene> scene_;
};

using Journal = std::vector<std::string>;

// All five claim without swallowing, so the touch goes through the whole tree. lowChild comes
// before its parent low, yet after sibling: a branch is finished before the one below it begins.
TEST_F(TouchTest, ListenersAreServedTopmostFirst) {
    auto layer = make("layer", *scene_);
    auto low = make("low", *layer, 0);
    auto high = make("high", *layer, 10);
    auto lowChild = make("lowChild", *low, 0);
    auto sibling = make("sibling", *layer, 0);  // same z as low, added later: above it
    down({10, 10});
    runFrames(1);
    EXPECT_EQ(journal_, (Journal{"high:down0", "sibling:down0", "lowChild:down0", "low:down0", "layer:down0"}));
}

// refusing lies above layer and sees the touch-down first, but as it returns false the move and
// the end skip it. The move to x 30 follows the touch-up, so no claim is left to deliver it to.
TEST_F(TouchTest, OnlyClaimedTouchesMoveAndEndAndTheEndForgetsTheClaim) {
    auto layer = make("layer", *scene_);
    auto refusing = make("refusing", *layer, 1, false, false);
    down({10, 10});
    move({20, 10});
    up({20, 10});
    move({30, 10});
    runFrames(1);
    EXPECT_EQ(journal_, (Journal{"refusing:down0", "layer:down0", "layer:move0", "layer:up0"}));
}

// passing, at z 10, is asked first and refuses, so its swallow flag has no effect. swallowing, at
// z 5, claims the touch and stops it there, so layer gets neither the down nor the up.
TEST_F(TouchTest, ASwallowingListenerThatClaimsHidesTheTouchFromThoseBelow) {
    auto layer = make("layer", *scene_);
    auto swallowing = make("swallowing", *layer, 5, true, true);
    auto passing = make("passing", *layer, 10, true, false);  // swallows only what it claims
    tapAt({10, 10});
    EXPECT_EQ(journal_, (Journal{"passing:down0", "swallowing:down0", "swallowing:up0"}));
}

// The two touches overlap on one listener, and the end of touch 2 must not drop the claim of touch
// 1, whose second move still arrives.
TEST_F(TouchTest, EveryTouchIdIsSeparate) {
    auto layer = make("layer", *scene_);
    down({10, 10}, 1);
    down({50, 50}, 2);
    move({11, 10}, 1);
    up({50, 50}, 2);
    move({12, 10}, 1);
    move({60, 60}, 2);  // touch 2 has ended: nobody gets this
    up({12, 10}, 1);
    runFrames(1);
    EXPECT_EQ(journal_, (Journal{"layer:down1", "layer:down2", "layer:move1", "layer:up2", "layer:move1", "layer:up1"}));
}

TEST_F(TouchTest, PausingAffectsLaterEventsOnlyAndNotTheChildren) {
    auto layer = make("layer", *scene_);
    auto child = make("child", *layer, 1);
    // The layer pauses itself in its own touch-down handler: that touch-down
    // is still its own, but the touch's later events no longer reach it.
    layer->onDown = [&layer](const Touch&) { layer->pauseTouchListeners(); };
    down({10, 10});
    move({20, 20});
    up({20, 20});
    runFrames(1);
    EXPECT_EQ(journal_, (Journal{"child:down0", "layer:down0", "child:move0", "child:up0"}));
    EXPECT_TRUE(layer->touchListenersPaused());
    EXPECT_FALSE(child->touchListenersPaused());

    journal_.clear();
    tapAt({10, 10});
    EXPECT_EQ(journal_, (Journal{"child:down0", "child:up0"}));

    journal_.clear();
    // The hook goes first: left in place it would pause the layer again at the next touch-down,
    // and layer:up0 would be missing.
    layer->onDown = nullptr;
    layer->resumeTouchListeners();
    tapAt({10, 10});
    EXPECT_EQ(journal_, (Journal{"child:down0", "layer:down0", "child:up0", "layer:up0"}));
}

TEST_F(TouchTest, APauseInATouchUpHandlerAffectsLaterTouchesOnly) {
    auto layer = make("layer", *scene_);
    // The lambda holds layer by reference, since a shared pointer copied into a hook of the same
    // node would make the node keep itself alive. layer outlives both taps.
    layer->onUp = [&layer](const Touch&) { layer->pauseTouchListeners(); };
    tapAt({10, 10});
    tapAt({10, 10});
    EXPECT_EQ(journal_, (Journal{"layer:down0", "layer:up0"}));
}

TEST_F(TouchTest, AListenerRemovedByAnotherHandlerGetsNothingMore) {
    auto layer = make("layer", *scene_);
    auto top = make("top", *layer, 10);
    auto middle = make("middle", *layer, 5);
    std::weak_ptr<Listening> watched = middle;
    // middle is removed while the same touch-down is still on its way from top to layer, so the
    // dispatch has to cope with a node that vanishes under it. The raw pointer keeps the hook from
    // owning middle.
    top->onDown = [raw = middle.get()](const Touch&) { raw->removeFromParent(); };
    middle.reset();  // the scene graph now holds the only reference
    tapAt({10, 10});
    EXPECT_EQ(journal_, (Journal{"top:down0", "layer:down0", "top:up0", "layer:up0"}));
    EXPECT_TRUE(watched.expired());
}

TEST_F(TouchTest, NodesOutsideTheRunningSceneGetNoTouch) {
    auto elsewhere = engine::Scene::create();
    auto loose = make("loose", *elsewhere);
    auto layer = make("layer", *scene_);
    tapAt({10, 10});
    EXPECT_EQ(journal_, (Journal{"layer:down0", "layer:up0"}));
}

TEST_F(TouchTest, TouchPointsArriveInSceneCoordinates) {
    setScreen(1920, 1080);  // visible 1366 x 768
    auto layer = make("layer", *scene_);
    // The scene is 768 high, so its width is 1920 * 768 / 1080 = 1365.3, rounded up to 1366. The
    // centre pixel (960, 540) is then (683, 384).
    Director::get().queueTouch(engine::TouchPhase::Began, 0, {960, 540});
    runFrames(1);
    EXPECT_NEAR(layer->lastPoint.x, 683, 1e-3);
    EXPECT_NEAR(layer->lastPoint.y, 384, 1e-3);
    Director::get().queueTouch(engine::TouchPhase::Ended, 0, {0, 1080});
    runFrames(1);
    EXPECT_NEAR(layer->lastPoint.x, 0, 1e-3);
    EXPECT_NEAR(layer->lastPoint.y, 0, 1e-3);
    EXPECT_EQ((Touch{3, {1920, 0}}.location()), (Vec2{1366, 768}));
}

TEST_F(TouchTest, TouchesArriveInOrderAtTheNextFrame) {
    auto layer = make("layer", *scene_);
    down({10, 10});
    EXPECT_TRUE(journal_.empty());
    runFrames(1);
    EXPECT_EQ(journal_, Journal{"layer:down0"});
    runFrames(1);
    EXPECT_EQ(journal_.size(), 1u);
}

}  // namespace

namespace {

// While the loop is stopped touches are dropped, and with a dropped
// touch-down goes the rest of that touch; what arrived while running is
// delivered once the loop runs again.
TEST_F(TouchTest, TouchesWhileTheLoopIsStoppedAreDroppedWithTheRestOfTheirTouch) {
    struct Case {
        const char* label;
        std::function<void()> events;
        Journal delivered;
    };
    Director& director = Director::get();
    // Each case uses touch ids of its own, so a touch left unfinished in one cannot affect the
    // next.
    const std::vector<Case> cases = {
        {"a tap while stopped",
         [&] {
             director.stopFrameLoop();
             down({10, 10});
             up({10, 10});
             director.startFrameLoop();
         },
         {}},
        {"a touch-down while stopped, its moves and touch-up after",
         [&] {
             director.stopFrameLoop();
             down({10, 10}, 1);
             director.startFrameLoop();
             move({20, 10}, 1);
             up({20, 10}, 1);
             down({30, 10}, 1);  // a new touch of that id is delivered
         },
         {"layer:down1"}},
        {"a touch begun while running ends while stopped",
         [&] {
             down({10, 10}, 2);
             runFrames(1);
             director.stopFrameLoop();
             // The layer has claimed touch 2, yet the claim does not save these: events arriving
             // while stopped are dropped and not kept for the restart.
             move({20, 10}, 2);
             up({20, 10}, 2);
             director.startFrameLoop();
         },
         {"layer:down2"}},
        {"queued while running, delivered after the stop",
         [&] {
             down({10, 10}, 3);
             director.stopFrameLoop();
             director.startFrameLoop();
         },
         {"layer:down3"}},
        {"other ids go on as before",
         [&] {
             director.stopFrameLoop();
             down({10, 10}, 4);
             director.startFrameLoop();
             down({50, 50}, 5);
             // Touch 4 lost its touch-down, so this touch-up is dropped too although the loop runs
             // again, while touch 5 is complete.
             up({10, 10}, 4);
             up({50, 50}, 5);
         },
         {"layer:down5", "layer:up5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto layer = make("layer", *scene_);
        journal_.clear();
        c.events();
        runFrames(2);
        EXPECT_EQ(journal_, c.delivered);
        // Without this the layers of earlier cases would write to the journal as well.
        scene_->removeChild(*layer);
    }
}

}  // namespace
