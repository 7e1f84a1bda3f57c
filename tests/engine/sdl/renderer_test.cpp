// The desktop renderer, drawn offscreen: screenshots of small scenes and the
// pixels where their nodes say.

#include <cmath>
#include <fstream>
#include <functional>

#include "engine/core/director.h"
#include "engine/core/label.h"
#include "engine/core/layer.h"
#include "engine/core/menu.h"
#include "engine/core/services.h"
#include "engine/core/sprite.h"
#include "engine/sdl/offscreen.h"
#include "engine/sdl/scene_renderer.h"
#include "sdl_support.h"

namespace {

using engine::Director;
using engine::Node;
using engine::Ptr;
using engine::Sprite;
using engine::Vec2;
using sdl_test::Image;
using sdl_test::kBlack;
using sdl_test::kBlue;
using sdl_test::kGreen;
using sdl_test::kRed;
using sdl_test::kWhite;
using sdl_test::Rgba;

// With a 1024x768 view, the same as the design size, one scene unit is one pixel, so tests can
// reason in whole pixels. A test that calls useView again gives that up unless it picks the same
// size.
class SdlRendererTest : public sdl_test::SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        useView(1024, 768);
        // The pictures land in the test's own folder, which is also the content search path, so
        // sprites find them by bare name.
        writePicture("red.png", 40, 40, kRed);
        writePicture("green.png", 40, 40, kGreen);
        writePicture("blue.png", 40, 40, kBlue);
        writePicture("white.png", 40, 40, kWhite);
        writePicture("red_blue.png", 40, 20, kRed, kBlue);
        scene_ = engine::Scene::create();
        Director::get().runFirstScene(scene_);
    }

    // Without a parent the sprite goes straight into the scene. The position is in the parent's
    // space, counted from the lower left corner of a parent sprite.
    Ptr<Sprite> add(const std::string& file, Vec2 at, Node* parent = nullptr, int z = 0) {
        auto sprite = Sprite::create(file);
        sprite->setPosition(at);
        (parent != nullptr ? *parent : static_cast<Node&>(*scene_)).addChild(sprite, z);
        return sprite;
    }

    // Each call overwrites the same file. An earlier Image stays valid because it read its pixels
    // into memory when it was made. The check is an EXPECT since ASSERT cannot be used in a
    // function that returns a value.
    std::unique_ptr<Image> shoot() {
        const std::string file = path("shot.png");
        EXPECT_TRUE(engine::sdl::writeScreenshot(file));
        return std::make_unique<Image>(file);
    }

    // The screenshot's pixel at a scene point.
    static Rgba at(const Image& image, Vec2 scenePoint) {
        // Scene y goes up and image y goes down: in the 1024x768 view, scene point (200, 300) is
        // pixel (200, 468). Rounding down picks the pixel that contains the point.
        const Vec2 p = Director::get().view()->sceneToView(scenePoint);
        return image.at(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }

    Ptr<engine::Scene> scene_;
};

// For blended colours, where rounding may shift a channel by a step or so. Alpha is not compared.
bool near(Rgba a, Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST_F(SdlRendererTest, AScreenshotIsAPngOfTheViewsFrame) {
    useView(640, 360);
    add("red.png", {200, 200});
    const std::string file = path("shot.png");
    ASSERT_TRUE(engine::sdl::writeScreenshot(file));
    // Binary mode matters: the PNG signature contains a carriage return and line feed that text
    // mode may translate.
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    const Image image(file);
    ASSERT_TRUE(image.ok());
    // The size is that of the view, 640x360, and not the 1024x768 design resolution.
    EXPECT_EQ(image.width(), 640);
    EXPECT_EQ(image.height(), 360);
    EXPECT_GT(image.litPixels(), 0);
}

TEST_F(SdlRendererTest, ASpriteIsCentredOnItsPosition) {
    add("red.png", {200, 300});
    const auto image = shoot();
    // A 40 pixel picture centred on (200, 300) covers x 180 to 220 and y 280 to 320. The red
    // points lie just inside those edges and the black ones two units outside.
    EXPECT_EQ(at(*image, {200, 300}), kRed);
    EXPECT_EQ(at(*image, {181, 319}), kRed);
    EXPECT_EQ(at(*image, {218, 282}), kRed);
    EXPECT_EQ(at(*image, {178, 300}), kBlack);
    EXPECT_EQ(at(*image, {222, 300}), kBlack);
    EXPECT_EQ(at(*image, {200, 322}), kBlack);
    EXPECT_EQ(at(*image, {200, 278}), kBlack);
    // Exactly the picture's area, nothing else.
    EXPECT_EQ(image->litPixels(), 40 * 40);
}

// Anchor (0, 0) puts the green box at 100 to 140 both ways, and anchor (1, 1) puts the blue one at
// 560 to 600.
TEST_F(SdlRendererTest, TheAnchorIsThePointAtThePosition) {
    add("green.png", {100, 100})->setAnchorPoint({0, 0});
    add("blue.png", {600, 600})->setAnchorPoint({1, 1});
    const auto image = shoot();
    EXPECT_EQ(at(*image, {101, 101}), kGreen);
    EXPECT_EQ(at(*image, {139, 139}), kGreen);
    EXPECT_EQ(at(*image, {99, 120}), kBlack);
    EXPECT_EQ(at(*image, {141, 120}), kBlack);
    EXPECT_EQ(at(*image, {561, 561}), kBlue);
    EXPECT_EQ(at(*image, {599, 599}), kBlue);
    EXPECT_EQ(at(*image, {601, 580}), kBlack);
}

TEST_F(SdlRendererTest, OpacityBlendsOverWhatIsBelow) {
    add("white.png", {200, 200})->setOpacity(128);
    add("white.png", {400, 200})->setOpacity(0);
    add("red.png", {600, 200});
    add("blue.png", {600, 200})->setOpacity(64);
    const auto image = shoot();
    // White at 128 of 255 over black gives 128 in each channel.
    EXPECT_TRUE(near(at(*image, {200, 200}), {128, 128, 128, 255})) << at(*image, {200, 200});
    EXPECT_EQ(at(*image, {400, 200}), kBlack);
    // Blue at 64 of 255 leaves 191 of the red below it and adds 64 of its own.
    EXPECT_TRUE(near(at(*image, {600, 200}), {191, 0, 64, 255})) << at(*image, {600, 200});
}

TEST_F(SdlRendererTest, HigherZIsDrawnOnTopAndTiesInTheOrderAdded) {
    add("red.png", {200, 200}, nullptr, 1);
    add("blue.png", {220, 200}, nullptr, 0);  // added later, lower z: below
    add("green.png", {500, 200});
    add("blue.png", {520, 200});  // same z, added later: on top
    const auto image = shoot();
    // Red covers x 180 to 220 and blue 200 to 240, so 210 is in the overlap, where z decides, and
    // 235 is blue alone. The second pair overlaps from 500 to 520, where the order of adding
    // decides.
    EXPECT_EQ(at(*image, {210, 200}), kRed);
    EXPECT_EQ(at(*image, {235, 200}), kBlue);
    EXPECT_EQ(at(*image, {510, 200}), kBlue);
    EXPECT_EQ(at(*image, {485, 200}), kGreen);
}

TEST_F(SdlRendererTest, AnInvisibleNodeHidesItsSubtree) {
    auto parent = add("red.png", {200, 200});
    add("green.png", {100, 20}, parent.get());
    add("blue.png", {500, 200})->setVisible(false);
    {
        const auto image = shoot();
        EXPECT_EQ(at(*image, {200, 200}), kRed);
        // The child's centre is at (280, 200), clear of its parent, so more lit pixels than one
        // picture holds means that the child was drawn too.
        EXPECT_GT(image->litPixels(), 40 * 40);
        EXPECT_EQ(at(*image, {500, 200}), kBlack);
    }
    parent->setVisible(false);
    // Only the parent was hidden here, yet nothing at all may be lit: the green child goes with
    // it.
    EXPECT_EQ(shoot()->litPixels(), 0);
}

TEST_F(SdlRendererTest, ChildrenBelowZeroAreDrawnBehindTheirParent) {
    auto parent = add("red.png", {200, 200});
    add("blue.png", {30, 20}, parent.get(), -1);  // over the right half, behind
    add("green.png", {30, 40}, parent.get(), 1);  // over the top right, in front
    const auto image = shoot();
    // The parent covers 180 to 220 both ways, blue spans x 190 to 230 and green starts at y 200.
    // So (205, 195) has red over blue, (225, 195) is past the parent's edge, and (205, 215) has
    // all three with green on top.
    EXPECT_EQ(at(*image, {205, 195}), kRed);
    EXPECT_EQ(at(*image, {225, 195}), kBlue);
    EXPECT_EQ(at(*image, {205, 215}), kGreen);
}

TEST_F(SdlRendererTest, ParentsPositionAndScaleCompose) {
    auto parent = Node::create();
    parent->setPosition(300, 400);
    parent->setScale(2);
    scene_->addChild(parent);
    auto child = add("red.png", {50, -50}, parent.get());
    child->setScale(0.5f, 1.0f);
    // Centre at (300 + 2*50, 400 - 2*50) = (400, 300); 40 x 80 pixels.
    const auto image = shoot();
    // The scales multiply to 1 across and 2 up, so the box is x 380 to 420 and y 260 to 340. The
    // points test one unit inside and two units outside its edges.
    EXPECT_EQ(at(*image, {400, 300}), kRed);
    EXPECT_EQ(at(*image, {381, 339}), kRed);
    EXPECT_EQ(at(*image, {378, 300}), kBlack);
    EXPECT_EQ(at(*image, {400, 342}), kBlack);
    EXPECT_EQ(image->litPixels(), 40 * 80);
}

TEST_F(SdlRendererTest, DrawingFollowsTheNodesWorldTransform) {
    // Nested anchors, positions and scales: the picture's corners are drawn
    // where the node itself puts them.
    auto outer = add("white.png", {300, 200});
    outer->setAnchorPoint({0.25f, 0.75f});
    outer->setScale(1.5f, 2.0f);
    auto inner = add("red.png", {60, 10}, outer.get());
    inner->setAnchorPoint({0, 1});
    inner->setScale(0.5f, 0.25f);
    inner->setZOrder(1);
    // The expected points come from the node's own transform, so drawing and nodeToScene are held
    // to the same answer. One unit in from the corners of the 40x40 picture keeps clear of edge
    // rounding.
    const Vec2 low = inner->nodeToScene({1, 1});
    const Vec2 high = inner->nodeToScene({39, 39});
    const auto image = shoot();
    EXPECT_EQ(at(*image, low), kRed) << low.x << "," << low.y;
    EXPECT_EQ(at(*image, high), kRed) << high.x << "," << high.y;
    // The inner picture's scale in the scene is 0.75 across, so three units beyond its side is
    // 2.25 pixels outside, enough to be clear of the edge.
    EXPECT_NE(at(*image, inner->nodeToScene({-3, 20})), kRed);
    EXPECT_NE(at(*image, inner->nodeToScene({43, 20})), kRed);
}

TEST_F(SdlRendererTest, ANegativeScaleMirrors) {
    add("red_blue.png", {200, 200});
    add("red_blue.png", {400, 200})->setScaleX(-1);
    // The size follows the scale without its sign: 80 wide, from x 560 to 640, and still 20 high,
    // from y 190 to 210. That is why (600, 212) is black.
    add("red_blue.png", {600, 200})->setScale(-2, -1);
    const auto image = shoot();
    EXPECT_EQ(at(*image, {190, 200}), kRed);
    EXPECT_EQ(at(*image, {210, 200}), kBlue);
    EXPECT_EQ(at(*image, {390, 200}), kBlue);
    EXPECT_EQ(at(*image, {410, 200}), kRed);
    EXPECT_EQ(at(*image, {570, 200}), kBlue);
    EXPECT_EQ(at(*image, {630, 200}), kRed);
    EXPECT_EQ(at(*image, {600, 212}), kBlack);
}

TEST_F(SdlRendererTest, PositiveRotationTurnsClockwise) {
    add("red_blue.png", {200, 300})->setRotation(90);   // red end goes up
    add("red_blue.png", {500, 300})->setRotation(-90);  // red end goes down
    add("red_blue.png", {800, 300})->setRotation(180);
    const auto image = shoot();
    EXPECT_EQ(at(*image, {200, 312}), kRed);
    EXPECT_EQ(at(*image, {200, 288}), kBlue);
    // Unturned, the 40x20 picture would cover this point. Turned by 90 degrees it spans only x 190
    // to 210.
    EXPECT_EQ(at(*image, {215, 300}), kBlack);
    EXPECT_EQ(at(*image, {500, 288}), kRed);
    EXPECT_EQ(at(*image, {500, 312}), kBlue);
    EXPECT_EQ(at(*image, {790, 300}), kBlue);
    EXPECT_EQ(at(*image, {810, 300}), kRed);
}

TEST_F(SdlRendererTest, ScenePointsMapThroughTheView) {
    // 640x360: visible 1366x768, so the right edge of the visible area is the
    // right edge of the frame.
    useView(640, 360);
    // The visible height stays 768 and the width follows the window's shape. Each picture's centre
    // is 20 units in from two edges, so the 40 unit picture touches its corner and covers about 19
    // pixels each way.
    const engine::Size visible = Director::get().visibleSize();
    add("red.png", {visible.width - 20, 20});
    add("blue.png", {20, visible.height - 20});
    const auto image = shoot();
    EXPECT_EQ(image->at(639, 359), kRed);
    EXPECT_EQ(image->at(0, 0), kBlue);
    EXPECT_EQ(image->at(320, 180), kBlack);
}

TEST_F(SdlRendererTest, MenuItemsShowThePressedPictureWhileHeld) {
    auto menu = engine::Menu::create({engine::MenuItem::create("green.png", "blue.png", [](Node*) {})});
    scene_->addChild(menu);
    const Vec2 centre{512, 384};
    EXPECT_EQ(at(*shoot(), centre), kGreen);

    // Touches are queued in view pixels, with y going down, so the scene point has to be converted
    // first.
    const Vec2 touch = Director::get().view()->sceneToView(centre);
    Director::get().queueTouch(engine::TouchPhase::Began, 0, touch);
    // The queued touch needs a frame to reach the menu before the picture is taken.
    Director::get().runFrame();
    EXPECT_EQ(at(*shoot(), centre), kBlue);

    Director::get().queueTouch(engine::TouchPhase::Ended, 0, touch);
    Director::get().runFrame();
    EXPECT_EQ(at(*shoot(), centre), kGreen);
}

TEST_F(SdlRendererTest, AFadeGoesThroughBlack) {
    useView(256, 192);  // small frames: one screenshot a frame
    // Both scenes have a sprite at the same point, so this one pixel tells which scene is drawn
    // and how dark it is.
    add("white.png", {512, 384});
    auto next = engine::Scene::create();
    auto sprite = Sprite::create("red.png");
    sprite->setPosition(512, 384);
    next->addChild(sprite);
    Director& director = Director::get();
    director.replaceScene(next, 0.5f);

    // Step to the first and the second half of the fade; the share says how
    // dark each scene is drawn.
    bool sawOutgoing = false, sawIncoming = false;
    // The cap of 60 frames keeps the test from hanging if the fade should never finish.
    for (int frame = 0; frame < 60 && director.runFrame(); ++frame) {
        if (!director.isFading()) break;
        const float share = director.fadeShare();
        const auto image = shoot();
        const Rgba c = at(*image, {512, 384});
        if (share < 0.5f) {
            // The outgoing white goes from 255 at share 0 to black at share 0.5; a share of 0.25
            // gives 127.5, rounded to 128.
            const int level = static_cast<int>(std::lround(255 * (1 - 2 * share)));
            EXPECT_TRUE(near(c, {Uint8(level), Uint8(level), Uint8(level), 255})) << share << " " << c;
            sawOutgoing = true;
        } else {
            // The incoming red rises the same way from black at share 0.5, so 0.75 also gives 128.
            // At exactly 0.5 both formulas give 0.
            const int level = static_cast<int>(std::lround(255 * (2 * share - 1)));
            EXPECT_TRUE(near(c, {Uint8(level), 0, 0, 255})) << share << " " << c;
            sawIncoming = true;
        }
    }
    // Without these two flags a fade that ended at once would pass with no pixel compared.
    EXPECT_TRUE(sawOutgoing);
    EXPECT_TRUE(sawIncoming);
    EXPECT_FALSE(director.isFading());
    EXPECT_EQ(at(*shoot(), {512, 384}), kRed);
}

TEST_F(SdlRendererTest, WithoutAViewThereIsNoScreenshot) {
    // Drops the view that SetUp installed.
    Director::get().reset();
    EXPECT_FALSE(engine::sdl::writeScreenshot(path("none.png")));
    EXPECT_GE(logLinesWith("screenshot"), 1);
}

// The folder does not exist, so the file cannot be created. The log line has to name the file.
TEST_F(SdlRendererTest, AnUnwritablePathFailsWithALogLine) {
    add("red.png", {200, 200});
    EXPECT_FALSE(engine::sdl::writeScreenshot(path("no/such/folder/shot.png")));
    EXPECT_GE(logLinesWith("shot.png"), 1);
}

// Drawing straight through a renderer, to count its textures.
class SdlRendererCacheTest : public SdlRendererTest {
protected:
    // SDL draws into a surface in memory, so no window is needed. The one SceneRenderer serves the
    // whole test, which lets its counts add up over several draws.
    void SetUp() override {
        SdlRendererTest::SetUp();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGBA32);
        target_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(target_, nullptr) << SDL_GetError();
        renderer_ = std::make_unique<engine::sdl::SceneRenderer>(target_);
    }
    // The order matters: destroying an SDL renderer also destroys its textures, so the
    // SceneRenderer has to go before target_, and the surface can only be freed once nothing draws
    // into it.
    void TearDown() override {
        renderer_.reset();
        SDL_DestroyRenderer(target_);
        SDL_FreeSurface(surface_);
        SdlRendererTest::TearDown();
    }
    void draw() {
        renderer_->draw(*scene_, nullptr, 1);
        // SDL may batch drawing commands; the flush carries them out on the surface now.
        SDL_RenderFlush(target_);
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<engine::sdl::SceneRenderer> renderer_;
};

TEST_F(SdlRendererCacheTest, EachPictureBecomesOneTexture) {
    for (int i = 0; i < 5; ++i) add("red.png", {100.0f + 50 * i, 100});
    add("blue.png", {100, 300});
    for (int i = 0; i < 3; ++i) draw();
    // Six sprites drawn three times make two textures, one for each file, and not one for each
    // sprite or draw.
    EXPECT_EQ(renderer_->pictureTextures(), 2u);
}

TEST_F(SdlRendererCacheTest, ALabelIsRenderedAgainOnlyWhenItChanges) {
    addFont();
    auto label = engine::Label::create("Score 0", "arial.ttf", 40);
    label->setPosition(512, 384);
    scene_->addChild(label);
    draw();
    draw();
    // The second draw reuses the text rendered by the first.
    EXPECT_EQ(renderer_->labelRenders(), 1u);

    label->setString("Score 10");
    draw();
    draw();
    EXPECT_EQ(renderer_->labelRenders(), 2u);

    label->setColor({255, 0, 0});
    draw();
    // A new colour counts as a change and costs a render, although the text is the same.
    EXPECT_EQ(renderer_->labelRenders(), 3u);

    // Moving or fading it needs no new text.
    label->setPosition(300, 300);
    label->setOpacity(100);
    draw();
    EXPECT_EQ(renderer_->labelRenders(), 3u);
}

// A label dropped at the end of one pass may leave its address to the next. A cache that went by
// address alone would then show the old text and count fewer than 20 renders.
TEST_F(SdlRendererCacheTest, ANewLabelAtAReusedAddressGetsItsOwnText) {
    addFont();
    for (int i = 0; i < 20; ++i) {
        auto label = engine::Label::create("label " + std::to_string(i), "arial.ttf", 20);
        scene_->addChild(label);
        draw();
        label->removeFromParent();
    }
    EXPECT_EQ(renderer_->labelRenders(), 20u);
}

TEST_F(SdlRendererTest, LabelsAreDrawnInTheirColourOverTheirBox) {
    addFont();
    auto label = engine::Label::create("WWWW", "arial.ttf", 60);
    label->setColor({0, 255, 0});
    label->setPosition(512, 384);
    scene_->addChild(label);
    const engine::Size size = label->contentSize();
    const auto image = shoot();
    int green = 0, outside = 0;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) {
            const Rgba c = image->at(x, y);
            if ((c.r | c.g | c.b) == 0) continue;
            // Image y goes down while scene y goes up, but the label sits at the middle, 384 of
            // 768, so no conversion is needed. The extra pixel allows for edges that do not fall
            // on whole pixels.
            const bool inBox = std::abs(x - 512) <= size.width / 2 + 1 && std::abs(y - 384) <= size.height / 2 + 1;
            outside += inBox ? 0 : 1;
            // Only strong, pure green counts. The dim edge pixels of smoothed letters are left out
            // here, though they still count if they fall outside the box.
            green += c.g > 200 && c.r == 0 && c.b == 0 ? 1 : 0;
        }
    EXPECT_GT(green, 200);
    EXPECT_EQ(outside, 0);
}

}  // namespace
