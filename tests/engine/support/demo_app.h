#pragma once
// A tiny application for driver tests: one layer with a sprite, three
// numbered tiles, a label, a menu with one item, a plain node, and fields of
// every kind the dump knows. Its touch handlers record what they get.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/fields.h"
#include "engine/core/label.h"
#include "engine/core/layer.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/core/touch.h"
#include "engine/driver/driver.h"
#include "temp_folder.h"

namespace engine_test {

struct TouchRecord {
    engine::TouchPhase phase;
    int id;
    engine::Vec2 point;  // in the layer's coordinates
};

class DemoLayer : public engine::Layer {
public:
    bool init() override;
    void visitFields(engine::FieldVisitor& visitor) const override;
    std::string className() const override { return "DemoLayer"; }

    void Start_Play(engine::Node* sender);

    int Play_State = 10;
    bool Is_Ready = true;
    float Speed = 0.5f;
    engine::Vec2 Touch_Pos;
    engine::Size Visible_Size;
    int Star_Earned[4] = {9, 1, 0, 1};  // slot 0 unused: the game counts from 1
    float Weights[2] = {0.25f, -1.5f};
    bool Lit[3] = {true, false, true};
    std::uint32_t Last_Draw = 0;
    int Starts = 0;
    engine::Ptr<engine::Sprite> Box_Sprite;
    engine::Ptr<engine::Sprite> Tile_Sprite[3];
    engine::Ptr<engine::Label> Score_Label;
    engine::Ptr<engine::MenuItem> Start_Btn;
    std::vector<TouchRecord> touches;

private:
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void record(engine::TouchPhase phase, const engine::Touch& touch);
};

// The demo's store file.
inline const engine::StoreFile kDemoStoreFile{"# demo store 1", "engine-demo"};

class DemoApp : public engine::Application {
public:
    engine::StoreFile storeFile() const override { return kDemoStoreFile; }
    void initSurfaceAttributes() override { calls.push_back("surface"); }
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void visitGlobals(engine::FieldVisitor& visitor) const override;

    std::vector<std::string> calls;
    engine::Size viewAtLaunch;
    int DEMO_MUSIC = 1;
    int DEMO_UNLOCK_2 = 0;
};

// The start hook of the demo: makes the one DemoApp.
void startDemo();
DemoApp* demoApp();
DemoLayer* demoLayer(const engine::driver::Driver& driver);

// A resources folder with the demo's picture ("box.png", 40x20) and, when
// the repository has it, its font ("arial.ttf").
class DemoResources {
public:
    DemoResources();
    std::string dir() const { return folder_.path().string(); }
    std::string file(const std::string& name) const { return folder_.file(name); }
    engine::driver::DriverOptions options(std::string storePath = {}) const;

private:
    TempFolder folder_;
};

}  // namespace engine_test
