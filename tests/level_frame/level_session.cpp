/*
 * Drives the app as a player would: it launches it, waits out animations in simulated time and
 * taps at points worked out from the running layer. Opening a level goes through the title and the
 * level select, while Run puts a ready-made layer on screen instead; both launch the app
 * themselves. The waits must outlast the app's animations, since a tap made too early may be
 * missed. Steps that find no launched app, no layer or no level select throw, which ends the test
 * at the cause.
 */
#include "level_session.h"

#include <stdexcept>

#include "engine/core/director.h"
#include "engine/core/start_hook.h"

namespace level_frame_tests {

namespace {
engine::headless::DriverOptions optionsFor(std::string storePath) {
    engine::headless::DriverOptions options;
    options.storePath = std::move(storePath);
    options.resourcesDir = GAME_SOURCE_DIR "/resources";
    return options;
}

// The title's play button is in place 2.2 s after launch; the level
// select's card 1 at 2.0 s and the arrows at 2.5 s after its build; a slide
// holds input for 1.0 s; a fade lasts 0.5 s.
constexpr double kTitleReady = 2.3;
// Counted from the level select's build and set by its slowest part, the arrows at 2.5 s. This
// wait and the ones below leave a margin of 0.05 to 0.1 s.
constexpr double kLevelSelectReady = 2.6;
constexpr double kSlide = 1.05;
constexpr double kFade = 0.55;
}  // namespace

// Does not launch, so a test can still set stored values or the screen size.
Level_Session::Level_Session(std::string storePath)
    : driver_([] { game_app_init(nullptr); }, optionsFor(std::move(storePath))) {}

void Level_Session::Open_Level_Select() {
    if (!driver_.launch()) throw std::runtime_error("the app did not launch");
    wait(kTitleReady);
    Tap_Design(512, 175);
    wait(kFade);
    if (scene() != "Level_Screen") throw std::runtime_error("no level select but " + scene());
}

void Level_Session::Enter_Card(int level) {
    wait(kLevelSelectReady);
    // One slide per card after the first: level 3 taps the arrow twice, level 1 not at all.
    for (int card = 1; card < level; ++card) {
        Tap_Design(924, 90);
        wait(kSlide);
    }
    Tap_Design(512, 400);
    wait(kFade);
}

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

void Level_Session::Tap_Design(float x, float y) {
    const Field_Probe fields = probe();
    // Design points are for a 1024x768 screen; the running layer's own factors turn them into
    // screen points.
    driver_.tap({x * fields.number("Scale_X"), y * fields.number("Scale_Y")});
}

engine::Vec2 Level_Session::Middle_Of(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    // The size is in the node's own space, so the conversion brings in its scale and its parents'
    // places.
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

void Level_Session::Tap_Node(const engine::Node& node) { driver_.tap(Middle_Of(node)); }

std::vector<engine::headless::AudioCall> Level_Session::Audio_Since(std::size_t mark) const {
    const auto& calls = driver_.audio().calls();
    // The mark is a count taken earlier, so it is the index of the first new call.
    return {calls.begin() + static_cast<std::ptrdiff_t>(mark), calls.end()};
}

std::vector<std::string> Level_Session::Effects_Since(std::size_t mark) const {
    std::vector<std::string> files;
    for (const auto& call : Audio_Since(mark)) {
        if (call.call == "effect") files.push_back(call.file);
    }
    return files;
}

std::vector<std::string> Level_Session::Log_Since(std::size_t mark) const {
    std::vector<std::string> lines;
    const auto& entries = driver_.log();
    for (std::size_t i = mark; i < entries.size(); ++i) lines.push_back(entries[i].line());
    return lines;
}

}  // namespace level_frame_tests
