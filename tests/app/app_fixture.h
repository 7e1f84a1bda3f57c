#pragma once
// The real game on the headless driver: launch, step the virtual clock, touch
// at scene points, and read the state back from the driver's dump.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/fields.h"
#include "engine/core/start_hook.h"
#include "engine/driver/driver.h"
#include "engine/sdl/offscreen_backend.h"
#include "support/json.h"
#include "support/level_session.h"
#include "support/open_level.h"
#include "support/timeline.h"
#include "support/field_probe.h"

namespace app_test {

using test_json::Value;

using test_support::kFrame;
using namespace test_support::timeline;

// The node named `name` anywhere in `nodes`, or null.
inline const Value* findNode(const Value& nodes, std::string_view name) {
    for (const Value& node : nodes.array()) {
        if (const Value* n = node.find("name"); n && n->string() == name) return &node;
        if (const Value* inner = findNode(node["children"], name)) return inner;
    }
    return nullptr;
}

// The node a layer keeps in the field `name` ("Play_Btn", "Level_Card[2]").
class FieldNode : public test_support::Quiet_Visitor {
public:
    explicit FieldNode(std::string name) : name_(std::move(name)) {}
    const engine::Node* found = nullptr;

    void node(std::string_view name, int index, const engine::Node* node) override {
        std::string full(name);
        if (index >= 0) full += "[" + std::to_string(index) + "]";
        if (full == name_) found = node;
    }

private:
    std::string name_;
};

class App {
public:
    explicit App(engine::driver::DriverOptions options = test_support::Game_Options())
        : driver([] { game_app_init(nullptr); }, std::move(options), engine::sdl::makeOffscreenBackend()) {}

    engine::driver::Driver driver;

    // The state now. Sounds, host commands and log lines in a dump are those
    // since the last one, so tests read them from the recorders instead.
    Value state() { return Value::parse(driver.dump()); }
    std::string scene() {
        const Value s = state();
        return s["scene"].isNull() ? "" : s["scene"].string();
    }
    Value node(std::string_view name) {
        const Value nodes = state()["nodes"];
        const Value* found = findNode(nodes, name);
        if (!found) throw std::runtime_error("no node " + std::string(name));
        return *found;
    }

    // The scene fading out, while a fade runs.
    const engine::Layer* outgoing() const {
        const engine::Scene* scene = engine::Director::get().outgoingScene();
        return scene ? scene->layer() : nullptr;
    }
    std::string outgoingName() const { return outgoing() ? outgoing()->className() : ""; }
    // A field's node of the scene fading out.
    const engine::Node& outgoingNode(const std::string& name) const {
        FieldNode visitor(name);
        if (outgoing()) outgoing()->visitFields(visitor);
        if (!visitor.found) throw std::runtime_error("no outgoing node " + name);
        return *visitor.found;
    }

    // Runs frames until the virtual clock reads `seconds` since launch.
    void at(double seconds) {
        driver.launch();
        const long long frames = std::llround(seconds * 60.0) - static_cast<long long>(driver.frames());
        if (frames < 0) throw std::runtime_error("the clock does not run backwards");
        driver.wait(static_cast<double>(frames) / 60.0);
    }

    // A tap at a scene point: down delivered at the next frame, up one frame
    // later. Returns the time of the frame that delivers the down, when a
    // scene that the tap builds starts its clock.
    double tap(float x, float y) {
        driver.launch();
        const double downTime = static_cast<double>(driver.frames() + 1) / 60.0;
        driver.tap({x, y});
        driver.stepFrame();
        return downTime;
    }

    // `seconds` after a tap whose down came at `tapped`: what the tap starts
    // (actions, a fade) is stepped in the tap's own frame already.
    void afterTap(double tapped, double seconds) {
        at(Action_Start{tapped, Started_By::Touch}.After(seconds));
    }

    // Timeline rows (support/timeline.h) on the clock since launch, on the
    // nodes of the running scene or of the scene fading out; a row's node
    // is the field that keeps it.
    void expectRows(const std::vector<Row>& rows) {
        Expect_Rows(
            rows, [this](double t) { at(t); },
            [this](const Row& row) { return Read(node(row.node), row.property); });
    }
    void expectOutgoingRows(const std::vector<Row>& rows) {
        Expect_Rows(
            rows, [this](double t) { at(t); },
            [this](const Row& row) { return Read(outgoingNode(row.node), row.property); });
    }

    // The files of the effects played so far, from the `first` on.
    std::vector<std::string> effects(std::size_t first = 0) const {
        std::vector<std::string> files;
        for (const auto& call : driver.audio().calls()) {
            if (call.call == "effect") files.push_back(call.file);
        }
        files.erase(files.begin(), files.begin() + static_cast<std::ptrdiff_t>(std::min(first, files.size())));
        return files;
    }

    // Debug lines under the game's tag, so far.
    std::vector<std::string> gameLog() const {
        std::vector<std::string> lines;
        for (const auto& entry : driver.log()) {
            if (entry.tag == "game") lines.push_back(entry.text);
        }
        return lines;
    }

    // From launch through the play button to the level select, its cards
    // and buttons in place; returns the time the level select was built.
    double openLevelSelect() {
        at(test_support::kTitle_Ready);
        const double built = tap(512, 175);
        at(built + test_support::kLevel_Select_Ready);
        return built;
    }
};

inline void expectAt(const Value& node, float x, float y, float tolerance = 0.01f) {
    EXPECT_NEAR(node["x"].number(), x, tolerance) << node["name"].string();
    EXPECT_NEAR(node["y"].number(), y, tolerance) << node["name"].string();
}

inline void expectScale(const engine::Node& node, float sx, float sy, float tolerance = 1e-4f) {
    EXPECT_NEAR(node.scaleX(), sx, tolerance);
    EXPECT_NEAR(node.scaleY(), sy, tolerance);
}

inline void expectScale(const Value& node, float sx, float sy, float tolerance = 1e-4f) {
    EXPECT_NEAR(node["sx"].number(), sx, tolerance) << node["name"].string();
    EXPECT_NEAR(node["sy"].number(), sy, tolerance) << node["name"].string();
}

}  // namespace app_test
