// Sprites, labels and the content cache behind them, and the services'
// defaults.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/core/label.h"
#include "engine/core/sprite.h"
#include "engine/support/temp_folder.h"

namespace {

using core_test::CoreTest;
using engine::content;
using engine::Size;

class ContentTest : public CoreTest {};

TEST_F(ContentTest, ASpriteTakesItsPicturesSizeDecodedOnce) {
    const auto first = engine::Sprite::create("btn.png");
    const auto second = engine::Sprite::create("btn.png");
    EXPECT_EQ(first->contentSize(), (Size{100, 50}));
    EXPECT_EQ(first->file(), "btn.png");
    EXPECT_TRUE(first->picture().ok());
    // The addresses are compared: both sprites refer to one cached picture, not to equal copies.
    // The fake loader counts each decode itself, so a count of 1 means that it was asked once.
    EXPECT_EQ(&first->picture(), &second->picture());
    EXPECT_EQ(content().decodeCounts().at("btn.png"), 1);
}

TEST_F(ContentTest, ChangingThePictureTakesTheNewSize) {
    const auto sprite = engine::Sprite::create("btn.png");
    sprite->setScale(2);
    sprite->setTexture("big.png");
    EXPECT_EQ(sprite->file(), "big.png");
    EXPECT_EQ(sprite->contentSize(), (Size{200, 120}));
    // The scale set before the change is kept and affects only the bounding box: 200 * 2 by 120 *
    // 2. The content size stays that of the picture.
    EXPECT_EQ(sprite->boundingBox().size, (Size{400, 240}));
    sprite->setTexture("btn.png");
    EXPECT_EQ(content().decodeCounts().at("big.png"), 1);
    EXPECT_EQ(content().decodeCounts().at("btn.png"), 1);
}

// A failed decode is remembered like a successful one, so neither a second sprite nor setting the
// same name again repeats the warning. The sprite keeps the file name it was asked for.
TEST_F(ContentTest, AMissingPictureGivesAnEmptySpriteAndOneWarning) {
    const auto sprite = engine::Sprite::create("nowhere.png");
    EXPECT_EQ(sprite->contentSize(), Size{});
    EXPECT_FALSE(sprite->picture().ok());
    EXPECT_EQ(sprite->file(), "nowhere.png");
    EXPECT_EQ(logLinesWith("nowhere.png"), 1);
    EXPECT_EQ(log_.front().rfind("engine: ", 0), 0u) << log_.front();
    engine::Sprite::create("nowhere.png");
    sprite->setTexture("nowhere.png");
    EXPECT_EQ(logLinesWith("nowhere.png"), 1);
    // Hit-testing an empty sprite still works: one point at its position.
    sprite->setPosition(5, 5);
    // The box has size 0 but includes its edges, which leaves exactly the point (5, 5).
    EXPECT_TRUE(sprite->boundingBox().containsPoint({5, 5}));
}

// The set-up emptied the cache, so btn.png has not been decoded yet and really needs the loader
// that was taken away.
TEST_F(ContentTest, WithoutALoaderPicturesAreEmptyAndNamed) {
    content().setLoader(nullptr);
    const auto sprite = engine::Sprite::create("btn.png");
    EXPECT_EQ(sprite->contentSize(), Size{});
    EXPECT_EQ(logLinesWith("btn.png"), 1);
}

TEST_F(ContentTest, APlainSpriteHasNoPicture) {
    const auto sprite = std::make_shared<engine::Sprite>();
    EXPECT_EQ(sprite->contentSize(), Size{});
    EXPECT_EQ(sprite->file(), "");
}

// The fake loader gives 10 units per byte, so "Score" is 50 wide and "Score: 100" is 100. A new
// string must be measured at once, without waiting for a frame.
TEST_F(ContentTest, ALabelIsMeasuredByTheLoader) {
    const auto label = engine::Label::create("Score", "arial.ttf", 35);
    EXPECT_EQ(label->contentSize(), (Size{50, 35}));
    EXPECT_EQ(label->string(), "Score");
    EXPECT_EQ(label->fontFile(), "arial.ttf");
    EXPECT_EQ(label->fontSize(), 35);
    label->setString("Score: 100");
    EXPECT_EQ(label->contentSize(), (Size{100, 35}));
}

// The estimate is 0.6 of the font size per character: 5 * 0.6 * 20 = 60. An empty text has no
// width but keeps its line height.
TEST_F(ContentTest, WithoutALoaderALabelGetsAFixedEstimate) {
    content().setLoader(nullptr);
    EXPECT_EQ(engine::Label::create("12345", "arial.ttf", 20)->contentSize(), (Size{60, 20}));
    EXPECT_EQ(engine::Label::create("", "arial.ttf", 20)->contentSize(), (Size{0, 20}));
    // Characters, not bytes: "é" is two bytes in UTF-8.
    EXPECT_EQ(engine::Label::create("\xC3\xA9", "arial.ttf", 10)->contentSize(), (Size{6, 10}));
}

// The revision counts real changes, not calls: setting an equal text or colour leaves it alone,
// and each change adds exactly 1.
TEST_F(ContentTest, ALabelsRevisionChangesOnlyWhenTextOrColourChange) {
    const auto label = engine::Label::create("00:60", "arial.ttf", 35);
    const auto start = label->revision();
    label->setString("00:60");
    label->setColor({255, 255, 255});  // the default colour
    EXPECT_EQ(label->revision(), start);
    label->setString("00:59");
    EXPECT_EQ(label->revision(), start + 1);
    label->setColor({0, 0, 0});
    EXPECT_EQ(label->revision(), start + 2);
    EXPECT_EQ(label->color(), (engine::Color3{0, 0, 0}));
    label->setColor({0, 0, 0});
    EXPECT_EQ(label->revision(), start + 2);
}

TEST_F(ContentTest, MissingListsTheFilesNotInTheSearchPath) {
    const engine_test::TempFolder folder;
    // The stream is a temporary, closed at the end of the statement, so the file is on disk before
    // the checks. Its content is no picture, and none is needed, as only existence counts.
    std::ofstream(folder.path() / "here.png") << "x";
    content().setSearchPath(folder.path().string());
    EXPECT_TRUE(content().exists("here.png"));
    EXPECT_FALSE(content().exists("gone.png"));
    // The answer keeps the order in which the names were asked for.
    EXPECT_EQ(content().missing({"here.png", "gone.png", "also_gone.mp3"}),
              (std::vector<std::string>{"gone.png", "also_gone.mp3"}));
    EXPECT_EQ(content().fullPath("here.png"), (folder.path() / "here.png").string());
}

// The services are global and this test has no fixture, so it first replaces whatever is
// installed. Null selects a default service rather than none, which is why store(), host() and
// audio() can be used straight afterwards.
TEST(ServicesTest, DefaultServicesStandInUntilABackendInstallsOthers) {
    engine::setStore(nullptr);
    engine::setHost(nullptr);
    engine::setAudio(nullptr);
    engine::store().setInteger("K", 4);
    EXPECT_EQ(engine::store().getInteger("K"), 4);
    EXPECT_EQ(engine::store().getInteger("absent"), 0);
    EXPECT_TRUE(engine::store().flush());
    engine::HostMethod method;
    EXPECT_FALSE(engine::host().getStaticMethod(method, "a/B", "openURL", "(Ljava/lang/String;)V"));
    engine::audio().playEffect("Button.mp3");  // silent, and no crash
    // Setting null again does not bring the earlier default back: K was 4 and now reads 0, like
    // any absent key.
    engine::setStore(nullptr);  // a fresh memory store
    EXPECT_EQ(engine::store().getInteger("K"), 0);
}

}  // namespace
