/*
 * Drives the real app on the headless driver up to level 1 and lets a test tap by time or by
 * frame, then read the outcome back. Each query parses a fresh state dump, so it shows the state
 * after the last frame stepped. The constructor sets the screen size, Open_Level_1 must come
 * before anything that needs a scale or a node, and Start sets the frame from which Time, Run_To
 * and the timed taps count.
 */
#include "tile_recall_session.h"

#include <cmath>
#include <stdexcept>

#include "app/content_files.h"
#include "engine/core/start_hook.h"

namespace tile_recall_test {

namespace {
engine::headless::DriverOptions Options() {
    engine::headless::DriverOptions options;
    options.resourcesDir = GAME_SOURCE_DIR "/resources";
    options.requiredContent = app::contentFiles();
    return options;
}

// The title's play button is in place 2.2 s after launch; the level
// select's cards 2.5 s after its build; a fade lasts 0.5 s.
constexpr double kTitle_Ready = 2.3;
// The waits in this group are a few frames longer than the animations they cover; a tap sent
// earlier could miss an item still on its way.
constexpr double kLevel_Select_Ready = 2.6;
constexpr double kFade = 0.55;
constexpr double kFrame = 1.0 / 60;

// Entry 0 is a filler, so the game's tile numbers 1 to 9 index the table directly: tile 5 is {512,
// 348}.
const engine::Vec2 kTile_Design[10] = {
    {}, {332, 528}, {512, 528}, {692, 528}, {332, 348}, {512, 348}, {692, 348}, {332, 170}, {512, 170}, {692, 170},
};

// Matches are copied out in depth-first order, so they outlive the temporary dump that the callers
// pass in.
void Collect(const Value& nodes, const std::string& key, const std::string& value, std::vector<Value>& out) {
    for (const Value& node : nodes.array()) {
        if (const Value* v = node.find(key); v && v->string() == value) out.push_back(node);
        Collect(node["children"], key, value, out);
    }
}
}  // namespace

// Depth first, a node before its children, and the first match wins. The pointer leads into
// `nodes`, so the caller must keep that dump in a variable while using it.
const Value* Find_Node(const Value& nodes, const std::string& name) {
    for (const Value& node : nodes.array()) {
        if (const Value* n = node.find("name"); n && n->string() == name) return &node;
        if (const Value* inner = Find_Node(node["children"], name)) return inner;
    }
    return nullptr;
}

Tile_Recall_Session::Tile_Recall_Session(int width, int height)
    : driver_([] { game_app_init(nullptr); }, Options()) {
    driver_.screen(width, height);
}

// The scene is checked after each fade, so a tap that missed is reported at once with the scene
// that is really running.
void Tile_Recall_Session::Open_Level_1() {
    if (!driver_.launch()) throw std::runtime_error("the app did not launch");
    driver_.wait(kTitle_Ready);
    Tap_Now(Design(512, 175));
    driver_.wait(kFade);
    if (Scene() != "Level_Screen") throw std::runtime_error("no level select but " + Scene());
    driver_.wait(kLevel_Select_Ready);
    Tap_Now(Design(512, 400));
    driver_.wait(kFade);
    if (Scene() != "Level_Screen_1") throw std::runtime_error("no level 1 but " + Scene());
}

// The touch-down falls in the next frame, so its number is stored before the tap moves the frame
// count on.
void Tile_Recall_Session::Start() {
    start_frame_ = driver_.frames() + 1;
    Tap_Now(Design(512, 185));
}

// Pattern 84 becomes draw 83, which the game turns into 1 + 83. A pattern of 0 would wrap round to
// 4294967295 and show pattern 4.
void Tile_Recall_Session::Patterns(const std::vector<int>& patterns) {
    std::vector<std::uint32_t> draws;
    // The game reduces a draw r to 1 + r mod 84.
    for (const int d : patterns) draws.push_back(static_cast<std::uint32_t>(d - 1));
    driver_.draw(draws);
}

// Both counts become doubles before the subtraction, so a frame before the start gives a small
// negative time and no unsigned wrap.
double Tile_Recall_Session::Time() const {
    return (static_cast<double>(driver_.frames()) - static_cast<double>(start_frame_)) / 60.0;
}

void Tile_Recall_Session::Run_To(double t) {
    const long long target = static_cast<long long>(start_frame_) + std::llround(t * 60.0);
    const long long now = static_cast<long long>(driver_.frames());
    if (target < now) throw std::runtime_error("the clock does not run backwards");
    for (long long f = now; f < target; ++f) driver_.stepFrame();
}

// Stops one frame short, so the step after the touch is the frame at t: for t = 1.0 it runs to
// frame 59 and handles the touch in frame 60.
void Tile_Recall_Session::Down_At(double t, engine::Vec2 point) {
    Run_To(t - kFrame);
    driver_.down(point);
    driver_.stepFrame();
}

void Tile_Recall_Session::Up(engine::Vec2 point) {
    driver_.up(point);
    driver_.stepFrame();
}

void Tile_Recall_Session::Tap_At(double t, engine::Vec2 point) {
    Down_At(t, point);
    Up(point);
}

void Tile_Recall_Session::Tap_Now(engine::Vec2 point) {
    driver_.tap(point);
    driver_.stepFrame();
}

engine::Vec2 Tile_Recall_Session::Design(float x, float y) {
    const Value state = State();
    return {x * static_cast<float>(state["Scale_X"].number()), y * static_cast<float>(state["Scale_Y"].number())};
}

engine::Vec2 Tile_Recall_Session::Tile(int k) { return Design(kTile_Design[k].x, kTile_Design[k].y); }

std::string Tile_Recall_Session::Scene() {
    const Value state = State();
    return state["scene"].isNull() ? "" : state["scene"].string();
}

Value Tile_Recall_Session::Node(const std::string& name) {
    const Value state = State();
    const Value* node = Find_Node(state["nodes"], name);
    if (!node) throw std::runtime_error("no node " + name);
    return *node;
}

int Tile_Recall_Session::Int(const std::string& field) { return static_cast<int>(State()[field].number()); }

// The game counts from 1 and the dumped array from 0, so k must be at least 1.
int Tile_Recall_Session::Int(const std::string& field, int k) {
    return static_cast<int>(State()[field][static_cast<std::size_t>(k - 1)].number());
}

std::vector<std::string> Tile_Recall_Session::Tile_Images() {
    const Value state = State();
    std::vector<std::string> images(10);
    for (int k = 1; k <= 9; ++k) {
        const Value* tile = Find_Node(state["nodes"], "Tile_Sprite[" + std::to_string(k) + "]");
        if (!tile) throw std::runtime_error("no tile " + std::to_string(k));
        images[static_cast<std::size_t>(k)] = (*tile)["image"].string();
    }
    return images;
}

std::set<int> Tile_Recall_Session::Tiles_With(const std::string& image) {
    const std::vector<std::string> images = Tile_Images();
    std::set<int> tiles;
    // Starts at 1 because entry 0 is an empty string and no tile.
    for (int k = 1; k <= 9; ++k) {
        if (images[static_cast<std::size_t>(k)] == image) tiles.insert(k);
    }
    return tiles;
}

std::vector<Value> Tile_Recall_Session::Nodes_With_Image(const std::string& image) {
    std::vector<Value> found;
    Collect(State()["nodes"], "image", image, found);
    return found;
}

std::vector<Value> Tile_Recall_Session::Nodes_With_Text(const std::string& text) {
    std::vector<Value> found;
    Collect(State()["nodes"], "text", text, found);
    return found;
}

// The mark counts calls of every kind, not just effects, so it has to come from Audio_Mark.
std::vector<std::string> Tile_Recall_Session::Effects_Since(std::size_t mark) const {
    std::vector<std::string> files;
    const auto& calls = driver_.audio().calls();
    for (std::size_t i = mark; i < calls.size(); ++i) {
        if (calls[i].call == "effect") files.push_back(calls[i].file);
    }
    return files;
}

std::vector<std::string> Tile_Recall_Session::Log_Since(std::size_t mark) const {
    std::vector<std::string> lines;
    const auto& entries = driver_.log();
    for (std::size_t i = mark; i < entries.size(); ++i) lines.push_back(entries[i].line());
    return lines;
}

// The 37 frames are two for the first tap, 33 for the wait of 0.55 s and two for the second tap.
void Tile_Recall_Session::Pause_From_Drawer() {
    Tap_Now(Design(62, 584));
    driver_.wait(0.55);  // the items slide out
    Tap_Now(Design(62, 184));
}

double Tile_Recall_Session::Resume() {
    // Read before the tap, which moves the clock past its own touch-down.
    const double at = Time() + kFrame;
    Tap_Now(Design(512, 250));
    return at;
}

}  // namespace tile_recall_test
