#include "engine/sdl/content_loader.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/sdl/content_name.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/picture_surface.h"

namespace engine::sdl {
namespace {

class SdlContentLoader : public ContentLoader {
public:
    bool decodePicture(const std::string& path, Picture& out) override {
        content().countDecode(contentName(path));
        SDL_Surface* decoded = IMG_Load(path.c_str());
        if (decoded == nullptr) return false;
        // One pixel format for every picture, so drawing never converts again.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, kPicturePixelFormat, 0);
        SDL_FreeSurface(decoded);
        if (rgba == nullptr) return false;
        out.width = rgba->w;
        out.height = rgba->h;
        out.pixels = std::shared_ptr<void>(rgba, [](void* s) { SDL_FreeSurface(static_cast<SDL_Surface*>(s)); });
        return true;
    }

    Size measureText(const std::string& path, float pointSize, const std::string& text) override {
        TTF_Font* font = Fonts::get().font(path, pointSize);
        int w = 0, h = 0;
        if (font == nullptr || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {};
        return {static_cast<float>(w), static_cast<float>(h)};
    }
};

}  // namespace

std::unique_ptr<ContentLoader> makeContentLoader() {
    return std::make_unique<SdlContentLoader>();
}

}  // namespace engine::sdl
