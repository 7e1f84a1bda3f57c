/*
 * Launches the app on a headless driver, walks it to level 3 and then plays it by frame number.
 * `Start` fixes the zero of the clock, `Run_To` steps frames up to a given time, and the touch
 * helpers build on it, so events have to be requested in increasing time. Checks read a freshly
 * parsed dump of the app's state, or the audio calls and log lines recorded after a mark. A step
 * that misses its scene or a time already past throws, which stops the test at the cause.
 */
#include "moving_arrows_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "app/content_files.h"
#include "engine/core/director.h"
#include "engine/core/start_hook.h"

namespace moving_arrows_test {

namespace {
engine::headless::DriverOptions Options(std::string storePath) {
    engine::headless::DriverOptions options;
    options.storePath = std::move(storePath);
    // `GAME_SOURCE_DIR` has to be a macro that expands to a string literal, as the two are joined
    // at compile time.
    options.resourcesDir = GAME_SOURCE_DIR "/resources";
    options.requiredContent = app::contentFiles();
    return options;
}

// The title's play button is in place 2.2 s after launch; the level
// select's cards and arrows 2.5 s after its build; a slide holds input for
// 1.0 s; a fade lasts 0.5 s.
constexpr double kTitle_Ready = 2.3;
// Each wait is a little longer than the animation it covers, 2.6 s for 2.5 s and 1.05 s for 1.0 s.
// A shorter one would tap while input is still held or a card is not yet in place.
constexpr double kLevel_Select_Ready = 2.6;
constexpr double kSlide = 1.05;
constexpr double kFade = 0.55;
// The drawer's pause, from the settings button's touch-down to the pause:
// the items slide out in 0.5 s.
constexpr int kPause_Frames = 36;
// Menu taps use a finger of their own, so a swipe may go on beside them.
constexpr int kMenu_Finger = 5;

bool Is_Arrow(const std::string& image) {
    // `rfind` with position 0 can only match at the start, so this is a prefix test.
    return image.rfind("L3_", 0) == 0 && image.find("_arrow_") != std::string::npos;
}

void Collect_Arrows(const Value& nodes, std::vector<Arrow>& out) {
    for (const Value& node : nodes.array()) {
        const Value* image = node.find("image");
        if (image && Is_Arrow(image->string())) {
            const Value* name = node.find("name");
            out.push_back({image->string(), static_cast<float>(node["x"].number()),
                           static_cast<float>(node["y"].number()), static_cast<float>(node["sx"].number()),
                           static_cast<float>(node["sy"].number()), static_cast<int>(node["z"].number()),
                           static_cast<int>(node["opacity"].number()), name ? name->string() : ""});
        }
        Collect_Arrows(node["children"], out);
    }
}

// Matches the whole file name and copies the nodes, so the results outlive the dump they came
// from.
void Collect_Images(const Value& nodes, const std::string& image, std::vector<Value>& out) {
    for (const Value& node : nodes.array()) {
        if (const Value* i = node.find("image"); i && i->string() == image) out.push_back(node);
        Collect_Images(node["children"], image, out);
    }
}
}  // namespace

// The face is drawn first, then the travel. Directions must be 1 to 4: 4 gives 0xFFFFFFFF, which
// reduces to 1 + 3 = 4, while 5 would wrap round to 0.
std::vector<std::uint32_t> Draws_For(int face, int move) {
    // 0xFFFFFFFC is a multiple of 4: the game keeps 1 + raw mod 4.
    return {0xFFFFFFFCu + static_cast<std::uint32_t>(face - 1), 0xFFFFFFFCu + static_cast<std::uint32_t>(move - 1)};
}

std::string Picture(int dir, const std::string& look) {
    // Index 0 is a filler so that `Dir` values index directly; any look other than "right" or
    // "wrong" yields the moving picture, number 3.
    const char* const names[] = {"", "up", "down", "left", "write"};
    const char* number = look == "right" ? "1" : look == "wrong" ? "2" : "3";
    return std::string("L3_") + names[dir] + "_arrow_" + number + ".png";
}

// Depth first, returning the first match. The pointer leads into `nodes`, so it is valid only as
// long as that tree lives.
const Value* Find_Node(const Value& nodes, const std::string& name) {
    for (const Value& node : nodes.array()) {
        if (const Value* n = node.find("name"); n && n->string() == name) return &node;
        if (const Value* inner = Find_Node(node["children"], name)) return inner;
    }
    return nullptr;
}

std::vector<Arrow> Arrows_In(const Value& dump) {
    std::vector<Arrow> arrows;
    Collect_Arrows(dump["nodes"], arrows);
    return arrows;
}

Moving_Arrows_Session::Moving_Arrows_Session(int width, int height, std::string storePath)
    : driver_([] { game_app_init(nullptr); }, Options(std::move(storePath))) {
    // The screen size and the unlocked level are set before `launch`, which runs later in
    // `Open_Level_3` or `Run_Layer`.
    driver_.screen(width, height);
    driver_.storeValue("LEVEL_UNLOCK_3_KEY", 1);
}

void Moving_Arrows_Session::Open_Level_3() {
    if (!driver_.launch()) throw std::runtime_error("the app did not launch");
    driver_.wait(kTitle_Ready);
    Tap_Now(Design(512, 175));
    driver_.wait(kFade);
    if (Scene() != "Level_Screen") throw std::runtime_error("no level select but " + Scene());
    driver_.wait(kLevel_Select_Ready);
    // The level select opens on card 1, so two slides bring up card 3.
    for (int card = 1; card < 3; ++card) {
        Tap_Now(Design(924, 90));
        driver_.wait(kSlide);
    }
    Tap_Now(Design(512, 400));
    driver_.wait(kFade);
    if (Scene() != "Level_Screen_3") throw std::runtime_error("no level 3 but " + Scene());
}

void Moving_Arrows_Session::Run_Layer(const engine::Ptr<engine::Layer>& layer) {
    if (!driver_.launch()) throw std::runtime_error("the app did not launch");
    auto scene = engine::Scene::create();
    scene->addChild(layer);
    // The 0.5 s fade is covered by the wait on `kFade`, so the layer is the running scene on
    // return.
    engine::Director::get().replaceScene(scene, 0.5f);
    driver_.wait(kFade);
}

void Moving_Arrows_Session::Start() {
    // `Tap_Now` steps exactly one frame, and that frame is time 0. The value must be taken before
    // the tap.
    start_frame_ = driver_.frames() + 1;
    Tap_Now(Design(512, 185));
}

double Moving_Arrows_Session::Time() const {
    // Both counts become doubles before the subtraction; unsigned arithmetic would wrap if the
    // clock stood before the start frame.
    return (static_cast<double>(driver_.frames()) - static_cast<double>(start_frame_)) / 60.0;
}

void Moving_Arrows_Session::Run_To(double t) {
    // Rounding to the nearest frame absorbs the error of sums such as 1.6 + 1.0 / 60, which must
    // land on frame 97 and not on 96. A target equal to the current frame steps nothing.
    const long long target = static_cast<long long>(start_frame_) + std::llround(t * 60.0);
    const long long now = static_cast<long long>(driver_.frames());
    if (target < now) throw std::runtime_error("the clock does not run backwards");
    for (long long f = now; f < target; ++f) driver_.stepFrame();
}

// Stops one frame short of t, queues the event and steps, so the event is handled in the frame at
// t. The clock then stands at t, and a second event for the same t would throw in `Run_To`.
void Moving_Arrows_Session::Down_At(double t, engine::Vec2 point, int id) {
    Run_To(t - kFrame);
    driver_.down(point, id);
    driver_.stepFrame();
}

void Moving_Arrows_Session::Move_At(double t, engine::Vec2 point, int id) {
    Run_To(t - kFrame);
    driver_.move(point, id);
    driver_.stepFrame();
}

void Moving_Arrows_Session::Up_At(double t, engine::Vec2 point, int id) {
    Run_To(t - kFrame);
    driver_.up(point, id);
    driver_.stepFrame();
}

// Leaves the clock at t + 2 frames, so the next timed event can come at t + 3 frames at the
// earliest.
void Moving_Arrows_Session::Swipe_At(double t, engine::Vec2 from, engine::Vec2 travel) {
    const engine::Vec2 to{from.x + travel.x, from.y + travel.y};
    Down_At(t, from);
    Move_At(t + kFrame, to);
    Up_At(t + 2 * kFrame, to);
}

void Moving_Arrows_Session::Tap_Now(engine::Vec2 point) {
    driver_.tap(point);
    driver_.stepFrame();
}

// The scales belong to the scene running now, so a point must be worked out again after a scene
// change.
engine::Vec2 Moving_Arrows_Session::Design(float x, float y) {
    const Value state = State();
    return {x * static_cast<float>(state["Scale_X"].number()), y * static_cast<float>(state["Scale_Y"].number())};
}

// Every call dumps and parses anew. Keep one `Value` when several fields have to come from the
// same frame.
Value Moving_Arrows_Session::State() { return Value::parse(driver_.dump()); }

std::string Moving_Arrows_Session::Scene() {
    const Value state = State();
    return state["scene"].isNull() ? "" : state["scene"].string();
}

int Moving_Arrows_Session::Int(const std::string& field) { return static_cast<int>(State()[field].number()); }

bool Moving_Arrows_Session::Bool(const std::string& field) { return State()[field].boolean(); }

Value Moving_Arrows_Session::Node(const std::string& name) {
    const Value state = State();
    const Value* node = Find_Node(state["nodes"], name);
    if (!node) throw std::runtime_error("no node " + name);
    // Returned as a copy, because `state` and the pointer into it end with this call.
    return *node;
}

std::vector<Arrow> Moving_Arrows_Session::Arrows() { return Arrows_In(State()); }

std::vector<Arrow> Moving_Arrows_Session::Latest_Wave() {
    std::vector<Arrow> wave;
    for (const Arrow& arrow : Arrows()) {
        // Arrows of earlier waves may still be in the layer, but they no longer carry a name.
        if (!arrow.name.empty()) wave.push_back(arrow);
    }
    return wave;
}

std::vector<Value> Moving_Arrows_Session::Nodes_With(const std::string& image) {
    std::vector<Value> found;
    Collect_Images(State()["nodes"], image, found);
    return found;
}

std::vector<std::string> Moving_Arrows_Session::Effects_Since(std::size_t mark) const {
    std::vector<std::string> files;
    const auto& calls = driver_.audio().calls();
    // The mark counts audio calls of every kind, not just effects, so the filter is applied after
    // indexing.
    for (std::size_t i = mark; i < calls.size(); ++i) {
        if (calls[i].call == "effect") files.push_back(calls[i].file);
    }
    return files;
}

std::vector<std::string> Moving_Arrows_Session::Log_Since(std::size_t mark) const {
    std::vector<std::string> lines;
    const auto& entries = driver_.log();
    for (std::size_t i = mark; i < entries.size(); ++i) lines.push_back(entries[i].line());
    return lines;
}

void Moving_Arrows_Session::Tap_At(double t, engine::Vec2 point) {
    Down_At(t, point, kMenu_Finger);
    Up_At(t + kFrame, point, kMenu_Finger);
}

void Moving_Arrows_Session::Open_Drawer_At(double t) { Tap_At(t, Design(62, 584)); }

// The first touch-down is 36 frames before t, and `Down_At` needs one frame more. The clock must
// therefore be at least 37 frames short of t, about 0.62 s, or `Run_To` throws.
void Moving_Arrows_Session::Pause_At(double t) {
    Open_Drawer_At(t - kPause_Frames * kFrame);
    Pause_Item_At(t);
}

void Moving_Arrows_Session::Pause_Item_At(double t) { Tap_At(t - kFrame, Design(62, 184)); }

// Unlike the drawer items, this is not shifted: the touch-down falls at t and the touch-up one
// frame later.
void Moving_Arrows_Session::Resume_At(double t) { Tap_At(t, Design(512, 250)); }

// Needs the same 37 frames of lead as `Pause_At`; the switch's touch-up falls at t.
void Moving_Arrows_Session::Music_Off_At(double t) {
    Open_Drawer_At(t - kPause_Frames * kFrame);
    Tap_At(t - kFrame, Design(62, 384));
}

}  // namespace moving_arrows_test
