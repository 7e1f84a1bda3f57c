// The view: the fixed-height design resolution, view <-> scene points, the
// factory, and the surface attributes.

#include <memory>
#include <string>

#include "core_fixture.h"
#include "engine/core/view.h"

namespace {

using core_test::CoreTest;
using engine::Director;
using engine::Size;
using engine::Vec2;
using engine::View;

// The 768 fixes the visible height and the width follows from the frame's shape; the 1024 puts no
// lower bound on it, as the 768x1024 frame with its 576 shows.
View designed(float width, float height) {
    View view("test", {width, height});
    view.setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
    return view;
}

TEST(ViewTest, TheVisibleHeightIsTheDesignHeightAndTheWidthIsRoundedUp) {
    // The width is 768 times frame width over frame height: 2960 * 768 / 1440 = 1578.7 becomes
    // 1579, while 800 * 768 / 480 is exactly 1280.
    const struct {
        float width, height, visibleWidth;
    } cases[] = {
        {1024, 768, 1024}, {1920, 1080, 1366}, {800, 480, 1280}, {2048, 1536, 1024},
        {1280, 720, 1366}, {768, 1024, 576},   {1000, 1000, 768}, {2960, 1440, 1579},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(designed(c.width, c.height).visibleSize(), (Size{c.visibleWidth, 768}))
            << c.width << "x" << c.height;
    }
}

TEST(ViewTest, ViewPixelsMapOntoTheVisibleAreaWithTheOriginAtTheBottomLeft) {
    // x is scaled by the rounded width, 1366 / 1920, so the right edge lands on 1366 and not on
    // 1365.3. y is flipped as well as scaled.
    const View view = designed(1920, 1080);
    const struct {
        Vec2 pixel, scene;
    } cases[] = {
        {{0, 0}, {0, 768}}, {{1920, 1080}, {1366, 0}}, {{960, 540}, {683, 384}}, {{0, 1080}, {0, 0}},
    };
    for (const auto& c : cases) {
        const Vec2 scene = view.viewToScene(c.pixel);
        EXPECT_NEAR(scene.x, c.scene.x, 1e-3);
        EXPECT_NEAR(scene.y, c.scene.y, 1e-3);
        const Vec2 back = view.sceneToView(scene);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-3);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-3);
    }
}

TEST(ViewTest, AResizeChangesTheVisibleSize) {
    View view = designed(1024, 768);
    view.setFrameSize({800, 480});
    EXPECT_EQ(view.visibleSize(), (Size{1280, 768}));
    EXPECT_EQ(view.frameSize(), (Size{800, 480}));
}

TEST(ViewTest, WithoutADesignResolutionTheVisibleAreaIsTheFrame) {
    EXPECT_EQ(View("plain", {640, 480}).visibleSize(), (Size{640, 480}));
}

TEST(ViewTest, CreateUsesTheFactoryOrMakesAPlainView) {
    auto plain = View::create("My Game");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name(), "My Game");
    EXPECT_EQ(plain->frameSize(), (Size{1024, 768}));

    View::setFactory([](const std::string& name) { return std::make_unique<View>(name + "!", Size{10, 20}); });
    auto made = View::create("My Game");
    // The factory is static, so it is put back before the checks, and later calls make plain views
    // again.
    View::setFactory(nullptr);
    EXPECT_EQ(made->name(), "My Game!");
    EXPECT_EQ(made->frameSize(), (Size{10, 20}));
    EXPECT_EQ(View::create("again")->frameSize(), (Size{1024, 768}));
}

TEST(ViewTest, SurfaceAttributesAreKept) {
    const engine::SurfaceAttributes before = View::surfaceAttributes();
    View::setSurfaceAttributes({5, 6, 5, 0, 16, 0});
    const engine::SurfaceAttributes kept = View::surfaceAttributes();
    // The attributes are static too; the old ones are restored before the checks so that later
    // tests do not meet these.
    View::setSurfaceAttributes(before);
    EXPECT_EQ(kept.red, 5);
    EXPECT_EQ(kept.green, 6);
    EXPECT_EQ(kept.alpha, 0);
    EXPECT_EQ(kept.depth, 16);
    EXPECT_EQ(kept.stencil, 0);
}

// A suite of its own, because googletest does not let TEST and TEST_F share a suite name and these
// tests need the Director set up.
class DirectorViewTest : public CoreTest {};

TEST_F(DirectorViewTest, TheDirectorReportsItsViewsVisibleArea) {
    setScreen(800, 480);
    EXPECT_EQ(Director::get().visibleSize(), (Size{1280, 768}));
    // 400 of 800 pixels is half of the visible 1280, and pixel row 0 is the top, at y 768.
    EXPECT_EQ(Director::get().convertToScene({400, 0}), (Vec2{640, 768}));
    Director::get().setView(nullptr);
    // No view yet: the design area itself.
    EXPECT_EQ(Director::get().visibleSize(), (Size{1024, 768}));
    // Without a view nothing is scaled, but y is still flipped: 768 - 8 = 760.
    EXPECT_EQ(Director::get().convertToScene({10, 8}), (Vec2{10, 760}));
}

}  // namespace
