/*
 * Reads a picture file whole, decodes it at once to learn its size, then keeps either converted
 * pixels or the file's own bytes, as the mode given at construction says. Text is measured through
 * the shared font cache, so a size measured here leaves its font open for later use. Neither path
 * opens a window.
 */
#include "engine/sdl/content_loader.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <SDL_ttf.h>

#include "engine/core/services.h"
#include "engine/sdl/content_name.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/picture_surface.h"

namespace engine::sdl {
namespace {

bool readFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file counts as a failure, just like one that cannot be opened, so the decoder is
    // handed at least one byte.
    return !in.bad() && !bytes.empty();
}

class SdlContentLoader : public ContentLoader {
public:
    explicit SdlContentLoader(PictureMemory memory) : memory_(memory) {}

    bool decodePicture(const std::string& path, Picture& out) override {
        const std::string name = contentName(path);
        content().countDecode(name);
        std::vector<unsigned char> bytes;
        if (!readFile(path, bytes)) return false;
        SDL_Surface* decoded = decodeBytes(bytes, pictureType(path));
        if (decoded == nullptr) return false;
        out.width = decoded->w;
        out.height = decoded->h;
        // The decode above still ran in this mode, so a broken picture fails here and not at its
        // first drawing; only the size outlives the surface.
        if (memory_ == PictureMemory::FileBytes) {
            SDL_FreeSurface(decoded);
            out.pixels = std::make_shared<PictureData>(std::move(bytes), name);
            return true;
        }
        SDL_Surface* rgba = toPictureFormat(decoded);
        if (rgba == nullptr) return false;
        out.pixels = std::make_shared<PictureData>(rgba);
        return true;
    }

    Size measureText(const std::string& path, float pointSize, const std::string& text) override {
        TTF_Font* font = Fonts::get().font(path, pointSize);
        int w = 0, h = 0;
        // Empty text and a missing font both give a default Size, and the order of the tests keeps
        // a null font away from SDL_ttf.
        if (font == nullptr || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {};
        return {static_cast<float>(w), static_cast<float>(h)};
    }

private:
    PictureMemory memory_;
};

}  // namespace

std::unique_ptr<ContentLoader> makeContentLoader(PictureMemory memory) {
    return std::make_unique<SdlContentLoader>(memory);
}

}  // namespace engine::sdl
