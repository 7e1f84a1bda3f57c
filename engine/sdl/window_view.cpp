/*
 * Opens the desktop window, draws the director's frame into it and reads its pixels back for
 * screenshots. startVideo() has to succeed before open(), which makes the window, then its
 * renderer, then a view that owns both. The frame size follows the renderer's output in pixels,
 * which can differ from the window's size on high-density displays, so refreshFrameSize() must run
 * after a resize. Drawing and presenting are separate calls, which lets a screenshot draw a frame
 * without showing it.
 */
#include "engine/sdl/window_view.h"

#include <cstdlib>
#include <string_view>

#include <SDL_image.h>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/sdl/frame.h"

namespace engine::sdl {

Size outputSize(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::unique_ptr<WindowView> WindowView::open(const std::string& title, const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int width = options.width, height = options.height;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made at the screen's size, so it fills the screen even where no
        // window manager applies the fullscreen state.
        SDL_DisplayMode desktop;
        // If the desktop mode cannot be read, the size from the options stays and the fullscreen
        // flag still applies.
        if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
            width = desktop.w;
            height = desktop.h;
        }
    }
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window == nullptr) {
        warn("window: cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
    // The fallback to software also leaves out the vsync flag, so presenting may then not wait for
    // the display.
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        warn("window: cannot draw into the window: %s", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The view starts at the renderer's output size, not the requested one: a 960x640 window at a
    // display scale of 2 gives a frame of 1920x1280.
    return std::unique_ptr<WindowView>(new WindowView(title, window, renderer, outputSize(renderer)));
}

WindowView::WindowView(const std::string& title, SDL_Window* window, SDL_Renderer* renderer, Size pixels)
    : View(title, pixels),
      window_(window),
      renderer_(renderer),
      scenes_(std::make_unique<SceneRenderer>(renderer, SDL_ScaleModeLinear)) {}

WindowView::~WindowView() {
    // The scene renderer goes first because its destructor destroys textures of renderer_. Left to
    // member destruction, it would run after this body, when the renderer is already gone.
    scenes_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void WindowView::present() {
    SDL_RenderPresent(renderer_);
}

void WindowView::drawFrame() {
    drawDirectorFrame(*scenes_);
}

void WindowView::refreshFrameSize() {
    const Size pixels = outputSize(renderer_);
    // A failed query leaves zeros in outputSize(), and such a size is ignored so the view keeps
    // its last usable frame. An equal size is skipped too, so repeated size events cause no
    // needless change.
    if (pixels.width > 0 && pixels.height > 0 && !(pixels == frameSize())) setFrameSize(pixels);
}

bool WindowView::writeScreenshot(const std::string& path) {
    // After a present the back buffer's content is undefined: draw again.
    drawFrame();
    const Size pixels = outputSize(renderer_);
    const int w = static_cast<int>(pixels.width);
    const int h = static_cast<int>(pixels.height);
    // The window has no transparency to keep.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    bool written = false;
    // The null test has to come first, since the read writes into the surface's memory. The pitch
    // is passed because rows can be padded beyond three bytes per pixel.
    if (surface == nullptr ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
        warn("screenshot: cannot read the window's %dx%d pixels: %s", w, h, SDL_GetError());
    } else {
        written = IMG_SavePNG(surface, path.c_str()) == 0;
        if (!written) warn("screenshot: cannot write %s: %s", path.c_str(), IMG_GetError());
    }
    // Reached on success and on both failures; SDL_FreeSurface accepts null, so a surface that was
    // never made needs no separate path.
    SDL_FreeSurface(surface);
    return written;
}

Size WindowView::windowSize() const {
    int w = 0, h = 0;
    // In window coordinates, so on a high-density display this can be smaller than the frame size
    // in pixels.
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool startVideo(std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // SDL's message is copied into the string before SDL_Quit shuts down the library it came
        // from.
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_Quit();
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Tests only that the variable is present, not what it holds. With it set, even the dummy
    // driver is accepted as a deliberate choice.
    const bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        error = "there is no display to open a window on";
        SDL_Quit();
        return false;
    }
    return true;
}

}  // namespace engine::sdl
