/*
 * Drives the real app frame by frame: touches go in through Down, Move and Up, each of which steps
 * one frame, and results come back by parsing a state dump taken at each query. Open_Level_7 has
 * to run first, then Start, because Run_To, Time and the timed touches count from the frame that
 * Start records. Marks taken from the audio and log lists let a test look at what one action
 * added. Resources_With builds a throwaway resources folder that can be passed to the constructor.
 */
#include "shape_sorter_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <stdexcept>

#include "app/content_files.h"
#include "engine/core/start_hook.h"

namespace shape_sorter_test {

namespace fs = std::filesystem;

namespace {
// The title's play button is in place 2.2 s after launch; the level
// select's cards and arrows 2.5 s after its build; a slide holds input for
// 1.0 s; a fade lasts 0.5 s.
constexpr double kTitle_Ready = 2.3;
// Each of these waits outlasts the time named above by 0.05 to 0.1 s, which is 3 to 6 frames, so a
// tap does not land in the last frame of a move.
constexpr double kLevel_Select_Ready = 2.6;
constexpr double kSlide = 1.05;
constexpr double kFade = 0.55;

engine::headless::DriverOptions Game_Options(std::string resourcesDir) {
    engine::headless::DriverOptions options;
    options.resourcesDir = std::move(resourcesDir);
    options.requiredContent = app::contentFiles();
    return options;
}

// Walks depth first and puts a node ahead of its children. It appends to `out` without clearing
// it, which lets Shapes gather three pictures in one list.
void Collect(const Value& nodes, const std::string& image, std::vector<Value>& out) {
    for (const Value& node : nodes.array()) {
        if (const Value* i = node.find("image"); i && i->string() == image) out.push_back(node);
        Collect(node["children"], image, out);
    }
}
}  // namespace

// Rand_Range(1, 7) is 1 + raw mod 6: 1 or 4 a circle, 2 or 5 a star, 3 or 6 a triangle.
std::uint32_t Raw_Draw(int kind) { return static_cast<std::uint32_t>(kind - 1); }

// `kind` indexes the table unchecked, so it has to be 1 to 3. The pointer stays valid after the
// return because it refers to a string literal, not to the local array.
const char* Shape_Picture(int kind) {
    const char* const pictures[] = {"", "L7_circle.png", "L7_star.png", "L7_trikon.png"};
    return pictures[kind];
}

const char* Shape_Field(int kind) {
    const char* const fields[] = {"", "Circle_Symbol", "Star_Symbol", "Triangle_Symbol"};
    return fields[kind];
}

// Returns the first match, depth first, as a pointer into the tree of `nodes`. The caller must
// keep the parsed dump alive for as long as it uses the result.
const Value* Find_Node(const Value& nodes, const std::string& name) {
    for (const Value& node : nodes.array()) {
        if (const Value* n = node.find("name"); n && n->string() == name) return &node;
        if (const Value* inner = Find_Node(node["children"], name)) return inner;
    }
    return nullptr;
}

// The screen size and the unlock are set here, ahead of the launch in Open_Level_7, so the app
// starts with both in place.
Shape_Sorter_Session::Shape_Sorter_Session(std::string resourcesDir, int width, int height)
    : driver_([] { game_app_init(nullptr); }, Game_Options(std::move(resourcesDir))) {
    driver_.screen(width, height);
    driver_.storeValue("LEVEL_UNLOCK_7_KEY", 1);
}

void Shape_Sorter_Session::Open_Level_7() {
    if (!driver_.launch()) throw std::runtime_error("the app did not launch");
    driver_.wait(kTitle_Ready);
    Tap_Now(Design(512, 175));
    driver_.wait(kFade);
    if (Scene() != "Level_Screen") throw std::runtime_error("no level select but " + Scene());
    driver_.wait(kLevel_Select_Ready);
    // Six taps page from card 1 to card 7. Each slide is waited out, since a tap during it would
    // be held off and the paging would end on an earlier card.
    for (int card = 1; card < 7; ++card) {
        Tap_Now(Design(924, 90));
        driver_.wait(kSlide);
    }
    Tap_Now(Design(512, 400));
    driver_.wait(kFade);
    if (Scene() != "Level_Screen_7") throw std::runtime_error("no level 7 but " + Scene());
}

// For kinds 1, 2, 3 the raw values are 0, 1, 2, which 1 + raw mod 6 turns back into 1, 2, 3.
void Shape_Sorter_Session::Draw_Kinds(const std::vector<int>& kinds) {
    std::vector<std::uint32_t> raw;
    for (const int kind : kinds) raw.push_back(Raw_Draw(kind));
    driver_.draw(raw);
}

void Shape_Sorter_Session::Start() {
    // The touch-down is handled in the next frame, hence the + 1. From frame 500, time 0 is frame
    // 501, and Start returns at frame 502, when Time is 1/60.
    start_frame_ = driver_.frames() + 1;
    Tap_Now(Design(512, 185));
}

double Shape_Sorter_Session::Time() const {
    // Both counts become double before the subtraction, so a frame ahead of the start gives a
    // negative time and not an unsigned wrap.
    return (static_cast<double>(driver_.frames()) - static_cast<double>(start_frame_)) / 60.0;
}

void Shape_Sorter_Session::Run_To(double t) {
    // Rounding to the nearest frame absorbs the error of sums such as t - kFrame: 1.5 s is 90
    // frames after the start.
    const long long target = static_cast<long long>(start_frame_) + std::llround(t * 60.0);
    const long long now = static_cast<long long>(driver_.frames());
    if (target < now) throw std::runtime_error("the clock does not run backwards");
    for (long long f = now; f < target; ++f) driver_.stepFrame();
}

void Shape_Sorter_Session::Down_At(double t, engine::Vec2 point, int id) {
    // Stops one frame short because Down steps the frame that handles the touch. The present time
    // must therefore be at most t - kFrame, or Run_To throws.
    Run_To(t - kFrame);
    Down(point, id);
}

void Shape_Sorter_Session::Down(engine::Vec2 point, int id) {
    driver_.down(point, id);
    driver_.stepFrame();
}

void Shape_Sorter_Session::Move(engine::Vec2 point, int id) {
    driver_.move(point, id);
    driver_.stepFrame();
}

void Shape_Sorter_Session::Up(engine::Vec2 point, int id) {
    driver_.up(point, id);
    driver_.stepFrame();
}

void Shape_Sorter_Session::Tap_At(double t, engine::Vec2 point, int id) {
    Down_At(t, point, id);
    Up(point, id);
}

// The three touches take the frames t, t + 1/60 and t + 2/60, the last being the result. Only
// kMiddle is scaled here; `to` must already be a scene point.
double Shape_Sorter_Session::Drag_To(double t, engine::Vec2 to) {
    Down_At(t, Design(kMiddle));
    Move(to);
    Up(to);
    return Time();
}

void Shape_Sorter_Session::Tap_Now(engine::Vec2 point, int id) {
    Down(point, id);
    Up(point, id);
}

engine::Vec2 Shape_Sorter_Session::Design(engine::Vec2 point) {
    const Value state = State();
    return {point.x * static_cast<float>(state["Scale_X"].number()),
            point.y * static_cast<float>(state["Scale_Y"].number())};
}

Value Shape_Sorter_Session::State() { return Value::parse(driver_.dump()); }

std::string Shape_Sorter_Session::Scene() {
    const Value state = State();
    return state["scene"].isNull() ? "" : state["scene"].string();
}

int Shape_Sorter_Session::Int(const std::string& field) { return static_cast<int>(State()[field].number()); }

bool Shape_Sorter_Session::Bool(const std::string& field) { return State()[field].boolean(); }

engine::Vec2 Shape_Sorter_Session::Point(const std::string& field) {
    const Value state = State();
    return {static_cast<float>(state[field][0].number()), static_cast<float>(state[field][1].number())};
}

Value Shape_Sorter_Session::Node(const std::string& name) {
    const Value state = State();
    const Value* node = Find_Node(state["nodes"], name);
    if (!node) {
        ADD_FAILURE() << "no node " << name;
        return {};
    }
    // Returned by value, since `node` points into the local `state`.
    return *node;
}

bool Shape_Sorter_Session::Has_Node(const std::string& name) { return Find_Node(State()["nodes"], name) != nullptr; }

engine::Vec2 Shape_Sorter_Session::Where(const std::string& name) {
    const Value node = Node(name);
    // The missing node has already failed the test in Node; the zero point just lets it run on.
    if (node.isNull()) return {};
    return {static_cast<float>(node["x"].number()), static_cast<float>(node["y"].number())};
}

std::vector<Value> Shape_Sorter_Session::Nodes_With(const std::string& image) {
    std::vector<Value> found;
    Collect(State()["nodes"], image, found);
    return found;
}

std::vector<Value> Shape_Sorter_Session::Shapes() {
    // One dump serves all three kinds, so they show the same frame. The list is grouped by kind,
    // not in drawing order.
    const Value state = State();
    std::vector<Value> found;
    for (int kind = kCircle; kind <= kTriangle; ++kind) Collect(state["nodes"], Shape_Picture(kind), found);
    return found;
}

Strings Shape_Sorter_Session::Effects_Since(std::size_t mark) const {
    Strings files;
    const auto& calls = driver_.audio().calls();
    // The mark counts audio calls of every sort, so the filter for effects is applied after it.
    for (std::size_t i = mark; i < calls.size(); ++i) {
        if (calls[i].call == "effect") files.push_back(calls[i].file);
    }
    return files;
}

Strings Shape_Sorter_Session::Log_Since(std::size_t mark) const {
    Strings lines;
    const auto& entries = driver_.log();
    for (std::size_t i = mark; i < entries.size(); ++i) lines.push_back(entries[i].line());
    return lines;
}

double Shape_Sorter_Session::Pause_From_Drawer(int id) {
    // The 37 frames are two for this tap, 33 for the 0.55 s wait and two for the second tap.
    Tap_Now(Design(62, 584), id);
    driver_.wait(0.55);  // the items slide out
    Tap_Now(Design(62, 184), id);
    return Time();
}

double Shape_Sorter_Session::Resume() {
    // Taken before the tap, which itself steps two frames.
    const double at = Time() + kFrame;
    Tap_Now(Design(512, 250));
    return at;
}

Resources_With::Resources_With(const std::string& file, const std::string& standIn) {
    std::string pattern = (fs::temp_directory_path() / "shape-sorter-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs a writable buffer.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    dir_ = pattern;
    const fs::path source = GAME_SOURCE_DIR "/resources";
    for (const auto& entry : fs::directory_iterator(source)) {
        const fs::path name = entry.path().filename();
        // The link keeps the name `file` but leads to `standIn`. Targets have to be absolute, as a
        // relative one would be looked up from the temporary folder.
        fs::create_symlink(name == file ? source / standIn : entry.path(), dir_ / name);
    }
}

// remove_all deletes the links without following them, so the real resources stay. The object must
// outlive any session that reads from its folder.
Resources_With::~Resources_With() { fs::remove_all(dir_); }

}  // namespace shape_sorter_test
