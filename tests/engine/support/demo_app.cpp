/*
 * Plays a small game whose numbers are fixed, so that driver tests can compare dumps, pixels and
 * sounds with known values. startDemo creates the DemoApp; its onLaunch prepares the view and runs
 * a scene with DemoLayer, whose init builds the nodes. Touches and the start item then change the
 * layer's fields, which visitFields hands to the dump. DemoResources has to exist before the
 * launch, because init loads the picture it writes.
 */
#include "demo_app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

#include "engine/core/director.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/services.h"

namespace engine_test {

using namespace engine;

bool DemoLayer::init() {
    if (!Layer::init()) return false;
    // Known by now because onLaunch sets the design resolution before it makes the scene.
    Visible_Size = Director::get().visibleSize();

    Box_Sprite = Sprite::create("box.png");
    Box_Sprite->setPosition(100, 200);
    // Turns the 40x20 picture into a box of 80x10 units.
    Box_Sprite->setScale(2, 0.5f);
    addChild(Box_Sprite, 3);

    for (int i = 0; i < 3; ++i) {
        Tile_Sprite[i] = Sprite::create("box.png");
        Tile_Sprite[i]->setPosition(300 + 50 * i, 400);
        addChild(Tile_Sprite[i], -1);
    }

    // The quotes in the text are characters that a JSON dump has to escape.
    Score_Label = Label::create("Score: \"0\"", "arial.ttf", 32);
    Score_Label->setColor({10, 20, 30});
    Score_Label->setPosition(512, 700);
    addChild(Score_Label, 5);

    Start_Btn = MenuItem::create("box.png", "box.png", this, &DemoLayer::Start_Play);
    // Relative to the menu, not to the layer: in a 1280x768 view the item lies at (640, 284).
    Start_Btn->setPosition(0, -100);
    addChild(Menu::create({Start_Btn}), 1);

    auto plain = Node::create();
    plain->setPosition(10, 20);
    plain->setOpacity(128);
    plain->setVisible(false);
    plain->addChild(Sprite::create("box.png"));
    addChild(plain);

    TouchListener listener = touchHandlers(this, &DemoLayer::onTouchBegan, &DemoLayer::onTouchMoved,
                                           &DemoLayer::onTouchEnded);
    setTouchListener(listener);
    return true;
}

// The names given here are the keys tests look up in a dump. Starts and touches are left out, so a
// test reads those from the layer itself.
void DemoLayer::visitFields(FieldVisitor& v) const {
    v("Play_State", Play_State);
    v("Is_Ready", Is_Ready);
    v("Speed", Speed);
    v("Touch_Pos", Touch_Pos);
    v("Visible_Size", Visible_Size);
    v("Star_Earned", Star_Earned, 1, 1);
    v("Weights", Weights);
    v("Lit", Lit);
    // The remainder is taken while the value is still unsigned, so the result is 0 to 999:
    // 4294967295 gives 295, where casting first could give a negative number.
    v("Last_Draw", static_cast<int>(Last_Draw % 1000));
    v("Box_Sprite", Box_Sprite);
    v("Tile_Sprite", Tile_Sprite, 1);
    v("Score_Label", Score_Label);
    v("Start_Btn", Start_Btn);
}

void DemoLayer::Start_Play(Node*) {
    ++Starts;
    Play_State = 1;
    audio().playEffect("Button.mp3");
    HostMethod method;
    // A host without this method skips the call, and the log and the store below still get the
    // start.
    if (host().getStaticMethod(method, "org/demo/Activity", "openURL", "(Ljava/lang/String;)V")) {
        void* text = host().newString(method, "Demo\"Command");
        host().callStaticVoid(method, text);
        // Both the string and the class reference are given back, and only after the call has used
        // them.
        host().deleteLocalRef(method, text);
        host().deleteLocalRef(method, method.classRef);
    }
    log("started %d", Starts);
    store().setInteger("DEMO_KEY", Starts);
    store().flush();
}

bool DemoLayer::onTouchBegan(const Touch& touch) {
    // Only the start of a touch draws, so moves and ends leave the random sequence alone.
    Last_Draw = random32();
    record(TouchPhase::Began, touch);
    return true;
}

void DemoLayer::onTouchMoved(const Touch& touch) { record(TouchPhase::Moved, touch); }

void DemoLayer::onTouchEnded(const Touch& touch) { record(TouchPhase::Ended, touch); }

void DemoLayer::record(TouchPhase phase, const Touch& touch) {
    // Touch_Pos keeps just the latest point, while touches keeps the whole history in order.
    Touch_Pos = sceneToNode(touch.location());
    touches.push_back({phase, touch.id(), Touch_Pos});
}

bool DemoApp::onLaunch() {
    calls.push_back("launch");
    Director& director = Director::get();
    // Noted before the app may add a view of its own, so an empty size means that none was there
    // at launch.
    viewAtLaunch = director.view() ? director.view()->frameSize() : Size{};
    // In the desktop window the game opens its own view.
    if (director.view() == nullptr) director.setView(View::create("Demo"));
    director.setFrameInterval(1.0f / 60);
    // Needs a view, which the line above guarantees.
    director.view()->setDesignResolution({1024, 768}, ResolutionPolicy::FixedHeight);
    audio().playMusic("BG.mp3", true);
    audio().setMusicVolume(0.123f);
    logLine("main", "launched");
    director.runFirstScene(createSceneWith<DemoLayer>());
    return true;
}

void DemoApp::onEnterBackground() {
    calls.push_back("background");
    Director::get().stopFrameLoop();
    audio().pauseMusic();
    audio().pauseAllEffects();
}

void DemoApp::onEnterForeground() {
    calls.push_back("foreground");
    Director::get().startFrameLoop();
    audio().resumeMusic();
    audio().resumeAllEffects();
}

void DemoApp::visitGlobals(FieldVisitor& v) const {
    v("DEMO_MUSIC", DEMO_MUSIC);
    v("DEMO_UNLOCK_2", DEMO_UNLOCK_2);
}

void startDemo() { Application::create<DemoApp>(); }

// Null when no application exists or when it is of another type.
DemoApp* demoApp() { return dynamic_cast<DemoApp*>(Application::instance()); }

DemoLayer* demoLayer(const driver::Driver& driver) { return dynamic_cast<DemoLayer*>(driver.layer()); }

DemoResources::DemoResources() {
    SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    // Opaque and of one colour, because screenshot tests compare these exact values.
    SDL_FillRect(box, nullptr, SDL_MapRGBA(box->format, 200, 80, 40, 255));
    IMG_SavePNG(box, file("box.png").c_str());
    SDL_FreeSurface(box);
    const std::filesystem::path font = std::filesystem::path(GAME_SOURCE_DIR) / "resources" / "arial.ttf";
    std::error_code error;
    // With an error code the copy does not throw, so a missing font leaves the folder without one
    // and the setup goes on.
    std::filesystem::copy_file(font, file("arial.ttf"), error);
}

driver::DriverOptions DemoResources::options(std::string storePath) const {
    driver::DriverOptions options;
    options.storePath = std::move(storePath);
    options.storeFile = kDemoStoreFile;
    options.resourcesDir = dir();
    return options;
}

}  // namespace engine_test
