// Drawing cost of our scene renderer against plain SDL calls for the same
// 250 sprites, both into the software renderer on a 1024x768 surface. The
// plain side gets every rectangle, angle and opacity worked out beforehand
// and only issues the SDL calls, so the ratio is what walking the scene
// graph, composing transforms and finding textures adds.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/services.h"
#include "engine/core/sprite.h"
#include "engine/sdl/content_loader.h"
#include "engine/sdl/picture_surface.h"
#include "engine/sdl/scene_renderer.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kSprites = 250;
constexpr int kGroups = 10;

struct Shape {
    const char* file;
    int w, h;
};
constexpr Shape kShapes[] = {{"bench_a.png", 48, 48}, {"bench_b.png", 64, 32}, {"bench_c.png", 96, 96},
                             {"bench_d.png", 120, 40}, {"bench_e.png", 32, 80}};

// A picture with a solid middle and a see-through rim, so blending is real.
void writePicture(const std::filesystem::path& path, int w, int h, Uint8 shade) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, shade, 120, 255 - shade, 90));
    const SDL_Rect middle{w / 4, h / 4, w / 2, h / 2};
    SDL_FillRect(s, &middle, SDL_MapRGBA(s->format, 255, shade, 40, 255));
    IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
}

// What the plain side draws for one sprite.
struct PlainSprite {
    SDL_Texture* texture;
    SDL_Rect dst;
    double angle;
    Uint8 alpha;
};

class RenderScene {
public:
    RenderScene() {
        dir_ = std::filesystem::temp_directory_path() / "render_bench";
        std::filesystem::create_directories(dir_);
        for (int i = 0; i < 5; ++i) writePicture(dir_ / kShapes[i].file, kShapes[i].w, kShapes[i].h, Uint8(50 * i));

        engine::Director& director = engine::Director::get();
        director.reset();
        engine::content().clear();
        engine::content().setLoader(engine::sdl::makeContentLoader());
        engine::content().setSearchPath(dir_.string());
        auto view = std::make_unique<engine::View>("bench", engine::Size{kWidth, kHeight});
        view->setDesignResolution({kWidth, kHeight}, engine::ResolutionPolicy::FixedHeight);
        director.setView(std::move(view));

        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        target_ = SDL_CreateSoftwareRenderer(surface_);
        ours_ = std::make_unique<engine::sdl::SceneRenderer>(target_);
        for (const Shape& shape : kShapes) {
            SDL_Texture* texture =
                SDL_CreateTextureFromSurface(target_, engine::sdl::surfaceOf(engine::content().picture(shape.file)));
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            plainTextures_.push_back(texture);
        }
        build();
    }

    ~RenderScene() {
        ours_.reset();
        for (SDL_Texture* texture : plainTextures_) SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(target_);
        SDL_FreeSurface(surface_);
        engine::Director::get().reset();
        engine::content().clear();
        std::filesystem::remove_all(dir_);
    }

    void drawOurs() {
        ours_->draw(*scene_, nullptr, 1);
        SDL_RenderFlush(target_);
    }

    void drawPlain() {
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
        for (const PlainSprite& s : plain_) {
            SDL_SetTextureAlphaMod(s.texture, s.alpha);
            if (s.angle == 0) SDL_RenderCopy(target_, s.texture, nullptr, &s.dst);
            else SDL_RenderCopyEx(target_, s.texture, nullptr, &s.dst, s.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(target_);
    }

    // The same sprites with SDL_RenderCopyEx for every one, as a program
    // that never special-cases unrotated sprites would draw them.
    void drawPlainCopyEx() {
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
        for (const PlainSprite& s : plain_) {
            SDL_SetTextureAlphaMod(s.texture, s.alpha);
            SDL_RenderCopyEx(target_, s.texture, nullptr, &s.dst, s.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(target_);
    }

private:
    // Sprites in groups under moved parents (as a game screen holds them),
    // a tenth rotated, some scaled, some see-through; a fixed sequence of
    // positions so every run draws the same frame.
    void build() {
        scene_ = engine::Scene::create();
        std::uint32_t seed = 12345;
        auto next = [&seed](int range) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
        };
        std::vector<engine::Ptr<engine::Node>> groups;
        for (int g = 0; g < kGroups; ++g) {
            auto group = engine::Node::create();
            group->setPosition(static_cast<float>(20 * g), static_cast<float>(10 * g));
            scene_->addChild(group);
            groups.push_back(group);
        }
        for (int i = 0; i < kSprites; ++i) {
            const int shapeIndex = i % 5;
            const Shape& shape = kShapes[shapeIndex];
            const float scale = 0.5f + 0.25f * static_cast<float>(next(5));
            const float x = static_cast<float>(next(kWidth - 200));
            const float y = static_cast<float>(next(kHeight - 100));
            const float rotation = i % 10 == 0 ? static_cast<float>(next(360)) : 0.0f;
            const int opacity = i % 4 == 0 ? 160 : 255;
            const int group = i % kGroups;

            auto sprite = engine::Sprite::create(shape.file);
            sprite->setPosition(x, y);
            sprite->setScale(scale);
            sprite->setRotation(rotation);
            sprite->setOpacity(opacity);
            groups[static_cast<std::size_t>(group)]->addChild(sprite);

            // The same sprite worked out by hand: centre in pixels (y down).
            const float cx = x + static_cast<float>(20 * group);
            const float cy = static_cast<float>(kHeight) - (y + static_cast<float>(10 * group));
            const float w = static_cast<float>(shape.w) * scale;
            const float h = static_cast<float>(shape.h) * scale;
            const auto x0 = static_cast<int>(std::lround(cx - w / 2));
            const auto y0 = static_cast<int>(std::lround(cy - h / 2));
            const SDL_Rect dst{x0, y0, static_cast<int>(std::lround(cx + w / 2)) - x0,
                               static_cast<int>(std::lround(cy + h / 2)) - y0};
            plain_.push_back({plainTextures_[static_cast<std::size_t>(shapeIndex)], dst, rotation, Uint8(opacity)});
        }
        engine::Director::get().runFirstScene(scene_);
    }

    std::filesystem::path dir_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<engine::sdl::SceneRenderer> ours_;
    std::vector<SDL_Texture*> plainTextures_;
    std::vector<PlainSprite> plain_;
    engine::Ptr<engine::Scene> scene_;
};

void BM_OurRenderer(benchmark::State& state) {
    RenderScene scene;
    for (auto _ : state) scene.drawOurs();
    state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_OurRenderer)->Unit(benchmark::kMicrosecond);

void BM_PlainSdl(benchmark::State& state) {
    RenderScene scene;
    for (auto _ : state) scene.drawPlain();
    state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_PlainSdl)->Unit(benchmark::kMicrosecond);

void BM_PlainSdlCopyExOnly(benchmark::State& state) {
    RenderScene scene;
    for (auto _ : state) scene.drawPlainCopyEx();
    state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_PlainSdlCopyExOnly)->Unit(benchmark::kMicrosecond);

// Both in one run, frame by frame in turn, so the machine's state is the
// same for each; the ratio is ours over plain (target: at most 1.25).
void BM_OursAgainstPlain(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    RenderScene scene;
    double ours = 0, plain = 0, plainEx = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        scene.drawOurs();
        const auto t1 = Clock::now();
        scene.drawPlain();
        const auto t2 = Clock::now();
        scene.drawPlainCopyEx();
        const auto t3 = Clock::now();
        ours += std::chrono::duration<double, std::micro>(t1 - t0).count();
        plain += std::chrono::duration<double, std::micro>(t2 - t1).count();
        plainEx += std::chrono::duration<double, std::micro>(t3 - t2).count();
        state.SetIterationTime(std::chrono::duration<double>(t3 - t0).count());
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["ours_us"] = ours / frames;
    state.counters["plain_us"] = plain / frames;
    state.counters["plain_copyex_us"] = plainEx / frames;
    state.counters["ratio"] = ours / plain;
    state.counters["ratio_copyex"] = ours / plainEx;
}
BENCHMARK(BM_OursAgainstPlain)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
