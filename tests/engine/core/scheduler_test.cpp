// Timers on the virtual frame clock: delays in whole frames, pending keys,
// same-frame order, unscheduling from inside a call, and timers of nodes that
// are not (or no longer) in the running scene.

#include <string>
#include <utility>
#include <vector>

#include "core_fixture.h"
#include "engine/core/layer.h"

namespace {

using core_test::CoreTest;
using engine::Director;

struct Firing {
    std::string name;
    std::uint64_t frame;
    friend bool operator==(const Firing&, const Firing&) = default;
};

std::ostream& operator<<(std::ostream& out, const Firing& f) { return out << f.name << "@" << f.frame; }

// A layer whose timer steps record when they run and can be told what to do
// from inside their own call.
class TimerLayer : public engine::Layer {
public:
    std::vector<Firing> firings;
    int selfRepeatLeft = 0;  // stepA unschedules itself when this reaches 0
    float rescheduleDelay = -1;  // stepA asks for itself again once, when >= 0
    bool stepAUnschedulesB = false;

    void stepA(float) {
        record("A");
        if (rescheduleDelay >= 0) scheduleOnce(&TimerLayer::stepA, rescheduleDelay);
        if (selfRepeatLeft > 0 && --selfRepeatLeft == 0) unschedule(&TimerLayer::stepA);
        if (stepAUnschedulesB) unschedule(&TimerLayer::stepB);
    }
    void stepB(float) { record("B"); }
    void stepC(float) { record("C"); }
    void update(float) override { record("update"); }

    std::vector<std::uint64_t> framesOf(const std::string& name) const {
        std::vector<std::uint64_t> frames;
        for (const Firing& f : firings) {
            if (f.name == name) frames.push_back(f.frame);
        }
        return frames;
    }

private:
    void record(std::string name) { firings.push_back({std::move(name), Director::get().frameCount()}); }
};

class SchedulerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        scene_ = engine::Scene::create();
        layer_ = engine::createLayer<TimerLayer>();
        scene_->addChild(layer_);
        Director::get().runFirstScene(scene_);
    }

    engine::Ptr<engine::Scene> scene_;
    engine::Ptr<TimerLayer> layer_;
};

// The count tells a frame that ran a timed step from one that ran none (the
// benchmarks' steady state); per-frame updates are not timer calls.
TEST_F(SchedulerTest, TheFiredCountGrowsByOneForEachTimerCall) {
    engine::Scheduler& scheduler = Director::get().scheduler();
    layer_->scheduleUpdate();
    layer_->schedule(&TimerLayer::stepA, 3.0f / 60);
    layer_->scheduleOnce(&TimerLayer::stepB, 3.0f / 60);
    std::vector<std::uint64_t> added;
    for (int i = 0; i < 7; ++i) {
        const std::uint64_t before = scheduler.firedCount();
        runFrames(1);
        added.push_back(scheduler.firedCount() - before);
    }
    EXPECT_EQ(added, (std::vector<std::uint64_t>{0, 0, 2, 0, 0, 1, 0}));
    EXPECT_EQ(layer_->framesOf("update").size(), 7u);
    scheduler.clear();
    EXPECT_EQ(scheduler.firedCount(), 0u);
}

TEST_F(SchedulerTest, DelaysCountInWholeFrames) {
    const struct {
        float delay;
        std::uint64_t frames;
    } cases[] = {{0.0f, 1}, {1.0f / 60, 1}, {0.02f, 2}, {0.1f, 6}, {0.3f, 18}, {0.5f, 30}, {1.0f, 60}, {-1.0f, 1}};
    for (const auto& c : cases) {
        layer_->firings.clear();
        const std::uint64_t asked = frame();
        layer_->scheduleOnce(&TimerLayer::stepA, c.delay);
        runFrames(70);
        EXPECT_EQ(layer_->framesOf("A"), std::vector<std::uint64_t>{asked + c.frames}) << "delay " << c.delay;
    }
}

TEST_F(SchedulerTest, AOneShotAskedInsideAFrameCountsFromThatFrame) {
    // stepA, run at frame 6, asks for itself again 0.1 s later: frame 12.
    layer_->rescheduleDelay = 0.1f;
    layer_->scheduleOnce(&TimerLayer::stepA, 0.1f);
    runFrames(13);
    EXPECT_EQ(layer_->framesOf("A"), (std::vector<std::uint64_t>{6, 12}));
    EXPECT_TRUE(layer_->isScheduled(&TimerLayer::stepA));
}

TEST_F(SchedulerTest, APendingOneShotKeepsItsDelayAndFiresOnce) {
    layer_->scheduleOnce(&TimerLayer::stepA, 1.0f);
    runFrames(30);
    layer_->scheduleOnce(&TimerLayer::stepA, 0.1f);
    layer_->schedule(&TimerLayer::stepA, 0.1f);
    runFrames(170);
    EXPECT_EQ(layer_->framesOf("A"), std::vector<std::uint64_t>{60});
    EXPECT_FALSE(layer_->isScheduled(&TimerLayer::stepA));
}

TEST_F(SchedulerTest, RepeatingFiresEveryIntervalFirstOneIntervalLater) {
    layer_->schedule(&TimerLayer::stepA, 0.5f);
    runFrames(95);
    EXPECT_EQ(layer_->framesOf("A"), (std::vector<std::uint64_t>{30, 60, 90}));
}

TEST_F(SchedulerTest, AnIntervalOfZeroFiresEveryFrame) {
    layer_->schedule(&TimerLayer::stepA, 0);
    runFrames(4);
    EXPECT_EQ(layer_->framesOf("A"), (std::vector<std::uint64_t>{1, 2, 3, 4}));
}

TEST_F(SchedulerTest, ReschedulingARepeatingTimerChangesOnlyItsInterval) {
    layer_->schedule(&TimerLayer::stepA, 0.5f);  // 30, 60, ...
    runFrames(40);
    // Counted from the last firing (30): next at 30 + 60 = 90, then 150.
    layer_->schedule(&TimerLayer::stepA, 1.0f);
    runFrames(60);
    // Shorter again, asked at frame 100: from 90, every 15 frames.
    layer_->schedule(&TimerLayer::stepA, 0.25f);
    runFrames(25);
    EXPECT_EQ(layer_->framesOf("A"), (std::vector<std::uint64_t>{30, 90, 105, 120}));
}

TEST_F(SchedulerTest, ScheduleOnceOnAPendingRepeatingTimerChangesOnlyItsInterval) {
    layer_->schedule(&TimerLayer::stepA, 0.5f);  // 30, 60, ...
    runFrames(40);
    // The one-shot's delay is the new interval, counted from the last
    // firing (30): 90, 150, ...; the timer keeps repeating.
    layer_->scheduleOnce(&TimerLayer::stepA, 1.0f);
    runFrames(120);
    EXPECT_EQ(layer_->framesOf("A"), (std::vector<std::uint64_t>{30, 90, 150}));
    EXPECT_TRUE(layer_->isScheduled(&TimerLayer::stepA));
}

TEST_F(SchedulerTest, TimersDueInOneFrameRunInTheOrderFirstScheduled) {
    layer_->scheduleOnce(&TimerLayer::stepC, 0.5f);
    layer_->schedule(&TimerLayer::stepA, 0.25f);  // 15, 30, ...
    layer_->scheduleOnce(&TimerLayer::stepB, 0.5f);
    runFrames(20);
    // Rescheduling keeps A's place, ahead of B but behind C.
    layer_->schedule(&TimerLayer::stepA, 0.25f);
    runFrames(10);
    EXPECT_EQ(layer_->firings, (std::vector<Firing>{{"A", 15}, {"C", 30}, {"A", 30}, {"B", 30}}));
}

TEST_F(SchedulerTest, PerFrameUpdatesRunBeforeTimers) {
    layer_->schedule(&TimerLayer::stepA, 0);
    layer_->scheduleUpdate();
    runFrames(2);
    EXPECT_EQ(layer_->firings, (std::vector<Firing>{{"update", 1}, {"A", 1}, {"update", 2}, {"A", 2}}));
    layer_->unscheduleUpdate();
    runFrames(1);
    EXPECT_EQ(layer_->firings.back(), (Firing{"A", 3}));
}

TEST_F(SchedulerTest, ATimerCanUnscheduleItselfFromInsideItsCall) {
    layer_->selfRepeatLeft = 3;
    layer_->schedule(&TimerLayer::stepA, 0.1f);
    runFrames(60);
    EXPECT_EQ(layer_->framesOf("A"), (std::vector<std::uint64_t>{6, 12, 18}));
    EXPECT_FALSE(layer_->isScheduled(&TimerLayer::stepA));
}

TEST_F(SchedulerTest, ATimerCanCancelAnotherDueInTheSameFrame) {
    layer_->stepAUnschedulesB = true;
    layer_->scheduleOnce(&TimerLayer::stepA, 0.1f);
    layer_->scheduleOnce(&TimerLayer::stepB, 0.1f);
    runFrames(20);
    EXPECT_EQ(layer_->framesOf("A"), std::vector<std::uint64_t>{6});
    EXPECT_TRUE(layer_->framesOf("B").empty());
}

TEST_F(SchedulerTest, UnscheduleCancelsAPendingTimer) {
    layer_->scheduleOnce(&TimerLayer::stepA, 0.1f);
    layer_->schedule(&TimerLayer::stepB, 0.1f);
    runFrames(3);
    layer_->unschedule(&TimerLayer::stepA);
    layer_->unschedule(&TimerLayer::stepB);
    runFrames(30);
    EXPECT_TRUE(layer_->firings.empty());
    EXPECT_EQ(Director::get().scheduler().pendingCount(), 0u);
}

TEST_F(SchedulerTest, TimersOfANodeThatLeftTheSceneNeverFire) {
    auto child = engine::createLayer<TimerLayer>();
    layer_->addChild(child);
    child->scheduleOnce(&TimerLayer::stepA, 0.1f);
    child->schedule(&TimerLayer::stepB, 0.1f);
    child->scheduleUpdate();
    runFrames(2);
    child->removeFromParent();
    EXPECT_FALSE(child->isScheduled(&TimerLayer::stepA));
    // Asked again while out of the scene: dropped, never run.
    child->scheduleOnce(&TimerLayer::stepC, 0);
    child->scheduleUpdate();
    EXPECT_FALSE(child->isScheduled(&TimerLayer::stepC));
    runFrames(60);
    EXPECT_EQ(child->firings, (std::vector<Firing>{{"update", 1}, {"update", 2}}));

    // Back in a running scene it takes timers again.
    layer_->addChild(child);
    child->scheduleOnce(&TimerLayer::stepC, 0);
    runFrames(1);
    EXPECT_EQ(child->firings.back(), (Firing{"C", 63}));
}

TEST_F(SchedulerTest, TimersOfANodeNotYetInASceneWaitUntilItRuns) {
    auto scene = engine::Scene::create();
    auto waiting = engine::createLayer<TimerLayer>();
    scene->addChild(waiting);
    waiting->scheduleOnce(&TimerLayer::stepA, 0.1f);  // due at frame 6
    waiting->schedule(&TimerLayer::stepB, 0.5f);      // due at frame 30
    runFrames(10);
    EXPECT_TRUE(waiting->firings.empty());
    EXPECT_TRUE(waiting->isScheduled(&TimerLayer::stepA));

    Director::get().replaceScene(scene, 0);
    runFrames(1);  // frame 11: the overdue one-shot fires as soon as it runs
    runFrames(19);
    EXPECT_EQ(waiting->framesOf("A"), std::vector<std::uint64_t>{11});
    EXPECT_EQ(waiting->framesOf("B"), std::vector<std::uint64_t>{30});
}

TEST_F(SchedulerTest, AStoppedLoopRunsNoFramesAndNoTimers) {
    layer_->schedule(&TimerLayer::stepA, 0);
    Director::get().stopFrameLoop();
    EXPECT_FALSE(Director::get().runFrame());
    EXPECT_EQ(frame(), 0u);
    EXPECT_TRUE(layer_->firings.empty());
    Director::get().startFrameLoop();
    EXPECT_TRUE(Director::get().runFrame());
    EXPECT_EQ(layer_->framesOf("A"), std::vector<std::uint64_t>{1});
}

TEST_F(SchedulerTest, ADestroyedNodeLeavesNoTimerBehind) {
    {
        auto loose = engine::createLayer<TimerLayer>();
        loose->schedule(&TimerLayer::stepA, 0.1f);
        loose->scheduleUpdate();
        EXPECT_EQ(Director::get().scheduler().pendingCount(), 1u);
    }
    EXPECT_EQ(Director::get().scheduler().pendingCount(), 0u);
    runFrames(10);  // nothing dangling is called
}

}  // namespace
