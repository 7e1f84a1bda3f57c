// The scene graph: bounding boxes, drawing order, point conversion, opacity,
// and nodes entering and leaving the running scene.

#include <memory>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"

namespace {

using core_test::CoreTest;
using engine::Director;
using engine::Rect;
using engine::Vec2;

// Starts each test with an empty scene already running, so a node added to scene_ enters at once,
// while one added to a loose parent does not.
class NodeTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        scene_ = engine::Scene::create();
        Director::get().runFirstScene(scene_);
    }
    engine::Ptr<engine::Scene> scene_;
};

// Counts entries and exits.
class Watched : public engine::Node {
public:
    int enters = 0;
    int exits = 0;

protected:
    // Neither override calls the base version. The subtree test still sees isRunning() change and
    // the child enter, so entering does not depend on these hooks passing the call on.
    void onEnter() override { ++enters; }
    void onExit() override { ++exits; }
};

// The origin is the position less anchor times scaled size. For "scaled per axis" the size is 200
// x 25, so the origin is (200 - 100, 100 - 12.5) = (100, 87.5). A negative scale still gives a
// positive size: with scale -2 and a corner anchor the sprite runs from x 200 back to 0, so the
// box starts at 0 and is 200 wide.
TEST_F(NodeTest, TheBoundingBoxFollowsPositionScaleAndAnchor) {
    // "btn.png" is 100 x 50.
    const struct {
        const char* name;
        Vec2 position;
        float sx, sy;
        Vec2 anchor;
        Rect box;
    } cases[] = {
        {"centre anchor", {200, 100}, 1, 1, {0.5f, 0.5f}, {{150, 75}, {100, 50}}},
        {"scaled per axis", {200, 100}, 2, 0.5f, {0.5f, 0.5f}, {{100, 87.5f}, {200, 25}}},
        {"corner anchor", {200, 100}, 1, 1, {0, 0}, {{200, 100}, {100, 50}}},
        {"top edge anchor", {512, 628}, 1, 1, {0.5f, 1}, {{462, 578}, {100, 50}}},
        {"mirrored", {200, 100}, -1, 1, {0.5f, 0.5f}, {{150, 75}, {100, 50}}},
        {"mirrored off centre", {200, 100}, -2, 1, {0, 0}, {{0, 100}, {200, 50}}},
        {"scale 0", {200, 100}, 0, 0, {0.5f, 0.5f}, {{200, 100}, {0, 0}}},
        {"folded to its top edge", {512, 628}, 1, 0, {0.5f, 1}, {{462, 628}, {100, 0}}},
    };
    for (const auto& c : cases) {
        auto sprite = engine::Sprite::create("btn.png");
        sprite->setPosition(c.position);
        sprite->setScale(c.sx, c.sy);
        sprite->setAnchorPoint(c.anchor);
        const Rect box = sprite->boundingBox();
        // Exact comparison works here because the expected numbers are whole or halves, which a
        // float holds without rounding.
        EXPECT_EQ(box.origin, c.box.origin) << c.name;
        EXPECT_EQ(box.size, c.box.size) << c.name;
    }
}

// The box is geometry only, so a caller that wants to pass over hidden or fully transparent nodes
// has to check that itself. The four corners and the centre are inside; a tenth of a unit beyond
// any side is outside.
TEST_F(NodeTest, TheBoundingBoxIncludesItsEdgesAndIgnoresOpacityAndVisibility) {
    auto sprite = engine::Sprite::create("btn.png");
    sprite->setPosition(200, 100);
    sprite->setOpacity(0);
    sprite->setVisible(false);
    const Rect box = sprite->boundingBox();
    for (const Vec2 p : {Vec2{150, 75}, Vec2{250, 125}, Vec2{150, 125}, Vec2{250, 75}, Vec2{200, 100}}) {
        EXPECT_TRUE(box.containsPoint(p)) << p.x << "," << p.y;
    }
    for (const Vec2 p : {Vec2{149.9f, 100}, Vec2{250.1f, 100}, Vec2{200, 74.9f}, Vec2{200, 125.1f}}) {
        EXPECT_FALSE(box.containsPoint(p)) << p.x << "," << p.y;
    }
}

// The box keeps its anchor point when its size is zero: with edges included, (300, 200) itself is
// still inside, and a hundredth of a unit away is not.
TEST_F(NodeTest, AScaleOfZeroLeavesOnePointAtTheAnchor) {
    auto sprite = engine::Sprite::create("big.png");
    sprite->setPosition(300, 200);
    sprite->setScale(0);
    const Rect box = sprite->boundingBox();
    EXPECT_TRUE(box.containsPoint({300, 200}));
    EXPECT_FALSE(box.containsPoint({300.01f, 200}));
    EXPECT_FALSE(box.containsPoint({300, 199.99f}));
}

// The order is by z first: d at -1, then a, c and f at 0, then b and e at 5. Equal z falls back on
// the order of adding, not on when the z was set.
TEST_F(NodeTest, ChildrenDrawByZThenInTheOrderAdded) {
    auto parent = engine::Node::create();
    std::vector<engine::Ptr<engine::Node>> made;
    const struct {
        const char* name;
        int z;
    } adds[] = {{"a", 0}, {"b", 5}, {"c", 0}, {"d", -1}, {"e", 5}, {"f", 0}};
    for (const auto& add : adds) {
        auto node = engine::Node::create();
        node->setName(add.name);
        parent->addChild(node, add.z);
        // Keeps each node alive on its own, so that b survives being removed from the parent
        // below.
        made.push_back(node);
    }
    // Reads the children afresh on each call, so it shows the order after the latest change.
    const auto names = [&parent] {
        std::string order;
        for (const auto& child : parent->children()) order += child->name();
        return order;
    };
    EXPECT_EQ(names(), "dacfbe");
    made[2]->setZOrder(5);  // c joins b and e, between them by the order added
    EXPECT_EQ(names(), "dafbce");
    // Removing and adding again gives b a new place in the order of adding, whereas the z change
    // above left c its old one.
    made[1]->removeFromParent();
    parent->addChild(made[1], 5);  // added again: now the last of z 5
    EXPECT_EQ(names(), "dafceb");
}

// Scaling is about the anchor, here the centre. The parent's bottom left is therefore (300 - 2 *
// 100, 200 - 0.5 * 60) = (100, 170), and the child's corner comes out at (20, 167.5) in the scene.
TEST_F(NodeTest, PointsConvertThroughTheParentsTransforms) {
    auto parent = engine::Sprite::create("big.png");  // 200 x 120
    parent->setPosition(300, 200);
    parent->setScale(2, 0.5f);
    auto child = engine::Sprite::create("btn.png");  // 100 x 50
    child->setPosition(10, 20);
    parent->addChild(child);
    // The child's own (0, 0) is its bottom-left corner, 50 x 25 left of and
    // below its position in the parent, whose bottom left is at (100, 170).
    const Vec2 world = child->nodeToScene({0, 0});
    EXPECT_FLOAT_EQ(world.x, 100 + 2 * (10 - 50));
    EXPECT_FLOAT_EQ(world.y, 170 + 0.5f * (20 - 25));
    const Vec2 back = child->sceneToNode(world);
    // The way back may round, so it is compared with a small tolerance around 0.
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    // The parent's position in the scene is its centre, which in its own coordinates is half of
    // 200 x 120.
    const Vec2 inParent = parent->sceneToNode({300, 200});
    EXPECT_FLOAT_EQ(inParent.x, 100);
    EXPECT_FLOAT_EQ(inParent.y, 60);
    // A plain layer at the origin keeps scene coordinates.
    auto layer = engine::createLayer<engine::Layer>();
    EXPECT_EQ(layer->sceneToNode({123, 456}), (Vec2{123, 456}));
}

// Values beyond the range stop at its ends instead of wrapping; cut down to eight bits, 256 would
// become 0 and 100000 would become 160.
TEST_F(NodeTest, OpacityIsClampedTo0To255) {
    auto node = engine::Node::create();
    const struct {
        int in, out;
    } cases[] = {{-5, 0}, {0, 0}, {100, 100}, {255, 255}, {256, 255}, {100000, 255}};
    for (const auto& c : cases) {
        node->setOpacity(c.in);
        EXPECT_EQ(node->opacity(), c.out) << c.in;
    }
}

// The leaf is attached while its branch is still loose, so it does not run yet. Adding the branch
// then enters the leaf exactly once, and removing the branch exits it. Removal cuts only the link
// at the top: the leaf keeps the branch as its parent but no longer has a scene.
TEST_F(NodeTest, AddingToARunningParentEntersTheWholeSubtree) {
    auto branch = std::make_shared<Watched>();
    auto leaf = std::make_shared<Watched>();
    branch->addChild(leaf);
    EXPECT_FALSE(leaf->isRunning());
    scene_->addChild(branch);
    EXPECT_TRUE(branch->isRunning());
    EXPECT_TRUE(leaf->isRunning());
    EXPECT_EQ(leaf->enters, 1);
    EXPECT_EQ(leaf->scene(), scene_.get());

    branch->removeFromParent();
    EXPECT_FALSE(leaf->isRunning());
    EXPECT_EQ(leaf->exits, 1);
    EXPECT_EQ(branch->parent(), nullptr);
    EXPECT_EQ(leaf->parent(), branch.get());
    EXPECT_EQ(leaf->scene(), nullptr);
}

// A node has one parent at a time, so the second addChild takes it out of the first list and uses
// the new z.
TEST_F(NodeTest, AddingANodeWithAParentMovesIt) {
    auto first = engine::Node::create();
    auto second = engine::Node::create();
    auto child = engine::Node::create();
    first->addChild(child);
    second->addChild(child, 3);
    EXPECT_TRUE(first->children().empty());
    ASSERT_EQ(second->children().size(), 1u);
    EXPECT_EQ(child->parent(), second.get());
    EXPECT_EQ(child->zOrder(), 3);
}

// The three refused calls are an ancestor, the node itself and null. Each logs one line and leaves
// the tree as it was; a cycle would have no top, and a walk down through it would not end.
TEST_F(NodeTest, ANodeCannotBeAddedIntoItsOwnSubtree) {
    auto parent = engine::Node::create();
    auto child = engine::Node::create();
    parent->addChild(child);
    child->addChild(parent);
    parent->addChild(parent);
    parent->addChild(nullptr);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(parent->children().size(), 1u);
    EXPECT_EQ(logLinesWith("addChild"), 3);
}

// Weak pointers watch the nodes without owning them. Once both handles are reset, the scene owns
// the branch and the branch owns the leaf, so a single removal frees both.
TEST_F(NodeTest, RemovingTheLastOwnerReleasesTheSubtree) {
    auto branch = engine::Node::create();
    auto leaf = engine::Node::create();
    branch->addChild(leaf);
    std::weak_ptr<engine::Node> watchedBranch = branch;
    std::weak_ptr<engine::Node> watchedLeaf = leaf;
    scene_->addChild(branch);
    branch.reset();
    leaf.reset();
    EXPECT_FALSE(watchedLeaf.expired());
    // The temporary from lock() keeps the branch alive during the call and lets go at the end of
    // the statement, so the branch has expired by the next line.
    scene_->removeChild(*watchedBranch.lock());
    EXPECT_TRUE(watchedBranch.expired());
    EXPECT_TRUE(watchedLeaf.expired());
}

}  // namespace
