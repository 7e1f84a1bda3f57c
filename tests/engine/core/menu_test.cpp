// Menus: placed at the centre of the visible area, items at offsets, a
// touch-down on an enabled visible item swallowed, the callback at the
// touch-up on that same item only.

#include <functional>
#include <memory>
#include <vector>

#include "core_fixture.h"
#include "engine/core/layer.h"
#include "engine/core/menu.h"
#include "engine/core/touch.h"

namespace {

using core_test::CoreTest;
using engine::Director;
using engine::MenuItem;
using engine::Vec2;

// A layer whose own listener claims every touch and counts them, with a
// menu of two "btn.png" items (100 x 50): Play at the centre, Quit 200 to its right.
class MenuLayer : public engine::Layer {
public:
    // The two counters show what got past the menu: a touch the menu swallows leaves both at 0.
    int layerDowns = 0;
    int layerUps = 0;
    // Senders in click order, held as bare pointers that the tests only compare with play and
    // quit.
    std::vector<engine::Node*> clicked;
    engine::Ptr<engine::Menu> menu;
    engine::Ptr<MenuItem> play;
    engine::Ptr<MenuItem> quit;

    // Play keeps its default position and Quit is moved by (200, 0); both count from the menu's
    // own position, not from the scene's corner. Play's second picture differs from its first so
    // that a test can see the pressed state by file name.
    bool init() override {
        if (!Layer::init()) return false;
        play = MenuItem::create("btn.png", "big.png", this, &MenuLayer::click);
        quit = MenuItem::create("btn.png", "btn.png", this, &MenuLayer::click);
        quit->setPosition(200, 0);
        menu = engine::Menu::create({play, quit});
        addChild(menu, 10);
        setTouchListener(engine::touchHandlers(this, &MenuLayer::began, &MenuLayer::moved, &MenuLayer::ended));
        return true;
    }
    void click(engine::Node* sender) { clicked.push_back(sender); }
    // Returning true claims the touch, so its end is counted in layerUps as well.
    bool began(const engine::Touch&) {
        ++layerDowns;
        return true;
    }
    void moved(const engine::Touch&) {}
    void ended(const engine::Touch&) { ++layerUps; }
};

class MenuTest : public CoreTest {
protected:
    // The base set-up comes first, and the scene is then run so that its menu and layer receive
    // touches.
    void SetUp() override {
        CoreTest::SetUp();
        scene_ = engine::createSceneWith<MenuLayer>();
        layer_ = static_cast<MenuLayer*>(scene_->layer());
        Director::get().runFirstScene(scene_);
    }

    engine::Ptr<engine::Scene> scene_;
    // Borrowed from scene_, so it is valid only while that scene keeps its layer.
    MenuLayer* layer_ = nullptr;
    static constexpr Vec2 kPlay{512, 384};
    // Quit's offset added to the menu's centre: 512 + 200 = 712.
    static constexpr Vec2 kQuit{712, 384};
};

// With the height kept at 768, a 1920 x 1080 screen shows about 1365.3 units across; half of that
// is 682.7, and the expected x is the whole number 683. The second check makes a new menu after
// the screen change rather than asking the old one.
TEST_F(MenuTest, TheMenuSitsAtTheCentreOfTheVisibleArea) {
    EXPECT_EQ(layer_->menu->position(), (Vec2{512, 384}));
    setScreen(1920, 1080);
    EXPECT_EQ(engine::Menu::create({})->position(), (Vec2{683, 384}));
}

// A frame runs between the down and the up, so the pressed picture can be seen while the click
// list is still empty.
TEST_F(MenuTest, ATapOnAnEnabledItemIsSwallowedAndClicksAtTheTouchUp) {
    down(kPlay);
    runFrames(1);
    EXPECT_TRUE(layer_->play->isPressed());
    EXPECT_EQ(layer_->play->shownPicture().file, "big.png");
    EXPECT_TRUE(layer_->clicked.empty());
    up(kPlay);
    runFrames(1);
    EXPECT_EQ(layer_->clicked, std::vector<engine::Node*>{layer_->play.get()});
    EXPECT_FALSE(layer_->play->isPressed());
    EXPECT_EQ(layer_->layerDowns, 0);
    EXPECT_EQ(layer_->layerUps, 0);
}

TEST_F(MenuTest, ItemEdgesAreInsideAndOffsetsCount) {
    // Quit spans x 662..762 and y 359..409 in the scene.
    for (const Vec2 p : {Vec2{662, 359}, Vec2{762, 409}, kQuit}) {
        // Emptied for each point, so that a click left from the previous one cannot stand in for a
        // missing one.
        layer_->clicked.clear();
        down(p);
        up(p);
        runFrames(1);
        EXPECT_EQ(layer_->clicked, std::vector<engine::Node*>{layer_->quit.get()}) << p.x << "," << p.y;
    }
    // Play ends at x 562 and Quit starts at 662, so 600 is on neither and the layer gets the
    // touch.
    down({600, 384});  // between the two items
    up({600, 384});
    runFrames(1);
    EXPECT_EQ(layer_->layerDowns, 1);
}

// The layer receives both the down and the up, so the item has not claimed half of the touch.
TEST_F(MenuTest, ADisabledItemLetsTheTouchThroughToTheLayer) {
    layer_->play->setEnabled(false);
    down(kPlay);
    up(kPlay);
    runFrames(1);
    EXPECT_TRUE(layer_->clicked.empty());
    EXPECT_EQ(layer_->layerDowns, 1);
    EXPECT_EQ(layer_->layerUps, 1);
}

// Each switch is turned off alone and back on afterwards, so a pass shows that this one switch is
// enough. The click list is not emptied between rounds because it must stay empty throughout.
TEST_F(MenuTest, ADisabledOrHiddenMenuOrAHiddenItemClaimsNothing) {
    const std::vector<std::function<void(bool)>> switches{
        [this](bool on) { layer_->menu->setEnabled(on); },
        [this](bool on) { layer_->menu->setVisible(on); },
        [this](bool on) { layer_->play->setVisible(on); },
    };
    for (const auto& set : switches) {
        layer_->layerDowns = 0;
        set(false);
        down(kPlay);
        up(kPlay);
        runFrames(1);
        EXPECT_EQ(layer_->layerDowns, 1);
        EXPECT_TRUE(layer_->clicked.empty());
        set(true);
    }
}

// The menu keeps a touch it has claimed even when the finger leaves the item: the layer sees
// nothing, and Quit does not click for a touch that began on Play. The second half expects exactly
// one click, which also relies on the first half having made none.
TEST_F(MenuTest, TheCallbackRunsOnlyIfTheTouchEndsOnTheSameItem) {
    down(kPlay);
    move(kQuit);
    runFrames(1);
    EXPECT_FALSE(layer_->play->isPressed());  // dragged off: shown released
    up(kQuit);
    runFrames(1);
    EXPECT_TRUE(layer_->clicked.empty());
    EXPECT_EQ(layer_->layerDowns, 0);

    down(kPlay);
    move(kQuit);
    move(kPlay);  // back on it before letting go
    up(kPlay);
    runFrames(1);
    EXPECT_EQ(layer_->clicked, std::vector<engine::Node*>{layer_->play.get()});
}

// The first frame lets the press take hold, so what is tested is the item's state at the touch-up,
// not at the touch-down.
TEST_F(MenuTest, AnItemDisabledWhileHeldDoesNotClick) {
    down(kPlay);
    runFrames(1);
    layer_->play->setEnabled(false);
    up(kPlay);
    runFrames(1);
    EXPECT_TRUE(layer_->clicked.empty());
}

// The last argument is the finger's id. The second finger lands on an enabled item and still goes
// to the layer, and its release does not end the first finger's press.
TEST_F(MenuTest, TheMenuTracksOneTouchAtATime) {
    down(kPlay, 1);
    down(kQuit, 2);  // a second finger while the first is held goes to the layer
    up(kQuit, 2);
    up(kPlay, 1);
    runFrames(1);
    EXPECT_EQ(layer_->layerDowns, 1);
    EXPECT_EQ(layer_->clicked, std::vector<engine::Node*>{layer_->play.get()});
}

// The tap at (100, 100) is on neither item and would normally reach the layer; a count of 0 shows
// that the pause holds there while the menu still works.
TEST_F(MenuTest, TheMenuServesTouchesWhileTheLayerIsPaused) {
    layer_->pauseTouchListeners();
    down(kPlay);
    up(kPlay);
    down({100, 100});
    up({100, 100});
    runFrames(1);
    EXPECT_EQ(layer_->clicked.size(), 1u);
    EXPECT_EQ(layer_->layerDowns, 0);
}

// At 100 wide, Play ends at x 562; at 200 wide it spans 412 to 612, which takes in 590.
TEST_F(MenuTest, AnItemIsTheSizeOfItsNormalPicture) {
    EXPECT_EQ(layer_->play->contentSize(), (engine::Size{100, 50}));
    layer_->play->setNormalImage("big.png");
    EXPECT_EQ(layer_->play->contentSize(), (engine::Size{200, 120}));
    EXPECT_EQ(layer_->play->normalImage(), "big.png");
    // The bigger picture makes a bigger hit area: (590, 384) is now on it.
    down({590, 384});
    up({590, 384});
    runFrames(1);
    EXPECT_EQ(layer_->clicked, std::vector<engine::Node*>{layer_->play.get()});
}

// The scaled box spans x 687 to 737 and y 371.5 to 396.5. The point (740, 384) is outside it but
// inside the unscaled box, which reaches 762, so it tells the two apart; (735, 394) is inside
// both.
TEST_F(MenuTest, AScaledItemIsHitWithinItsScaledBox) {
    layer_->quit->setScale(0.5f);  // 50 x 25 around (712, 384)
    down({740, 384});
    up({740, 384});
    runFrames(1);
    EXPECT_TRUE(layer_->clicked.empty());
    EXPECT_EQ(layer_->layerDowns, 1);
    down({735, 394});
    up({735, 394});
    runFrames(1);
    EXPECT_EQ(layer_->clicked, std::vector<engine::Node*>{layer_->quit.get()});
}

// The scene is replaced from within the item's own callback, while the touch is still being
// handled. The callback holds next by reference, so next has to outlive the frames run here.
TEST_F(MenuTest, ACallbackMayReplaceTheScene) {
    auto next = engine::createSceneWith<MenuLayer>();
    auto item = MenuItem::create("btn.png", "btn.png", [&next](engine::Node*) {
        Director::get().replaceScene(next, 0);
    });
    item->setPosition(0, -200);
    layer_->menu->addItem(item);
    // Drops the test's own reference, leaving the item to the menu that now holds it.
    item.reset();
    // The item is 200 below the menu's centre: 384 - 200 = 184.
    down({512, 184});
    up({512, 184});
    runFrames(2);
    EXPECT_EQ(Director::get().runningScene(), next.get());
}

}  // namespace
