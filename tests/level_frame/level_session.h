#pragma once
// The real app on the headless driver, with the steps the level tests share:
// through the title and the level select into a level, taps at design points
// and on nodes, and a layer of our own run as the scene.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "engine/headless/driver.h"
#include "field_probe.h"

namespace level_frame_tests {

class Level_Session {
public:
    explicit Level_Session(std::string storePath = {});

    engine::headless::Driver& driver() { return driver_; }

    // Title, its play button, the fade: the level select is running.
    void Open_Level_Select();
    // From a level select that has just been built: slide to card n, tap it,
    // and wait out the fade.
    void Enter_Card(int level);
    void Open_Level(int level) {
        Open_Level_Select();
        Enter_Card(level);
    }
    // Runs `layer` (already built) as the scene, through the fade.
    void Run(const engine::Ptr<engine::Layer>& layer);

    engine::Layer& layer() const;
    Field_Probe probe() const { return Field_Probe(layer()); }
    std::string scene() const { return layer().className(); }

    void wait(double seconds) { driver_.wait(seconds); }
    void step() { driver_.stepFrame(); }
    // A tap at a design point of the running layer (x Scale_X, y Scale_Y).
    void Tap_Design(float x, float y);
    // A tap on the middle of a node (a menu item, an image).
    void Tap_Node(const engine::Node& node);
    // Taps the start button, so the frame after the tap's touch-down has run.
    void Start() { Tap_Design(512, 185); }
    // The scene point of a node's middle.
    static engine::Vec2 Middle_Of(const engine::Node& node);

    // Audio calls and log lines from a mark on.
    std::size_t Audio_Mark() const { return driver_.audio().calls().size(); }
    std::vector<engine::headless::AudioCall> Audio_Since(std::size_t mark) const;
    // Just the effects' files.
    std::vector<std::string> Effects_Since(std::size_t mark) const;
    std::size_t Log_Mark() const { return driver_.log().size(); }
    std::vector<std::string> Log_Since(std::size_t mark) const;

private:
    engine::headless::Driver driver_;
};

}  // namespace level_frame_tests
