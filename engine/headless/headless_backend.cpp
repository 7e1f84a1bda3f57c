/*
 * Runs the engine without a window: a plain view of the wanted size stands in for a surface before
 * launch, and a frame counts as shown though nothing is drawn. Screenshots still go through the
 * SDL writer.
 */
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/headless/driver_backend.h"
#include "engine/sdl/offscreen.h"

namespace engine::headless {
namespace {

constexpr const char* kViewName = "headless";

class HeadlessBackend : public DriverBackend {
public:
    std::unique_ptr<Audio> makePlayback() override { return nullptr; }
    bool drawsFrames() const override { return false; }

    void beforeLaunch(Size screen) override { Director::get().setView(std::make_unique<View>(kViewName, screen)); }

    bool afterLaunch() override {
        // Launching may have replaced or dropped the view from beforeLaunch, so it is looked up
        // afresh.
        if (Director::get().view() != nullptr) return true;
        warn("the app left no view to run in");
        return false;
    }

    void resize(Size screen) override {
        if (View* view = Director::get().view()) view->setFrameSize(screen);
    }

    bool showFrame() override { return true; }

    bool screenshot(const std::string& path) override { return sdl::writeScreenshot(path); }
};

}  // namespace

std::unique_ptr<DriverBackend> makeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace engine::headless
