// The one application instance: registered when made, owned by the engine
// when made through it, and forgotten on request.

#include <gtest/gtest.h>

#include "engine/core/application.h"

namespace {

using engine::Application;

// Reports its destruction through a counter owned by the test, which must therefore outlive the
// application.
class CountingApp : public Application {
public:
    explicit CountingApp(int& destroyed) : destroyed_(destroyed) {}
    ~CountingApp() override { ++destroyed_; }
    bool onLaunch() override { return true; }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
    engine::StoreFile storeFile() const override { return {}; }

private:
    int& destroyed_;
};

// An application built directly on the stack, without create(), registers too, so registration
// belongs to construction and its removal to destruction.
TEST(ApplicationTest, MakingOneRegistersItAndDestroyingItForgetsIt) {
    int destroyed = 0;
    {
        CountingApp app(destroyed);
        EXPECT_EQ(Application::instance(), &app);
    }
    EXPECT_EQ(Application::instance(), nullptr);
    EXPECT_EQ(destroyed, 1);
}

TEST(ApplicationTest, TheEngineOwnsAnApplicationItMadeAndANewOneReplacesIt) {
    int firstGone = 0;
    int secondGone = 0;
    CountingApp& first = Application::create<CountingApp>(firstGone);
    EXPECT_EQ(Application::instance(), &first);
    CountingApp& second = Application::create<CountingApp>(secondGone);
    // The second create() has already destroyed the first application, so the reference "first"
    // must not be used from here on. That destruction must also leave the new registration in
    // place.
    EXPECT_EQ(firstGone, 1);
    EXPECT_EQ(Application::instance(), &second);
    // Needed before the test ends, because the application still refers to the local counter.
    Application::destroyInstance();
    EXPECT_EQ(secondGone, 1);
    EXPECT_EQ(Application::instance(), nullptr);
    Application::destroyInstance();  // nothing left: no effect
    EXPECT_EQ(secondGone, 1);
}

}  // namespace
