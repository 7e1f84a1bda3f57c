#include "bench/support/game_run.h"

#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/content_files.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/layer.h"
#include "engine/core/start_hook.h"
#include "engine/sdl/offscreen_backend.h"

namespace bench {
namespace {

// Settling times of the screens (see the scenario's comments).
constexpr double kTitleReady = 2.3;
constexpr double kLevelSelectReady = 3.1;
constexpr double kSlide = 1.05;
constexpr double kFade = 0.6;
constexpr int kMaxFramesToInput = 5 * 60;

engine::driver::DriverOptions options(bool checkContent) {
    engine::driver::DriverOptions o;
    o.resourcesDir = GAME_SOURCE_DIR "/resources";
    if (checkContent) o.requiredContent = app::contentFiles();
    return o;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error("cannot read " + path);
    return text.str();
}

// Sections start after a blank line with a comment; a level's with
// "# Level N:".
Scenario cut(std::string whole) {
    Scenario s;
    const std::string marker = "\n\n# ";
    std::size_t at = whole.find(marker);
    s.opening = whole.substr(0, at);
    while (at != std::string::npos) {
        const std::size_t next = whole.find(marker, at + 1);
        std::string section = whole.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (section.rfind(marker + "Level ", 0) == 0) {
            s.levels.push_back(std::move(section));
        } else {
            s.closing += section;
        }
        at = next;
    }
    s.whole = std::move(whole);
    return s;
}

// Reads one int field of a layer.
class IntField : public engine::FieldVisitor {
public:
    explicit IntField(std::string_view name) : name_(name) {}
    void field(std::string_view name, int value) override {
        if (name == name_) found = value;
    }
    void field(std::string_view, bool) override {}
    void field(std::string_view, float) override {}
    void field(std::string_view, engine::Vec2) override {}
    void field(std::string_view, engine::Size) override {}
    void node(std::string_view, int, const engine::Node*) override {}
    void array(std::string_view, int, const int*, int) override {}
    void array(std::string_view, int, const float*, int) override {}
    void array(std::string_view, int, const bool*, int) override {}
    std::optional<int> found;

private:
    std::string_view name_;
};

}  // namespace

const Scenario& allLevelsScenario() {
    static const Scenario scenario = cut(readFile(GAME_SOURCE_DIR "/tests/scenarios/all_levels.txt"));
    return scenario;
}

GameRun::GameRun(bool checkContent) : driver_([] { game_app_init(nullptr); }, options(checkContent), engine::sdl::makeOffscreenBackend()) {}

bool GameRun::run(std::string_view script) {
    std::ostream discard(nullptr);
    std::ostringstream errors;
    return driver_.runScript(script, discard, errors) == 0;
}

void GameRun::openTitle() {
    driver_.launch();
    driver_.wait(kTitleReady + 1);
}

void GameRun::openLevelSelect() {
    driver_.launch();
    driver_.wait(kTitleReady);
    driver_.tap({512, 175});
    driver_.wait(kLevelSelectReady);
}

bool GameRun::openLevel(int level) {
    driver_.storeValue(engine::format("LEVEL_UNLOCK_%d_KEY", level), 1);
    openLevelSelect();
    for (int card = 1; card < level; ++card) {
        driver_.tap({924, 90});
        driver_.wait(kSlide);
    }
    driver_.tap({512, 400});
    driver_.wait(kFade);
    driver_.tap({512, 185});
    for (int frame = 0; frame < kMaxFramesToInput; ++frame) {
        driver_.stepFrame();
        if (field("Play_State") == 1) return true;
    }
    return false;
}

std::string GameRun::scene() const {
    const engine::Layer* layer = driver_.layer();
    return layer ? layer->className() : std::string();
}

int GameRun::field(std::string_view name, int fallback) const {
    const engine::Layer* layer = driver_.layer();
    if (!layer) return fallback;
    IntField reader(name);
    layer->visitFields(reader);
    return reader.found.value_or(fallback);
}

}  // namespace bench
