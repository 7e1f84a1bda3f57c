/*
 * Checks the one-line JSON text that Driver::dump() returns, by running the demo program on an
 * offscreen backend and parsing the line back into a Value tree. Most tests share a fixture whose
 * dump() helper does the parsing; the checks then read fields by key and find scene nodes by name
 * through a recursive search. Fields, nodes, globals and the store show the state at the moment of
 * the dump, while the sounds, host and log lists hold what has happened since the previous one.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/support/demo_app.h"
#include "engine/core/log.h"
#include "engine/driver/driver.h"
#include "engine/sdl/offscreen_backend.h"
#include "support/json.h"

namespace {

using engine::driver::Driver;
using engine_test::demoLayer;
using engine_test::DemoResources;
using engine_test::startDemo;
using test_json::Value;

// Searches depth first: a node's own name is tested before its children, and the first match wins.
// A node without a name is passed over, but its children are still searched. The result points
// into the given tree, which must outlive it, and is nullptr when nothing matches.
const Value* findNamed(const Value& nodes, std::string_view name) {
    for (const Value& node : nodes.array()) {
        if (const Value* n = node.find("name"); n && n->string() == name) return &node;
        if (const Value* inner = findNamed(node["children"], name)) return inner;
    }
    return nullptr;
}

void expectNumberPair(const Value& v, double a, double b) {
    ASSERT_TRUE(v.isArray());
    ASSERT_EQ(v.size(), 2u);
    EXPECT_TRUE(v[0].isNumber());
    EXPECT_DOUBLE_EQ(v[0].number(), a);
    EXPECT_DOUBLE_EQ(v[1].number(), b);
}

class DumpTest : public testing::Test {
protected:
    Value dump() {
        const std::string line = driver_.dump();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and would not compile
        // in a function that returns a Value.
        EXPECT_EQ(line.find('\n'), std::string::npos) << "a dump is one line";
        return Value::parse(line);
    }

    // Must stay above driver_: members are built in this order, and driver_'s initialiser calls
    // resources_.options(). Destruction runs in reverse, so the resources outlive the driver.
    DemoResources resources_;
    Driver driver_{startDemo, resources_.options(), engine::sdl::makeOffscreenBackend()};
};

TEST_F(DumpTest, HoldsTheFixedFieldsWithTheirTypes) {
    // No launch() comes first: the dump has to bring the program up itself for the scene to be
    // named, with the clock still at 0.
    const Value d = dump();
    ASSERT_TRUE(d.isObject());
    EXPECT_TRUE(d["time"].isNumber());
    EXPECT_EQ(d["time"].number(), 0);
    EXPECT_EQ(d["scene"].string(), "DemoLayer");
    EXPECT_TRUE(d["touch_paused"].isBool());
    EXPECT_FALSE(d["touch_paused"].boolean());
    EXPECT_TRUE(d["nodes"].isArray());
    EXPECT_TRUE(d["sounds"].isArray());
    EXPECT_TRUE(d["host"].isArray());
    EXPECT_TRUE(d["log"].isArray());
    EXPECT_TRUE(d["store"].isObject());
}

TEST_F(DumpTest, ListsTheLayersFieldsByKind) {
    const Value d = dump();
    EXPECT_TRUE(d["Play_State"].isInteger());
    EXPECT_EQ(d["Play_State"].number(), 10);
    EXPECT_TRUE(d["Is_Ready"].isBool());
    EXPECT_TRUE(d["Is_Ready"].boolean());
    EXPECT_TRUE(d["Speed"].isNumber());
    EXPECT_DOUBLE_EQ(d["Speed"].number(), 0.5);
    expectNumberPair(d["Touch_Pos"], 0, 0);
    expectNumberPair(d["Visible_Size"], 1024, 768);

    // Element 0 is the game's first index: slot 0 of the C array is skipped.
    const Value& stars = d["Star_Earned"];
    ASSERT_EQ(stars.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(stars[i].isInteger());
    EXPECT_EQ(stars[0].number(), 1);
    EXPECT_EQ(stars[1].number(), 0);
    EXPECT_EQ(stars[2].number(), 1);

    ASSERT_EQ(d["Weights"].size(), 2u);
    EXPECT_DOUBLE_EQ(d["Weights"][0].number(), 0.25);
    EXPECT_DOUBLE_EQ(d["Weights"][1].number(), -1.5);
    ASSERT_EQ(d["Lit"].size(), 3u);
    EXPECT_TRUE(d["Lit"][0].boolean());
    EXPECT_FALSE(d["Lit"][1].boolean());

    EXPECT_FALSE(d.has("Box_Sprite")) << "node fields name nodes, they are not values";
}

TEST_F(DumpTest, DescribesEveryNodeInDrawingOrder) {
    const Value d = dump();
    const Value& nodes = d["nodes"];
    // z -1 tiles first (in the order added), then the z 0 plain node, the menu (1), the box (3), the label (5).
    ASSERT_EQ(nodes.size(), 7u);
    const char* order[] = {"Tile_Sprite[1]", "Tile_Sprite[2]", "Tile_Sprite[3]"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(nodes[i]["name"].string(), order[i]);
    EXPECT_FALSE(nodes[3].has("name")) << "no field keeps the plain node";
    EXPECT_EQ(nodes[6]["name"].string(), "Score_Label");

    const Value& box = *findNamed(nodes, "Box_Sprite");
    EXPECT_EQ(box["image"].string(), "box.png");
    EXPECT_FALSE(box.has("text"));
    EXPECT_DOUBLE_EQ(box["x"].number(), 100);
    EXPECT_DOUBLE_EQ(box["y"].number(), 200);
    EXPECT_DOUBLE_EQ(box["sx"].number(), 2);
    EXPECT_DOUBLE_EQ(box["sy"].number(), 0.5);
    EXPECT_TRUE(box["rotation"].isNumber());
    EXPECT_TRUE(box["opacity"].isInteger());
    EXPECT_EQ(box["opacity"].number(), 255);
    EXPECT_TRUE(box["visible"].boolean());
    EXPECT_TRUE(box["z"].isInteger());
    EXPECT_EQ(box["z"].number(), 3);
    // The box is scaled by 2 and 0.5, so scaled sizes would read 80 and 10 here instead of 40 and
    // 20.
    EXPECT_DOUBLE_EQ(box["w"].number(), 40) << "unscaled size";
    EXPECT_DOUBLE_EQ(box["h"].number(), 20);
    EXPECT_EQ(box["children"].size(), 0u);
    EXPECT_FALSE(box.has("enabled"));

    const Value& tile = *findNamed(nodes, "Tile_Sprite[2]");
    EXPECT_DOUBLE_EQ(tile["x"].number(), 350);
    EXPECT_EQ(tile["z"].number(), -1);

    const Value& plain = nodes[3];
    EXPECT_FALSE(plain.has("image"));
    EXPECT_EQ(plain["opacity"].number(), 128);
    EXPECT_FALSE(plain["visible"].boolean());
    ASSERT_EQ(plain["children"].size(), 1u);
    EXPECT_EQ(plain["children"][0]["image"].string(), "box.png");

    const Value& label = *findNamed(nodes, "Score_Label");
    EXPECT_EQ(label["text"].string(), "Score: \"0\"");
    EXPECT_FALSE(label.has("image"));
    ASSERT_EQ(label["color"].size(), 3u);
    EXPECT_TRUE(label["color"][0].isInteger());
    EXPECT_EQ(label["color"][0].number(), 10);
    EXPECT_EQ(label["color"][1].number(), 20);
    EXPECT_EQ(label["color"][2].number(), 30);
    EXPECT_DOUBLE_EQ(label["font_size"].number(), 32);
    EXPECT_TRUE(label["w"].isNumber());

    const Value& menu = nodes[4];
    EXPECT_TRUE(menu["enabled"].boolean());
    ASSERT_EQ(menu["children"].size(), 1u);
    const Value& item = menu["children"][0];
    EXPECT_EQ(item["name"].string(), "Start_Btn");
    EXPECT_EQ(item["image"].string(), "box.png");
    EXPECT_TRUE(item["enabled"].isBool());
    EXPECT_TRUE(item["enabled"].boolean());
    EXPECT_DOUBLE_EQ(item["x"].number(), 0) << "an item's offset from its menu";
    EXPECT_DOUBLE_EQ(item["y"].number(), -100);
}

TEST_F(DumpTest, FollowsChangesOfTheNodes) {
    // The layer is needed before the first dump here, so the launch cannot be left to dump().
    driver_.launch();
    auto* layer = demoLayer(driver_);
    layer->Box_Sprite->setVisible(false);
    layer->Box_Sprite->setOpacity(0);
    layer->Box_Sprite->setRotation(45);
    layer->Start_Btn->setEnabled(false);
    layer->Score_Label->setString("Score: 20");
    // A copy, because the parsed dump is a temporary that is gone after this statement, and
    // findNamed returns pointers into the tree it is given.
    const Value nodes = dump()["nodes"];
    const Value& box = *findNamed(nodes, "Box_Sprite");
    EXPECT_FALSE(box["visible"].boolean());
    EXPECT_EQ(box["opacity"].number(), 0);
    EXPECT_DOUBLE_EQ(box["rotation"].number(), 45);
    EXPECT_FALSE((*findNamed(nodes, "Start_Btn"))["enabled"].boolean());
    EXPECT_EQ((*findNamed(nodes, "Score_Label"))["text"].string(), "Score: 20");
}

TEST_F(DumpTest, SoundsHostCommandsAndLogAreThoseSinceTheLastDump) {
    const Value first = dump();
    const Value& sounds = first["sounds"];
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0]["call"].string(), "music");
    EXPECT_EQ(sounds[0]["file"].string(), "BG.mp3");
    EXPECT_TRUE(sounds[0]["loop"].boolean());
    EXPECT_EQ(sounds[1]["call"].string(), "music_volume");
    EXPECT_FALSE(sounds[1].has("file"));
    // Compared as a float: 0.123f widened to double does not equal the double 0.123, so the parsed
    // number is narrowed first.
    EXPECT_FLOAT_EQ(static_cast<float>(sounds[1]["volume"].number()), 0.123f);
    EXPECT_EQ(first["host"].size(), 0u);
    bool launched = false;
    // The line may stand anywhere among the start-up lines, so all are scanned; == binds tighter
    // than |=, so the comparison is made first.
    for (const Value& line : first["log"].array()) launched |= line.string() == "main: launched";
    EXPECT_TRUE(launched) << "lines under other tags than the game's read \"tag: text\"";

    driver_.tap({512, 284});  // the menu item, at the centre of 1024x768 and 100 below
    driver_.stepFrame();
    const Value second = dump();
    ASSERT_EQ(second["sounds"].size(), 1u);
    const Value& effect = second["sounds"][0];
    EXPECT_EQ(effect["call"].string(), "effect");
    EXPECT_EQ(effect["file"].string(), "Button.mp3");
    EXPECT_FALSE(effect["loop"].boolean());
    EXPECT_DOUBLE_EQ(effect["pitch"].number(), 1);
    EXPECT_DOUBLE_EQ(effect["pan"].number(), 0);
    EXPECT_DOUBLE_EQ(effect["gain"].number(), 1);
    ASSERT_EQ(second["host"].size(), 1u);
    EXPECT_EQ(second["host"][0].string(), "Demo\"Command");
    ASSERT_EQ(second["log"].size(), 1u);
    EXPECT_EQ(second["log"][0].string(), "started 1") << "the game's own lines are their text alone";
    // Unlike the three lists, fields show their present value: 10 in the untouched program, 1
    // after the tap.
    EXPECT_EQ(second["Play_State"].number(), 1);

    // Nothing runs between these two dumps, so entries that came back would mean that dumping does
    // not clear the lists.
    const Value third = dump();
    EXPECT_EQ(third["sounds"].size(), 0u);
    EXPECT_EQ(third["host"].size(), 0u);
    EXPECT_EQ(third["log"].size(), 0u);
}

TEST_F(DumpTest, ShowsTheStoreTheGlobalsAndTheTime) {
    driver_.storeValue("LEVEL_KEY", 2);
    driver_.wait(1.5);
    engine_test::demoApp()->DEMO_UNLOCK_2 = 1;
    const Value d = dump();
    EXPECT_DOUBLE_EQ(d["time"].number(), 1.5);
    ASSERT_EQ(d["store"].size(), 1u);
    EXPECT_TRUE(d["store"]["LEVEL_KEY"].isInteger());
    EXPECT_EQ(d["store"]["LEVEL_KEY"].number(), 2);
    EXPECT_TRUE(d["DEMO_MUSIC"].isInteger());
    EXPECT_EQ(d["DEMO_MUSIC"].number(), 1);
    EXPECT_EQ(d["DEMO_UNLOCK_2"].number(), 1);
}

TEST_F(DumpTest, EscapesTextSoEveryLineParses) {
    driver_.launch();
    // The bell has no short escape in JSON and needs the numeric form; a raw newline would break
    // the one-line rule that dump() checks.
    engine::log("quote \" backslash \\ newline \n tab \t bell \a");
    const Value d = dump();
    const Value& log = d["log"];
    ASSERT_GE(log.size(), 1u);
    // Other lines may come before this one, so it is looked up from the end; the size check above
    // keeps size() - 1 from wrapping round at 0.
    EXPECT_EQ(log[log.size() - 1].string(), "quote \" backslash \\ newline \n tab \t bell \a");
}

TEST(Dump, AWideScreenShowsTheWiderVisibleSize) {
    DemoResources resources;
    Driver driver(startDemo, resources.options(), engine::sdl::makeOffscreenBackend());
    driver.screen(1920, 1080);
    const Value d = Value::parse(driver.dump());
    // The height stays 768 and the width follows the screen's shape: 768 * 1920 / 1080 = 1365.33,
    // expected as the next whole number, 1366.
    expectNumberPair(d["Visible_Size"], 1366, 768);
}

}  // namespace
