/*
 * Plays level 6 through the headless driver, turning taps at design points and times in seconds
 * into whole stepped frames. The constructor sets the screen and the unlock, Open_Level_6 launches
 * and pages to the level, and Start fixes the frame from which Time, Run_To and the timed taps
 * count, so they are called in that order. Readers of the game's state parse a new dump on each
 * call, while sounds and log lines are read from a mark taken earlier.
 */
#include "make_the_sum_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "app/content_files.h"
#include "engine/core/start_hook.h"

namespace make_the_sum_test {

namespace {
// The title's play button is in place 2.2 s after launch; the level
// select's cards and arrows 2.5 s after its build; a slide holds input for
// 1.0 s; a fade lasts 0.5 s.
constexpr double kTitle_Ready = 2.3;
// Each wait is slightly longer than the time it covers, such as 2.6 for 2.5, so the next tap finds
// input open.
constexpr double kLevel_Select_Ready = 2.6;
constexpr double kSlide = 1.05;
constexpr double kFade = 0.55;

// Depth first, a parent before its children; the matches are copied, so they outlive the dump.
void Collect(const Value& nodes, const std::string& image, std::vector<Value>& out) {
    for (const Value& node : nodes.array()) {
        if (const Value* i = node.find("image"); i && i->string() == image) out.push_back(node);
        Collect(node["children"], image, out);
    }
}
}  // namespace

// Rand_Range(lo, hi) is lo + raw mod (hi - lo).
std::uint32_t Raw_Target(int T, std::uint32_t lap) { return static_cast<std::uint32_t>(T - 5) + 11u * lap; }

// Rotation 3 with lap 2 gives 2 + 8 = 10, and 1 + 10 mod 4 is 3 again.
std::uint32_t Raw_Rotation(int r, std::uint32_t lap) { return static_cast<std::uint32_t>(r - 1) + 4u * lap; }

engine::headless::DriverOptions Game_Options(std::string resourcesDir) {
    engine::headless::DriverOptions options;
    options.resourcesDir = std::move(resourcesDir);
    options.requiredContent = app::contentFiles();
    return options;
}

// The result points into `nodes`, so the caller must keep that dump alive while using it.
const Value* Find_Node(const Value& nodes, const std::string& name) {
    for (const Value& node : nodes.array()) {
        if (const Value* n = node.find("name"); n && n->string() == name) return &node;
        if (const Value* inner = Find_Node(node["children"], name)) return inner;
    }
    return nullptr;
}

Make_The_Sum_Session::Make_The_Sum_Session(std::string resourcesDir, int width, int height)
    : driver_([] { game_app_init(nullptr); }, Game_Options(std::move(resourcesDir))) {
    driver_.screen(width, height);
    driver_.storeValue("LEVEL_UNLOCK_6_KEY", 1);
}

// Throws when a scene is not reached, since later taps would land on the wrong screen.
void Make_The_Sum_Session::Open_Level_6() {
    if (!driver_.launch()) throw std::runtime_error("the app did not launch");
    driver_.wait(kTitle_Ready);
    Tap_Now(Design(512, 175));
    driver_.wait(kFade);
    if (Scene() != "Level_Screen") throw std::runtime_error("no level select but " + Scene());
    driver_.wait(kLevel_Select_Ready);
    // Five slides lead from card 1 to card 6, each waited out because a slide holds input.
    for (int card = 1; card < 6; ++card) {
        Tap_Now(Design(924, 90));
        driver_.wait(kSlide);
    }
    Tap_Now(Design(512, 400));
    driver_.wait(kFade);
    if (Scene() != "Level_Screen_6") throw std::runtime_error("no level 6 but " + Scene());
}

void Make_The_Sum_Session::Draw_Round(int T, int r) { driver_.draw({Raw_Target(T), Raw_Rotation(r)}); }

void Make_The_Sum_Session::Start() {
    // The tap is handled in the next frame to be stepped, so Time is 0 when Start returns.
    start_frame_ = driver_.frames() + 1;
    Tap_Now(Design(512, 185));
}

double Make_The_Sum_Session::Time() const {
    return (static_cast<double>(driver_.frames()) - static_cast<double>(start_frame_)) / 60.0;
}

void Make_The_Sum_Session::Run_To(double t) {
    // Rounds to the nearest frame, as sums of 1/60 are inexact and truncating could stop one frame
    // early.
    const long long target = static_cast<long long>(start_frame_) + std::llround(t * 60.0);
    const long long now = static_cast<long long>(driver_.frames());
    if (target < now) throw std::runtime_error("the clock does not run backwards");
    for (long long f = now; f < target; ++f) driver_.stepFrame();
}

void Make_The_Sum_Session::Down_At(double t, engine::Vec2 point) {
    // Stops one frame short so that the step below is frame t: for 1.5 it runs to frame 89 and
    // handles the touch in 90. So t must be at least one frame ahead of Time.
    Run_To(t - kFrame);
    driver_.down(point);
    driver_.stepFrame();
}

void Make_The_Sum_Session::Up(engine::Vec2 point) {
    driver_.up(point);
    driver_.stepFrame();
}

void Make_The_Sum_Session::Tap_At(double t, engine::Vec2 point) {
    Down_At(t, point);
    Up(point);
}

void Make_The_Sum_Session::Tap_Now(engine::Vec2 point) {
    driver_.tap(point);
    driver_.stepFrame();
}

engine::Vec2 Make_The_Sum_Session::Design(float x, float y) {
    // The scale comes from the running scene's dump, so a point is worked out after a scene
    // change, not before.
    const Value state = State();
    return {x * static_cast<float>(state["Scale_X"].number()), y * static_cast<float>(state["Scale_Y"].number())};
}

Value Make_The_Sum_Session::State() { return Value::parse(driver_.dump()); }

std::string Make_The_Sum_Session::Scene() {
    const Value state = State();
    return state["scene"].isNull() ? "" : state["scene"].string();
}

int Make_The_Sum_Session::Int(const std::string& field) { return static_cast<int>(State()[field].number()); }

Value Make_The_Sum_Session::Node(const std::string& name) {
    // Held in a local because Find_Node returns a pointer into it.
    const Value state = State();
    const Value* node = Find_Node(state["nodes"], name);
    if (!node) {
        ADD_FAILURE() << "no node " << name;
        return {};
    }
    return *node;
}

std::vector<Value> Make_The_Sum_Session::Nodes_With(const std::string& image) {
    std::vector<Value> found;
    Collect(State()["nodes"], image, found);
    return found;
}

Strings Make_The_Sum_Session::Effects_Since(std::size_t mark) const {
    Strings files;
    const auto& calls = driver_.audio().calls();
    // The mark counts audio calls of every kind, so effects are filtered out only after it.
    for (std::size_t i = mark; i < calls.size(); ++i) {
        if (calls[i].call == "effect") files.push_back(calls[i].file);
    }
    return files;
}

Strings Make_The_Sum_Session::Log_Since(std::size_t mark) const {
    Strings lines;
    const auto& entries = driver_.log();
    for (std::size_t i = mark; i < entries.size(); ++i) lines.push_back(entries[i].line());
    return lines;
}

double Make_The_Sum_Session::Pause_From_Drawer() {
    Tap_Now(Design(62, 584));
    driver_.wait(0.55);  // the items slide out
    Tap_Now(Design(62, 184));
    return Time();
}

double Make_The_Sum_Session::Resume() {
    // Taken before the tap, which steps the one frame that handles the touch-down.
    const double at = Time() + kFrame;
    Tap_Now(Design(512, 250));
    return at;
}

}  // namespace make_the_sum_test
