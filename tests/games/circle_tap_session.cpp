/*
 * Plays Level 4 in the app through the headless driver and reads back what it shows, plays and
 * logs. Open_Level_4 launches the app and taps its way to the level, then Start sets the frame
 * from which Time, Run_To and the timed taps count. Those methods must therefore follow Start.
 * Input goes in through the driver and takes effect as frames are stepped, while State parses a
 * new dump on each call.
 */
#include "circle_tap_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "app/content_files.h"
#include "engine/core/start_hook.h"

namespace circle_tap_test {

namespace {
engine::headless::DriverOptions Options(std::string storePath) {
    engine::headless::DriverOptions options;
    options.storePath = std::move(storePath);
    options.resourcesDir = GAME_SOURCE_DIR "/resources";
    options.requiredContent = app::contentFiles();
    return options;
}

// The title's play button is in place 2.2 s after launch; the level
// select's cards and arrows 2.5 s after its build; a slide holds input for
// 1.0 s; a fade lasts 0.5 s.
constexpr double kTitle_Ready = 2.3;
// Each wait runs 0.05 to 0.1 s past the time given above, so the next tap does not land on the
// boundary.
constexpr double kLevel_Select_Ready = 2.6;
constexpr double kSlide = 1.05;
constexpr double kFade = 0.55;
constexpr double kFrame = 1.0 / 60;

// Depth first, a node before its children, so the list keeps the order of the dump. The name may
// be absent, and such a circle is not the latest.
void Collect_Circles(const Value& nodes, std::vector<Circle>& out) {
    for (const Value& node : nodes.array()) {
        const Value* image = node.find("image");
        if (image && image->string().rfind("L4_circle_", 0) == 0) {
            const Value* name = node.find("name");
            out.push_back({image->string(), static_cast<float>(node["x"].number()),
                           static_cast<float>(node["y"].number()), static_cast<float>(node["sx"].number()),
                           static_cast<float>(node["sy"].number()), static_cast<int>(node["opacity"].number()),
                           static_cast<int>(node["z"].number()), static_cast<float>(node["w"].number()),
                           name && name->string() == "Circle_Sprite"});
        }
        Collect_Circles(node["children"], out);
    }
}
}  // namespace

std::vector<engine::Vec2> Fresh_Launch_Spots(int count, float W, float H) {
    std::srand(1);  // the state of a rand that nobody has seeded
    std::vector<engine::Vec2> spots;
    // With W = 1366 the bounds are 409 and 956, so the remainder by 547 puts x in 409..955.
    const int x_lo = static_cast<int>(0.3f * W), x_hi = static_cast<int>(0.7f * W);
    const int y_lo = static_cast<int>(0.25f * H), y_hi = static_cast<int>(0.65f * H);
    for (int k = 0; k < count; ++k) {
        const int x = x_lo + std::rand() % (x_hi - x_lo);
        const int y = y_lo + std::rand() % (y_hi - y_lo);
        spots.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    // Rewinds again, so that code running next in this process starts from the first draw and not
    // after the 2 x count draws made here.
    std::srand(1);
    return spots;
}

// Returns the first match, depth first, or nullptr. The pointer leads into the tree passed in, so
// the caller must keep that Value alive while using it.
const Value* Find_Node(const Value& nodes, const std::string& name) {
    for (const Value& node : nodes.array()) {
        if (const Value* n = node.find("name"); n && n->string() == name) return &node;
        if (const Value* inner = Find_Node(node["children"], name)) return inner;
    }
    return nullptr;
}

Circle_Tap_Session::Circle_Tap_Session(int width, int height, std::string storePath)
    : driver_([] { game_app_init(nullptr); }, Options(std::move(storePath))) {
    driver_.screen(width, height);
    // Stored before Open_Level_4 launches the app, so the unlock is already there at launch.
    driver_.storeValue("LEVEL_UNLOCK_4_KEY", 1);
}

void Circle_Tap_Session::Open_Level_4() {
    if (!driver_.launch()) throw std::runtime_error("the app did not launch");
    driver_.wait(kTitle_Ready);
    Tap_Now(Design(512, 175));
    driver_.wait(kFade);
    if (Scene() != "Level_Screen") throw std::runtime_error("no level select but " + Scene());
    driver_.wait(kLevel_Select_Ready);
    // Three slides lead from card 1 to card 4. Each must end before the next tap, as a slide holds
    // input.
    for (int card = 1; card < 4; ++card) {
        Tap_Now(Design(924, 90));
        driver_.wait(kSlide);
    }
    Tap_Now(Design(512, 400));
    driver_.wait(kFade);
    if (Scene() != "Level_Screen_4") throw std::runtime_error("no level 4 but " + Scene());
}

void Circle_Tap_Session::Start() {
    // Tap_Now steps one frame, so time 0 is the frame that takes the start tap.
    start_frame_ = driver_.frames() + 1;
    Tap_Now(Design(512, 185));
}

double Circle_Tap_Session::Time() const {
    // Both counts become double before the subtraction, so a frame before the start gives a
    // negative time.
    return (static_cast<double>(driver_.frames()) - static_cast<double>(start_frame_)) / 60.0;
}

void Circle_Tap_Session::Run_To(double t) {
    // Rounds to the nearest frame, since t * 60 may come out just under a whole number: 2.7 s is
    // frame 162 after the start. A target equal to the current frame steps nothing; an earlier one
    // throws.
    const long long target = static_cast<long long>(start_frame_) + std::llround(t * 60.0);
    const long long now = static_cast<long long>(driver_.frames());
    if (target < now) throw std::runtime_error("the clock does not run backwards");
    for (long long f = now; f < target; ++f) driver_.stepFrame();
}

void Circle_Tap_Session::Down_At(double t, engine::Vec2 point) {
    // Stops one frame short so that the step below brings the touch in at t: for 2.7 s it runs to
    // frame 161 and steps to 162. So t must be at least one frame ahead of the clock.
    Run_To(t - kFrame);
    driver_.down(point);
    driver_.stepFrame();
}

void Circle_Tap_Session::Up(engine::Vec2 point) {
    driver_.up(point);
    driver_.stepFrame();
}

// The touch goes down at t and up one frame later, so the clock ends at t + 1/60 s.
void Circle_Tap_Session::Tap_At(double t, engine::Vec2 point) {
    Down_At(t, point);
    Up(point);
}

void Circle_Tap_Session::Tap_Now(engine::Vec2 point) {
    driver_.tap(point);
    driver_.stepFrame();
}

// Turns a point of the 1024 x 768 layout into visible units: at Scale_X 1.334, x = 512 becomes
// about 683. Points read from circles are in visible units already and are tapped unscaled.
engine::Vec2 Circle_Tap_Session::Design(float x, float y) {
    const Value state = State();
    return {x * static_cast<float>(state["Scale_X"].number()), y * static_cast<float>(state["Scale_Y"].number())};
}

Value Circle_Tap_Session::State() { return Value::parse(driver_.dump()); }

std::string Circle_Tap_Session::Scene() {
    const Value state = State();
    return state["scene"].isNull() ? "" : state["scene"].string();
}

std::vector<Circle> Circle_Tap_Session::Circles() {
    std::vector<Circle> circles;
    Collect_Circles(State()["nodes"], circles);
    return circles;
}

Circle Circle_Tap_Session::Latest() {
    for (const Circle& circle : Circles()) {
        if (circle.latest) return circle;
    }
    // Marks the test as failed but does not stop it; the caller goes on with a default Circle.
    ADD_FAILURE() << "no circle yet";
    return {};
}

// `mark` is an index into all audio calls, not just the effects. A mark at or past the end gives
// an empty list.
std::vector<std::string> Circle_Tap_Session::Effects_Since(std::size_t mark) const {
    std::vector<std::string> files;
    const auto& calls = driver_.audio().calls();
    for (std::size_t i = mark; i < calls.size(); ++i) {
        if (calls[i].call == "effect") files.push_back(calls[i].file);
    }
    return files;
}

std::vector<std::string> Circle_Tap_Session::Log_Since(std::size_t mark) const {
    std::vector<std::string> lines;
    const auto& entries = driver_.log();
    for (std::size_t i = mark; i < entries.size(); ++i) lines.push_back(entries[i].line());
    return lines;
}

void Circle_Tap_Session::Pause_From_Drawer() {
    Tap_Now(Design(62, 584));
    driver_.wait(0.55);  // the items slide out
    Tap_Now(Design(62, 184));
}

double Circle_Tap_Session::Resume() {
    // Taken before the tap, because Tap_Now moves the clock on; the added frame makes it the time
    // at which the tap is handled.
    const double at = Time() + kFrame;
    Tap_Now(Design(512, 250));
    return at;
}

}  // namespace circle_tap_test
