/*
 * Drives level 8 in the headless app with simulated touches and reads the board back from the JSON
 * state dump. Open_Level_8 has to run first, then Start, which fixes frame 0 of the clock; a
 * round's draws are queued before the game makes them. Touches are handed to the driver and
 * handled as frames are stepped. The board queries parse a new dump on each call, so an answer
 * belongs to the current frame.
 */
#include "caption_match_session.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "app/content_files.h"
#include "engine/core/start_hook.h"

namespace caption_match_test {

namespace {
engine::headless::DriverOptions Options() {
    engine::headless::DriverOptions options;
    options.resourcesDir = GAME_SOURCE_DIR "/resources";
    options.requiredContent = app::contentFiles();
    return options;
}

// The title's play button is in place 2.2 s after launch; the level
// select's cards and arrows 2.5 s after its build; a slide holds input for
// 1.0 s; a fade lasts 0.5 s.
constexpr double kTitle_Ready = 2.3;
// Each wait is a little longer than what it covers, such as 2.6 s against 2.5 s for the cards; a
// shorter one could tap before the target is in place.
constexpr double kLevel_Select_Ready = 2.6;
constexpr double kSlide = 1.05;
constexpr double kFade = 0.55;

Image Image_Of(const Value& node) {
    Image image;
    image.found = true;
    if (const Value* file = node.find("image")) image.image = file->string();
    if (const Value* text = node.find("text")) image.text = text->string();
    image.x = static_cast<float>(node["x"].number());
    image.y = static_cast<float>(node["y"].number());
    image.sx = static_cast<float>(node["sx"].number());
    image.sy = static_cast<float>(node["sy"].number());
    image.opacity = static_cast<int>(node["opacity"].number());
    image.z = static_cast<int>(node["z"].number());
    image.visible = node["visible"].boolean();
    image.w = static_cast<float>(node["w"].number());
    image.h = static_cast<float>(node["h"].number());
    return image;
}

// Searches depth first, a node before its children, and the first match wins. The result points
// into `nodes`, so the caller has to keep that value alive.
const Value* Find_Named(const Value& nodes, const std::string& name) {
    for (const Value& node : nodes.array()) {
        if (const Value* n = node.find("name"); n && n->string() == name) return &node;
        if (const Value* inner = Find_Named(node["children"], name)) return inner;
    }
    return nullptr;
}

void Collect(const Value& nodes, const std::string& image, std::vector<Image>& out) {
    for (const Value& node : nodes.array()) {
        if (const Value* i = node.find("image"); i && i->string() == image) out.push_back(Image_Of(node));
        Collect(node["children"], image, out);
    }
}

// A place drawn as the game draws it: x first, then y, from the box's
// truncated bounds.
engine::Vec2 Draw_Place(float x_from, float x_below, float y_from, float y_below, float W, float H) {
    // The bounds are cut to whole numbers before the draw: at width 1024, 0.3 to 0.4 gives 307 and
    // 409, so x falls in 307 to 408. The area must be large enough for the bounds to differ, or
    // the remainder divides by zero.
    const int x_lo = static_cast<int>(x_from * W), x_hi = static_cast<int>(x_below * W);
    const int y_lo = static_cast<int>(y_from * H), y_hi = static_cast<int>(y_below * H);
    const int x = x_lo + std::rand() % (x_hi - x_lo);
    const int y = y_lo + std::rand() % (y_hi - y_lo);
    return {static_cast<float>(x), static_cast<float>(y)};
}
}  // namespace

// Each round takes six draws, x and y for P1, P2 and P3 in turn; another order would change the
// places. The closing reseed lets a game run afterwards draw the same sequence from its beginning.
std::vector<Places> Fresh_Launch_Places(int rounds, float W, float H) {
    std::srand(1);  // the state of a rand that nobody has seeded
    std::vector<Places> out;
    for (int r = 0; r < rounds; ++r) {
        Places places{};
        places[1] = Draw_Place(0.3f, 0.4f, 0.5f, 0.65f, W, H);
        places[2] = Draw_Place(0.6f, 0.7f, 0.5f, 0.65f, W, H);
        places[3] = Draw_Place(0.3f, 0.7f, 0.25f, 0.35f, W, H);
        out.push_back(places);
    }
    std::srand(1);
    return out;
}

Caption_Match_Session::Caption_Match_Session(int width, int height) : driver_([] { game_app_init(nullptr); }, Options()) {
    driver_.screen(width, height);
    driver_.storeValue("LEVEL_UNLOCK_8_KEY", 1);
}

// The scene check after each fade turns a missed tap into an exception that names the scene
// reached.
void Caption_Match_Session::Open_Level_8() {
    if (!driver_.launch()) throw std::runtime_error("the app did not launch");
    driver_.wait(kTitle_Ready);
    Tap_Now(Design(512, 175));
    driver_.wait(kFade);
    const std::string select = State()["scene"].string();
    if (select != "Level_Screen") throw std::runtime_error("no level select but " + select);
    driver_.wait(kLevel_Select_Ready);
    // The pages start at card 1, so seven slides bring up card 8.
    for (int card = 1; card < 8; ++card) {
        Tap_Now(Design(924, 90));
        driver_.wait(kSlide);
    }
    Tap_Now(Design(512, 400));
    driver_.wait(kFade);
    const std::string level = State()["scene"].string();
    if (level != "Level_Screen_8") throw std::runtime_error("no level 8 but " + level);
}

void Caption_Match_Session::Start() {
    // The next frame to run handles the touch-down, hence the + 1; the count has to be read before
    // the tap steps any frame.
    start_frame_ = driver_.frames() + 1;
    Tap_Now(Design(512, 185));
}

// Arrangement 3 is passed as raw 2, and 1 + 2 mod 3 gives 3 again. Arguments start at 1; a 0 would
// wrap around in the unsigned cast.
void Caption_Match_Session::Queue_Round(int arrangement, int pictureA, int pictureB, int pictureC) {
    // Raw values the game reduces to 1 + raw mod 3 and 1 + raw mod 5.
    driver_.draw({static_cast<std::uint32_t>(arrangement - 1), static_cast<std::uint32_t>(pictureA - 1),
                  static_cast<std::uint32_t>(pictureB - 1), static_cast<std::uint32_t>(pictureC - 1)});
}

double Caption_Match_Session::Time() const {
    return (static_cast<double>(driver_.frames()) - static_cast<double>(start_frame_)) / 60.0;
}

void Caption_Match_Session::Run_To(double t) {
    // Rounding absorbs floating-point error: a product just below 153 must give frame 153, not
    // 152.
    const long long target = static_cast<long long>(start_frame_) + std::llround(t * 60.0);
    const long long now = static_cast<long long>(driver_.frames());
    if (target < now) throw std::runtime_error("the clock does not run backwards");
    for (long long f = now; f < target; ++f) driver_.stepFrame();
}

// For t = 2.0 the clock runs to frame 119, the touch is handed in and frame 120 handles it. It
// throws if frame 120 has already run.
void Caption_Match_Session::Down_At(double t, engine::Vec2 point) {
    Run_To(t - kFrame);
    driver_.down(point);
    driver_.stepFrame();
}

void Caption_Match_Session::Up(engine::Vec2 point) {
    driver_.up(point);
    driver_.stepFrame();
}

// Ends one frame after t, so the next tap can come two frames after t at the earliest.
void Caption_Match_Session::Tap_At(double t, engine::Vec2 point) {
    Down_At(t, point);
    Up(point);
}

void Caption_Match_Session::Tap_Now(engine::Vec2 point) {
    driver_.tap(point);
    driver_.stepFrame();
}

engine::Vec2 Caption_Match_Session::Design(float x, float y) {
    const Value state = State();
    return {x * static_cast<float>(state["Scale_X"].number()), y * static_cast<float>(state["Scale_Y"].number())};
}

Value Caption_Match_Session::State() { return Value::parse(driver_.dump()); }

int Caption_Match_Session::Int(const std::string& field) { return static_cast<int>(State()[field].number()); }

int Caption_Match_Session::Int(const std::string& field, int k) {
    return static_cast<int>(State()[field][static_cast<std::size_t>(k - 1)].number());
}

// `state` is kept in a local because `node` points into it. A missing node gives a default Image
// with `found` false, not an exception.
Image Caption_Match_Session::Node(const std::string& name) {
    const Value state = State();
    const Value* node = Find_Named(state["nodes"], name);
    return node ? Image_Of(*node) : Image{};
}

std::vector<Image> Caption_Match_Session::Nodes_With(const std::string& image) {
    std::vector<Image> found;
    Collect(State()["nodes"], image, found);
    return found;
}

std::vector<Caption_Match_Session::Shown_Caption> Caption_Match_Session::Shown_Captions() {
    const Value state = State();
    const float parked_x = 5000 * static_cast<float>(state["Scale_X"].number());
    std::vector<Shown_Caption> shown;
    for (int set = A; set <= C; ++set) {
        for (int n = 1; n <= 5; ++n) {
            const std::string name = "Caption_Sprite[" + std::to_string(set) + "][" + std::to_string(n) + "]";
            const Value* node = Find_Named(state["nodes"], name);
            // Throwing keeps a missing caption from passing for a parked one.
            if (!node) throw std::runtime_error("no node " + name);
            const Image image = Image_Of(*node);
            if (image.x != parked_x) shown.push_back({set, n, image});
        }
    }
    return shown;
}

std::vector<std::string> Caption_Match_Session::Effects_Since(std::size_t mark) const {
    std::vector<std::string> files;
    const auto& calls = driver_.audio().calls();
    // The mark is an index into all audio calls, not just the effects, so the filter is applied
    // after it.
    for (std::size_t i = mark; i < calls.size(); ++i) {
        if (calls[i].call == "effect") files.push_back(calls[i].file);
    }
    return files;
}

std::vector<std::string> Caption_Match_Session::Log_Since(std::size_t mark) const {
    std::vector<std::string> lines;
    const auto& entries = driver_.log();
    for (std::size_t i = mark; i < entries.size(); ++i) lines.push_back(entries[i].line());
    return lines;
}

void Caption_Match_Session::Pause_From_Drawer() {
    Tap_Now(Design(62, 584));
    driver_.wait(0.55);  // the items slide out
    Tap_Now(Design(62, 184));
}

void Caption_Match_Session::Resume() { Tap_Now(Design(512, 250)); }

}  // namespace caption_match_test
