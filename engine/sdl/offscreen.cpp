/*
 * Renders one frame in memory and saves it as a PNG. The surface, its SDL renderer and the scene
 * renderer are made for the call and released before it returns, so no texture outlives a
 * screenshot. The path leads from the director's view, which gives the size, through
 * drawDirectorFrame to IMG_SavePNG.
 */
#include "engine/sdl/offscreen.h"

#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/sdl/frame.h"

namespace engine::sdl {

bool writeScreenshot(const std::string& path) {
    const View* view = Director::get().view();
    if (view == nullptr) {
        warn("screenshot: there is no view to draw");
        return false;
    }
    const int w = static_cast<int>(std::lround(view->frameSize().width));
    const int h = static_cast<int>(std::lround(view->frameSize().height));
    // A software renderer on a plain surface needs no display.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    bool written = false;
    if (renderer == nullptr) {
        warn("screenshot: cannot draw a %dx%d frame: %s", w, h, SDL_GetError());
    } else {
        {
            // This inner scope ends the scene renderer, and with it the textures, while the SDL
            // renderer they belong to still exists. The flush makes SDL carry out its queued
            // drawing, so the surface holds the finished frame before it is saved.
            SceneRenderer scenes(renderer);
            drawDirectorFrame(scenes);
            SDL_RenderFlush(renderer);
        }
        written = IMG_SavePNG(surface, path.c_str()) == 0;
        if (!written) warn("screenshot: cannot write %s: %s", path.c_str(), IMG_GetError());
        SDL_DestroyRenderer(renderer);
    }
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace engine::sdl
