/*
 * Runs the app on an offscreen driver and turns test steps into frames, touches and reads of the
 * running layer. Touch helpers hand an event to the driver and then step one frame, so the event
 * is handled before they return. The timed helpers build on these and count frames from the one
 * recorded by Start, which therefore has to come before them. Field reads take either a live probe
 * or a freshly parsed dump, so no result is cached between frames.
 */
#include "support/level_session.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/content_files.h"
#include "app/globals.h"
#include "app/store_file.h"
#include "engine/core/director.h"
#include "engine/core/start_hook.h"
#include "engine/sdl/offscreen_backend.h"
#include "support/open_level.h"

namespace test_support {

engine::driver::DriverOptions Game_Options(std::string resourcesDir, std::string storePath) {
    engine::driver::DriverOptions options;
    options.storePath = std::move(storePath);
    options.storeFile = app::kStoreFile;
    options.resourcesDir = std::move(resourcesDir);
    options.requiredContent = app::contentFiles();
    return options;
}

// Nothing is launched here: the screen size and the unlocked level have to be set before the app
// starts and reads them.
Level_Session::Level_Session(Session_Options options)
    : driver_([] { game_app_init(nullptr); },
              Game_Options(std::move(options.resourcesDir), std::move(options.storePath)),
              engine::sdl::makeOffscreenBackend()) {
    driver_.screen(options.width, options.height);
    if (options.unlocked != 0) driver_.storeValue(app::unlockKey(options.unlocked), 1);
}

void Level_Session::Open_Level_Select() { test_support::Open_Level_Select(driver_); }

void Level_Session::Enter_Card(int level) { test_support::Enter_Card(driver_, level); }

void Level_Session::Open_Level(int level) { test_support::Open_Level(driver_, level); }

// The layer becomes a child of a new scene, and the wait outlasts the 0.5 s transition so that
// tests meet the layer running alone.
void Level_Session::Run(const engine::Ptr<engine::Layer>& layer) {
    if (!driver_.launch()) throw std::runtime_error("the app did not launch");
    auto scene = engine::Scene::create();
    scene->addChild(layer);
    engine::Director::get().replaceScene(scene, 0.5f);
    wait(kFade);
}

engine::Layer& Level_Session::layer() const {
    engine::Layer* running = driver_.layer();
    if (!running) throw std::runtime_error("no running layer");
    return *running;
}

std::string Level_Session::Scene() const { return Running_Scene(driver_); }

// The scales are read from the running layer on each call, so a layer must run and list both
// fields. With a Scale_X of 0.5, x = 512 becomes 256.
engine::Vec2 Level_Session::Design(float x, float y) const {
    const Field_Probe fields = probe();
    return {x * fields.number("Scale_X"), y * fields.number("Scale_Y")};
}

engine::Vec2 Level_Session::Middle_Of(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    return node.nodeToScene({size.width / 2, size.height / 2});
}

int Level_Session::Int(const std::string& field) { return static_cast<int>(State()[field].number()); }

// The dump's array starts at 0, so k = 1 reads its first entry. A k of 0 wraps to a huge index,
// which throws.
int Level_Session::Int(const std::string& field, int k) {
    return static_cast<int>(State()[field][static_cast<std::size_t>(k - 1)].number());
}

bool Level_Session::Bool(const std::string& field) { return State()[field].boolean(); }

engine::Vec2 Level_Session::Point(const std::string& field) {
    // One dump serves both coordinates, and they belong to the same moment.
    const Value state = State();
    return {static_cast<float>(state[field][0].number()), static_cast<float>(state[field][1].number())};
}

Value Level_Session::Node(const std::string& name) {
    // Find_Node points into this value, so it must stay alive until the node is copied out.
    const Value state = State();
    const Value* node = Find_Node(state["nodes"], name);
    if (!node) throw std::runtime_error("no node " + name);
    return *node;
}

bool Level_Session::Has_Node(const std::string& name) { return Find_Node(State()["nodes"], name) != nullptr; }

std::vector<Value> Level_Session::Nodes_With(const std::string& image) {
    return Nodes_Where(State(), "image", image);
}

std::vector<Value> Level_Session::Nodes_With_Text(const std::string& text) {
    return Nodes_Where(State(), "text", text);
}

void Level_Session::Down(engine::Vec2 point, int id) {
    driver_.down(point, id);
    step();
}

void Level_Session::Move(engine::Vec2 point, int id) {
    driver_.move(point, id);
    step();
}

void Level_Session::Up(engine::Vec2 point, int id) {
    driver_.up(point, id);
    step();
}

void Level_Session::Tap_Now(engine::Vec2 point, int id) {
    Down(point, id);
    Up(point, id);
}

void Level_Session::Start() {
    // The touch-down is handled in the next frame, hence the + 1. From frame 100, the start is 101
    // and the touch-up runs in 102, so Time gives 1/60 on return.
    start_frame_ = driver_.frames() + 1;
    Tap_Now(Design(512, 185));
}

double Level_Session::Time() const {
    // Both counts are converted before subtracting, since an unsigned difference would wrap if the
    // start lay ahead.
    return (static_cast<double>(driver_.frames()) - static_cast<double>(start_frame_)) / 60.0;
}

void Level_Session::Run_To(double t) {
    // Rounding to the nearest frame absorbs floating-point error in t: 1.25 s is 75 frames after
    // the start. A target equal to the current frame runs nothing.
    const long long target = static_cast<long long>(start_frame_) + std::llround(t * 60.0);
    const long long now = static_cast<long long>(driver_.frames());
    if (target < now) throw std::runtime_error("the clock does not run backwards");
    for (long long f = now; f < target; ++f) step();
}

void Level_Session::Down_At(double t, engine::Vec2 point, int id) {
    // Stops one frame short, because Down runs the frame that handles the touch. For t = 2 the
    // clock stops at frame 119 and the touch falls in 120. So t must be at least one frame ahead
    // of the clock.
    Run_To(t - kFrame);
    Down(point, id);
}

void Level_Session::Move_At(double t, engine::Vec2 point, int id) {
    Run_To(t - kFrame);
    Move(point, id);
}

void Level_Session::Up_At(double t, engine::Vec2 point, int id) {
    Run_To(t - kFrame);
    Up(point, id);
}

void Level_Session::Tap_At(double t, engine::Vec2 point, int id) {
    // The touch-up takes a further frame, which leaves the clock at t plus one frame.
    Down_At(t, point, id);
    Up(point, id);
}

// Two taps of two frames each and 0.55 s of 33 frames make up kPause_Frames; a change to the wait
// or the taps must change that constant too.
double Level_Session::Pause_From_Drawer(int id) {
    Tap_Now(Design(62, 584), id);
    wait(0.55);  // the items slide out
    Tap_Now(Design(62, 184), id);
    return Time();
}

void Level_Session::Pause_At(double t, int id) {
    // Starts early by the length of the whole sequence: for t = 2, frame 120, the first tap begins
    // after frame 83.
    Run_To(t - kPause_Frames * kFrame);
    Pause_From_Drawer(id);
    if (probe().integer("Play_State") != 20) throw std::runtime_error("the drawer's pause did not pause");
}

double Level_Session::Resume() {
    // Taken before the tap, which moves the clock on by two frames.
    const double at = Time() + kFrame;
    Tap_Now(Design(512, 250));
    return at;
}

std::vector<engine::driver::AudioCall> Level_Session::Audio_Since(std::size_t mark) const {
    const auto& calls = driver_.audio().calls();
    // A mark beyond the end is clamped and gives an empty list. The calls are copied, so later
    // sounds do not alter the result.
    return {calls.begin() + static_cast<std::ptrdiff_t>(std::min(mark, calls.size())), calls.end()};
}

Strings Level_Session::Effects_Since(std::size_t mark) const {
    Strings files;
    for (const auto& call : Audio_Since(mark)) {
        // Other audio calls are passed over; the effects keep their order and their repeats.
        if (call.call == "effect") files.push_back(call.file);
    }
    return files;
}

Strings Level_Session::Log_Since(std::size_t mark) const {
    Strings lines;
    const auto& entries = driver_.log();
    // A mark at or past the end leaves the list empty.
    for (std::size_t i = mark; i < entries.size(); ++i) lines.push_back(entries[i].line());
    return lines;
}

}  // namespace test_support
