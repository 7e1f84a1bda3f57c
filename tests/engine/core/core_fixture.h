#pragma once
// A clean engine for the core's tests: a 1024 x 768 view, a fake content
// loader with fixed picture sizes (no SDL, no files), a captured log, and
// helpers to step frames and inject touches at scene points.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/services.h"

namespace core_test {

// Pictures by file name with the sizes given; any other file fails to
// decode. Text is 10 units per byte wide and the point size high.
class FakeLoader : public engine::ContentLoader {
public:
    explicit FakeLoader(std::map<std::string, engine::Size> sizes) : sizes_(std::move(sizes)) {}

    bool decodePicture(const std::string& path, engine::Picture& out) override {
        const std::string name = std::filesystem::path(path).filename().string();
        engine::content().countDecode(name);
        const auto found = sizes_.find(name);
        if (found == sizes_.end()) return false;
        out.width = static_cast<int>(found->second.width);
        out.height = static_cast<int>(found->second.height);
        out.pixels = std::make_shared<int>(0);
        return true;
    }

    engine::Size measureText(const std::string&, float pointSize, const std::string& text) override {
        return {10.0f * static_cast<float>(text.size()), pointSize};
    }

private:
    std::map<std::string, engine::Size> sizes_;
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::get().reset();
        engine::content().clear();
        engine::content().setSearchPath("");
        engine::content().setLoader(std::make_unique<FakeLoader>(std::map<std::string, engine::Size>{
            {"btn.png", {100, 50}}, {"big.png", {200, 120}}, {"dot.png", {10, 10}}}));
        engine::setLogSink([this](std::string_view tag, std::string_view text) {
            log_.push_back(std::string(tag) + ": " + std::string(text));
        });
        setScreen(1024, 768);
    }

    void TearDown() override {
        engine::Director::get().reset();
        engine::setLogSink({});
        engine::content().setLoader(nullptr);
        engine::content().clear();
        engine::content().setSearchPath("resources");
    }

    void setScreen(float width, float height) {
        auto view = std::make_unique<engine::View>("test", engine::Size{width, height});
        view->setDesignResolution({1024, 768}, engine::ResolutionPolicy::FixedHeight);
        engine::Director::get().setView(std::move(view));
    }

    static void runFrames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::get().runFrame();
    }

    static std::uint64_t frame() { return engine::Director::get().frameCount(); }

    // A touch event at a scene point, delivered at the next frame.
    static void touch(engine::TouchPhase phase, engine::Vec2 scenePoint, int id = 0) {
        engine::Director& director = engine::Director::get();
        director.queueTouch(phase, id, director.view()->sceneToView(scenePoint));
    }
    static void down(engine::Vec2 p, int id = 0) { touch(engine::TouchPhase::Began, p, id); }
    static void move(engine::Vec2 p, int id = 0) { touch(engine::TouchPhase::Moved, p, id); }
    static void up(engine::Vec2 p, int id = 0) { touch(engine::TouchPhase::Ended, p, id); }

    int logLinesWith(const std::string& text) const {
        int count = 0;
        for (const std::string& line : log_) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    std::vector<std::string> log_;
};

}  // namespace core_test
