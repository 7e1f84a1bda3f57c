/*
 * Runs the driver without a window: a plain View gives the app its size, frames pass undrawn, and
 * a screenshot alone renders one. beforeLaunch has to put that view into the director first, since
 * afterLaunch, resize and the screenshot all look it up there.
 */
#include "engine/sdl/offscreen_backend.h"

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/sdl/content_loader.h"
#include "engine/sdl/offscreen.h"

namespace engine::sdl {
namespace {

constexpr const char* kViewName = "headless";

class OffscreenBackend : public DriverBackend {
public:
    std::unique_ptr<Audio> makePlayback() override { return nullptr; }
    // Each picture is decoded once; its bytes are kept until a screenshot draws it.
    std::unique_ptr<ContentLoader> makeContentLoader() override {
        return sdl::makeContentLoader(PictureMemory::FileBytes);
    }

    void beforeLaunch(Size screen) override { Director::get().setView(std::make_unique<View>(kViewName, screen)); }

    bool afterLaunch() override {
        if (Director::get().view() != nullptr) return true;
        warn("the app left no view to run in");
        return false;
    }

    void resize(Size screen) override {
        if (View* view = Director::get().view()) view->setFrameSize(screen);
    }

    // Nothing here can be closed by a user, so unlike the window's backend this has no case that
    // returns false.
    bool showFrame() override { return true; }

    bool screenshot(const std::string& path) override { return writeScreenshot(path); }
};

}  // namespace

std::unique_ptr<DriverBackend> makeOffscreenBackend() { return std::make_unique<OffscreenBackend>(); }

}  // namespace engine::sdl
