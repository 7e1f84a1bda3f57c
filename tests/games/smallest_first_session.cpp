/*
 * Drives level 5 on the headless driver and reads the results back from its state dump.
 * Open_Level_5 has to come first, then Start, which sets the frame that Time, Run_To and the timed
 * taps count from. Each reader parses a new dump, so it shows the frame last stepped and steps
 * none itself. Fresh_Launch_Rounds stands apart from the session: it replays the C library's rand
 * to predict where the circles will be.
 */
#include "smallest_first_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "app/content_files.h"
#include "engine/core/start_hook.h"

namespace smallest_first_test {

namespace {
engine::headless::DriverOptions Options() {
    engine::headless::DriverOptions options;
    // The macro is joined to the literal by the preprocessor's string concatenation, so the build
    // must define it as a quoted string.
    options.resourcesDir = GAME_SOURCE_DIR "/resources";
    options.requiredContent = app::contentFiles();
    return options;
}

// The title's play button is in place 2.2 s after launch; the level
// select's cards and arrows 2.5 s after its build; a slide holds input for
// 1.0 s; a fade lasts 0.5 s.
constexpr double kTitle_Ready = 2.3;
// The waits add a small margin to the times above: 2.6 for 2.5, 1.05 for 1.0, 0.55 for 0.5.
constexpr double kLevel_Select_Ready = 2.6;
constexpr double kSlide = 1.05;
constexpr double kFade = 0.55;

// Circle k's box as fractions of the visible size: x from, x below, y from, y below.
constexpr float kBox[5][4] = {
    {}, {0.30f, 0.45f, 0.50f, 0.65f}, {0.55f, 0.70f, 0.50f, 0.65f},
    {0.30f, 0.45f, 0.25f, 0.40f}, {0.55f, 0.70f, 0.25f, 0.40f},
};

// Appends copies, a parent before its children, so the results outlive the dump they came from.
void Collect(const Value& nodes, const std::string& image, std::vector<Value>& out) {
    for (const Value& node : nodes.array()) {
        if (const Value* i = node.find("image"); i && i->string() == image) out.push_back(node);
        Collect(node["children"], image, out);
    }
}
}  // namespace

std::vector<Round_Spots> Fresh_Launch_Rounds(int rounds, float W, float H) {
    // The draws must follow one fixed order: x before y, circles 1 to 4, round after round, eight
    // draws a round. A swapped or extra draw would shift every later spot.
    std::srand(1);  // the state of a rand that nobody has seeded
    std::vector<Round_Spots> spots(static_cast<std::size_t>(rounds));
    for (Round_Spots& round : spots) {
        for (int k = 1; k <= 4; ++k) {
            // Single-precision products, truncated.
            const int x_lo = static_cast<int>(kBox[k][0] * W), x_hi = static_cast<int>(kBox[k][1] * W);
            const int y_lo = static_cast<int>(kBox[k][2] * H), y_hi = static_cast<int>(kBox[k][3] * H);
            // The upper bound is left out: for W = 1024 circle 1 has bounds 307 and 460, so x is
            // 307 to 459. W and H must be large enough to keep both ranges above zero, as they are
            // the divisors.
            const int x = x_lo + std::rand() % (x_hi - x_lo);
            const int y = y_lo + std::rand() % (y_hi - y_lo);
            round[static_cast<std::size_t>(k)] = {static_cast<float>(x), static_cast<float>(y)};
        }
    }
    // Rewinds the sequence, so that a game run next in this process draws the same values from the
    // beginning.
    std::srand(1);
    return spots;
}

// Searches depth first and returns the first match. The pointer leads into `nodes`, which the
// caller must keep alive while using it.
const Value* Find_Node(const Value& nodes, const std::string& name) {
    for (const Value& node : nodes.array()) {
        if (const Value* n = node.find("name"); n && n->string() == name) return &node;
        if (const Value* inner = Find_Node(node["children"], name)) return inner;
    }
    return nullptr;
}

Circle Circle_Of(const Value& node) {
    Circle c;
    c.present = true;
    c.image = node["image"].string();
    c.x = static_cast<float>(node["x"].number());
    c.y = static_cast<float>(node["y"].number());
    c.sx = static_cast<float>(node["sx"].number());
    c.sy = static_cast<float>(node["sy"].number());
    c.w = static_cast<float>(node["w"].number());
    c.opacity = static_cast<int>(node["opacity"].number());
    c.z = static_cast<int>(node["z"].number());
    return c;
}

Smallest_First_Session::Smallest_First_Session(int width, int height)
    : driver_([] { game_app_init(nullptr); }, Options()) {
    // The screen size and the unlock are set here, ahead of the launch in Open_Level_5.
    driver_.screen(width, height);
    driver_.storeValue("LEVEL_UNLOCK_5_KEY", 1);
}

void Smallest_First_Session::Open_Level_5() {
    if (!driver_.launch()) throw std::runtime_error("the app did not launch");
    driver_.wait(kTitle_Ready);
    Tap_Now(Design(512, 175));
    driver_.wait(kFade);
    if (Scene() != "Level_Screen") throw std::runtime_error("no level select but " + Scene());
    driver_.wait(kLevel_Select_Ready);
    // Four arrow taps lead from card 1 to card 5. Each waits out the slide, since a tap made
    // during it would find input held.
    for (int card = 1; card < 5; ++card) {
        Tap_Now(Design(924, 90));
        driver_.wait(kSlide);
    }
    Tap_Now(Design(512, 400));
    driver_.wait(kFade);
    if (Scene() != "Level_Screen_5") throw std::runtime_error("no level 5 but " + Scene());
}

void Smallest_First_Session::Start() {
    // The tap is handled in the next frame to be stepped, hence the + 1: with 600 frames run,
    // start_frame_ is 601, and Time is 0 once Tap_Now returns.
    start_frame_ = driver_.frames() + 1;
    Tap_Now(Design(512, 185));
}

void Smallest_First_Session::Numbers(const std::vector<int>& numbers) {
    // Number 9 is queued as 8, which the game turns into 1 + 8 = 9; 15 is queued as 14.
    std::vector<std::uint32_t> draws;
    // The game reduces a draw r to 1 + r mod 15.
    for (const int n : numbers) draws.push_back(static_cast<std::uint32_t>(n - 1));
    driver_.draw(draws);
}

double Smallest_First_Session::Time() const {
    // start_frame_ is unsigned, so both counts become doubles before the subtraction; a frame
    // before the start then gives a negative time instead of wrapping.
    return (static_cast<double>(driver_.frames()) - static_cast<double>(start_frame_)) / 60.0;
}

void Smallest_First_Session::Run_To(double t) {
    // Rounding to the nearest frame absorbs the error in sums of kFrame. A target equal to the
    // present frame steps nothing; an earlier one throws.
    const long long target = static_cast<long long>(start_frame_) + std::llround(t * 60.0);
    const long long now = static_cast<long long>(driver_.frames());
    if (target < now) throw std::runtime_error("the clock does not run backwards");
    for (long long f = now; f < target; ++f) driver_.stepFrame();
}

void Smallest_First_Session::Down_At(double t, engine::Vec2 point) {
    // Stops one frame short so that the step below is the frame at t: for t = 0.9 it runs to frame
    // 53 and handles the touch in frame 54. The session must therefore not have reached t yet.
    Run_To(t - kFrame);
    driver_.down(point);
    driver_.stepFrame();
}

void Smallest_First_Session::Tap_At(double t, engine::Vec2 point) {
    Down_At(t, point);
    Up(point);
}

void Smallest_First_Session::Up(engine::Vec2 point) {
    driver_.up(point);
    driver_.stepFrame();
}

void Smallest_First_Session::Tap_Now(engine::Vec2 point) {
    // Steps a single frame, where Tap_At steps two.
    driver_.tap(point);
    driver_.stepFrame();
}

engine::Vec2 Smallest_First_Session::Design(float x, float y) {
    const Value state = State();
    // With Scale_X at 1366/1024, design x 512 becomes 683, the middle of the wider screen.
    return {x * static_cast<float>(state["Scale_X"].number()), y * static_cast<float>(state["Scale_Y"].number())};
}

std::string Smallest_First_Session::Scene() {
    const Value state = State();
    return state["scene"].isNull() ? "" : state["scene"].string();
}

Value Smallest_First_Session::Node(const std::string& name) {
    const Value state = State();
    const Value* node = Find_Node(state["nodes"], name);
    if (!node) throw std::runtime_error("no node " + name);
    // Returned by value, because the pointer leads into the local `state`.
    return *node;
}

int Smallest_First_Session::Int(const std::string& field) { return static_cast<int>(State()[field].number()); }

int Smallest_First_Session::Int(const std::string& field, int k) {
    return static_cast<int>(State()[field][static_cast<std::size_t>(k - 1)].number());
}

bool Smallest_First_Session::Bool(const std::string& field) { return State()[field].boolean(); }

Circle Smallest_First_Session::Circle_At(int k) {
    const Value state = State();
    // A missing circle gives a default Circle, whose `present` is false, rather than an exception
    // as in Node.
    const Value* node = Find_Node(state["nodes"], "Circle_Sprite[" + std::to_string(k) + "]");
    return node ? Circle_Of(*node) : Circle{};
}

std::vector<Circle> Smallest_First_Session::All_Circles() {
    std::vector<Circle> circles;
    const Value state = State();
    // Looks only at the layer's direct children, unlike Nodes_With; rfind with position 0 tests
    // for a prefix.
    for (const Value& node : state["nodes"].array()) {
        const Value* image = node.find("image");
        if (image && image->string().rfind("L5_circle_", 0) == 0) circles.push_back(Circle_Of(node));
    }
    return circles;
}

std::vector<Value> Smallest_First_Session::Nodes_With(const std::string& image) {
    std::vector<Value> found;
    Collect(State()["nodes"], image, found);
    return found;
}

std::vector<std::string> Smallest_First_Session::Effects_Since(std::size_t mark) const {
    std::vector<std::string> files;
    const auto& calls = driver_.audio().calls();
    // A mark is the number of calls made when it was taken, and so the index of the first call
    // after it.
    for (std::size_t i = mark; i < calls.size(); ++i) {
        if (calls[i].call == "effect") files.push_back(calls[i].file);
    }
    return files;
}

std::vector<std::string> Smallest_First_Session::Log_Since(std::size_t mark) const {
    std::vector<std::string> lines;
    const auto& entries = driver_.log();
    for (std::size_t i = mark; i < entries.size(); ++i) lines.push_back(entries[i].line());
    return lines;
}

void Smallest_First_Session::Pause_From_Drawer() {
    Tap_Now(Design(62, 584));
    driver_.wait(0.55);  // the items slide out
    Tap_Now(Design(62, 184));
}

double Smallest_First_Session::Resume() {
    // Taken before the tap steps its frame, so one frame is added to name the frame that handles
    // the touch.
    const double at = Time() + kFrame;
    Tap_Now(Design(512, 250));
    return at;
}

}  // namespace smallest_first_test
