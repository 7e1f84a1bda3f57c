/*
 * Plays level 2 one frame at a time: taps go into the driver, a stepped frame handles them, and
 * readings come from a freshly parsed dump. Open_Level_2 comes first, then Start, which fixes the
 * frame that Time and Run_To count from. Symbol kinds must be queued before the game draws them. A
 * step that cannot go on throws, while a missing node is only recorded as a test failure.
 */
#include "same_or_different_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "app/content_files.h"
#include "engine/core/start_hook.h"

namespace same_or_different_test {

namespace {
// The title's play button is in place 2.2 s after launch; the level
// select's cards and arrows 2.5 s after its build; a slide holds input for
// 1.0 s; a fade lasts 0.5 s.
constexpr double kTitle_Ready = 2.3;
// Each wait outlasts what it covers, here by 0.1 s or six frames and below by 0.05 s or three, so
// the next tap does not meet closed input.
constexpr double kLevel_Select_Ready = 2.6;
constexpr double kSlide = 1.05;
constexpr double kFade = 0.55;

// Adds a node before its children. Nodes without an image are passed over, but their children are
// still searched.
void Collect(const Value& nodes, const std::string& image, std::vector<Value>& out) {
    for (const Value& node : nodes.array()) {
        if (const Value* i = node.find("image"); i && i->string() == image) out.push_back(node);
        Collect(node["children"], image, out);
    }
}
}  // namespace

// Rand_Range(1, 7) is 1 + raw mod 6: 1 to 3 a circle, 4 to 6 a star.
std::uint32_t Raw_Draw(int kind) { return kind == kCircle ? 0u : 3u; }

engine::headless::DriverOptions Game_Options(std::string resourcesDir) {
    engine::headless::DriverOptions options;
    options.resourcesDir = std::move(resourcesDir);
    options.requiredContent = app::contentFiles();
    return options;
}

// Searches depth first, so among equal names the first in that order wins. The pointer leads into
// `nodes`, so the caller must keep the dump alive while using it.
const Value* Find_Node(const Value& nodes, const std::string& name) {
    for (const Value& node : nodes.array()) {
        if (const Value* n = node.find("name"); n && n->string() == name) return &node;
        if (const Value* inner = Find_Node(node["children"], name)) return inner;
    }
    return nullptr;
}

Same_Or_Different_Session::Same_Or_Different_Session(int width, int height)
    : driver_([] { game_app_init(nullptr); }, Game_Options()) {
    // Screen size and unlock are set before Open_Level_2 launches the app.
    driver_.screen(width, height);
    driver_.storeValue("LEVEL_UNLOCK_2_KEY", 1);
}

void Same_Or_Different_Session::Open_Level_2() {
    if (!driver_.launch()) throw std::runtime_error("the app did not launch");
    driver_.wait(kTitle_Ready);
    Tap_Now(Design(512, 175));
    driver_.wait(kFade);
    // Checking the scene here makes a missed tap fail at once, with the name of the scene that is
    // showing.
    if (Scene() != "Level_Screen") throw std::runtime_error("no level select but " + Scene());
    driver_.wait(kLevel_Select_Ready);
    Tap_Now(Design(924, 90));
    driver_.wait(kSlide);
    Tap_Now(Design(512, 400));
    driver_.wait(kFade);
    if (Scene() != "Level_Screen_2") throw std::runtime_error("no level 2 but " + Scene());
}

void Same_Or_Different_Session::Draw_Kinds(const std::vector<int>& kinds) {
    std::vector<std::uint32_t> raw;
    for (int kind : kinds) raw.push_back(Raw_Draw(kind));
    driver_.draw(raw);
}

void Same_Or_Different_Session::Start() {
    // The tap is handled in the next frame stepped. With 600 frames run, the start is frame 601,
    // and Time is 0 once Tap_Now returns.
    start_frame_ = driver_.frames() + 1;
    Tap_Now(Design(512, 185));
}

double Same_Or_Different_Session::Time() const {
    // Both counts are unsigned, so they are converted before the subtraction; a frame before the
    // start then gives a negative time.
    return (static_cast<double>(driver_.frames()) - static_cast<double>(start_frame_)) / 60.0;
}

void Same_Or_Different_Session::Run_To(double t) {
    // Rounding keeps a time that falls a hair short of a whole frame from losing that frame.
    const long long target = static_cast<long long>(start_frame_) + std::llround(t * 60.0);
    const long long now = static_cast<long long>(driver_.frames());
    if (target < now) throw std::runtime_error("the clock does not run backwards");
    for (long long f = now; f < target; ++f) driver_.stepFrame();
}

void Same_Or_Different_Session::Down_At(double t, engine::Vec2 point) {
    // Stops one frame early because the step below handles the touch: for t = 1.0 it runs to frame
    // 59 and steps to 60. So t must be at least one frame after Time, or Run_To throws.
    Run_To(t - kFrame);
    driver_.down(point);
    driver_.stepFrame();
}

void Same_Or_Different_Session::Up(engine::Vec2 point) {
    driver_.up(point);
    driver_.stepFrame();
}

void Same_Or_Different_Session::Tap_At(double t, engine::Vec2 point) {
    Down_At(t, point);
    Up(point);
}

void Same_Or_Different_Session::Tap_Now(engine::Vec2 point) {
    driver_.tap(point);
    driver_.stepFrame();
}

engine::Vec2 Same_Or_Different_Session::Design(float x, float y) {
    // The scale belongs to the running scene, so points are worked out anew after a scene change.
    // With Scale_X 1.5, x = 512 becomes 768.
    const Value state = State();
    return {x * static_cast<float>(state["Scale_X"].number()), y * static_cast<float>(state["Scale_Y"].number())};
}

Value Same_Or_Different_Session::State() { return Value::parse(driver_.dump()); }

std::string Same_Or_Different_Session::Scene() {
    const Value state = State();
    return state["scene"].isNull() ? "" : state["scene"].string();
}

int Same_Or_Different_Session::Int(const std::string& field) {
    return static_cast<int>(State()[field].number());
}

Value Same_Or_Different_Session::Node(const std::string& name) {
    // The dump is held in a local because Find_Node points into it; the node is returned by value
    // before the dump goes.
    const Value state = State();
    const Value* node = Find_Node(state["nodes"], name);
    if (!node) {
        ADD_FAILURE() << "no node " << name;
        return Value::parse("null");
    }
    return *node;
}

bool Same_Or_Different_Session::Has_Node(const std::string& name) {
    const Value state = State();
    return Find_Node(state["nodes"], name) != nullptr;
}

std::vector<Value> Same_Or_Different_Session::Nodes_With(const std::string& image) {
    std::vector<Value> found;
    Collect(State()["nodes"], image, found);
    return found;
}

std::vector<std::string> Same_Or_Different_Session::Effects_Since(std::size_t mark) const {
    std::vector<std::string> files;
    const auto& calls = driver_.audio().calls();
    // A mark is the number of calls made so far, hence the index of the first later one. It counts
    // calls of other kinds too, which the loop filters out.
    for (std::size_t i = mark; i < calls.size(); ++i) {
        if (calls[i].call == "effect") files.push_back(calls[i].file);
    }
    return files;
}

std::vector<std::string> Same_Or_Different_Session::Log_Since(std::size_t mark) const {
    std::vector<std::string> lines;
    const auto& entries = driver_.log();
    for (std::size_t i = mark; i < entries.size(); ++i) lines.push_back(entries[i].line());
    return lines;
}

double Same_Or_Different_Session::Pause_Quickly() {
    Tap_Now(Design(62, 584));
    // The items slide out from under the settings button at their own
    // speeds; the pause item, the fastest, clears the restart item above it
    // after 12 frames. It moves less than half its size a frame, so the
    // touch-up one frame after the touch-down still lands on it.
    for (int f = 0; f < 13; ++f) driver_.stepFrame();
    const Value state = State();
    const Value& menu = *Find_Node(state["nodes"], "Setting_Menu");
    const Value& item = *Find_Node(state["nodes"], "Drawer_Pause_Btn");
    // The item's position is relative to its menu, so the two are added to get the touch point.
    const engine::Vec2 at{static_cast<float>(menu["x"].number() + item["x"].number()),
                          static_cast<float>(menu["y"].number() + item["y"].number())};
    driver_.down(at);
    driver_.stepFrame();
    Up(at);
    // One frame for the tap, 13 for the slide and two for the touch make 16 in all.
    return Time();
}

double Same_Or_Different_Session::Resume() {
    // Taken before the tap, whose touch-down is handled one frame later.
    const double at = Time() + kFrame;
    Tap_Now(Design(512, 250));
    return at;
}

}  // namespace same_or_different_test
