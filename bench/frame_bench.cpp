// One frame of a busy scene: 250 sprites each running an endless
// scale-and-move sequence and each with a repeating timer. Heap allocations
// are counted (bench/support/alloc_counter.h); a steady-state frame makes
// none, and one that does fails the benchmark and the program's exit status.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/alloc_counter.h"
#include "bench/support/bench_main.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/services.h"
#include "engine/core/sprite.h"

namespace {

constexpr int kSprites = 250;

// Every picture is 40 x 40; no files are read.
class FixedSizeLoader : public engine::ContentLoader {
public:
    bool decodePicture(const std::string&, engine::Picture& out) override {
        out.width = 40;
        out.height = 40;
        out.pixels = std::make_shared<int>(0);
        return true;
    }
    engine::Size measureText(const std::string&, float pointSize, const std::string& text) override {
        return {pointSize * static_cast<float>(text.size()), pointSize};
    }
};

class Ticker : public engine::Sprite {
public:
    int ticks = 0;
    void tick(float) { ++ticks; }
};

engine::Ptr<engine::Scene> busyScene() {
    auto scene = engine::Scene::create();
    auto layer = engine::createLayer<engine::Layer>();
    scene->addChild(layer);
    for (int i = 0; i < kSprites; ++i) {
        auto sprite = std::make_shared<Ticker>();
        sprite->setTexture("piece.png");
        const engine::Vec2 home{static_cast<float>(20 + (i % 25) * 40), static_cast<float>(40 + (i / 25) * 70)};
        sprite->setPosition(home);
        layer->addChild(sprite, i % 3);
        namespace act = engine::act;
        sprite->runAction(act::repeatForever(act::sequence({
            act::easeBackInOut(act::scaleTo(0.3f, 1.2f)),
            act::moveTo(0.2f, {home.x + 10, home.y}),
            act::scaleTo(0.3f, 1.0f),
            act::moveTo(0.2f, home),
        })));
        // Intervals of 1 to 10 frames, so some timers fire in every frame.
        sprite->schedule(&Ticker::tick, static_cast<float>(1 + i % 10) / 60.0f);
    }
    return scene;
}

void BM_BusyFrame(benchmark::State& state) {
    engine::Director& director = engine::Director::get();
    director.reset();
    engine::content().clear();
    engine::content().setLoader(std::make_unique<FixedSizeLoader>());
    const std::size_t beforeBuild = bench::allocationCount();
    director.runFirstScene(busyScene());
    // Proof that the counter counts: building the scene allocates plenty.
    const std::size_t buildAllocations = bench::allocationCount() - beforeBuild;
    // Past the first rounds, every buffer has reached its working size.
    for (int i = 0; i < 240; ++i) director.runFrame();

    const std::size_t before = bench::allocationCount();
    for (auto _ : state) director.runFrame();
    const std::size_t made = bench::allocationCount() - before;

    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    state.counters["build_allocs"] = static_cast<double>(buildAllocations);
    state.counters["actions"] = static_cast<double>(director.actionManager().count());
    state.counters["timers"] = static_cast<double>(director.scheduler().pendingCount());
    director.reset();
    engine::content().setLoader(nullptr);
    engine::content().clear();
    if (made > 0) bench::fail(state, std::to_string(made) + " allocations in the steady-state frames");
}
BENCHMARK(BM_BusyFrame);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
