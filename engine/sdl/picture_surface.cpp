/*
 * Turns the bytes of picture files into surfaces of one pixel format, and numbers those surfaces
 * so that renderers can index their textures. A PictureData starts with either a surface or bytes;
 * in the second case surface() runs them through decodeBytes and toPictureFormat once.
 */
#include "engine/sdl/picture_surface.h"

#include <cstdint>

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/core/services.h"

namespace engine::sdl {

std::string pictureType(const std::string& file) {
    const std::size_t dot = file.rfind('.');
    return dot == std::string::npos ? std::string() : file.substr(dot + 1);
}

SDL_Surface* decodeBytes(const std::vector<unsigned char>& bytes, const std::string& type) {
    // The stream reads the vector's memory in place, so the bytes must stay alive until the load
    // returns. The 1 makes SDL_image close the stream, on failure too.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return source == nullptr ? nullptr : IMG_LoadTyped_RW(source, 1, type.c_str());
}

SDL_Surface* toPictureFormat(SDL_Surface* decoded) {
    if (decoded == nullptr) return nullptr;
    // One pixel format for every picture, so drawing never converts again.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, kPicturePixelFormat, 0);
    SDL_FreeSurface(decoded);
    return converted;
}

PictureData::~PictureData() {
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

SDL_Surface* PictureData::surface() {
    if (surface_ == nullptr && !bytes_.empty()) {
        // A second decode of the file: counted, so the decode counts tell it.
        content().countDecode(file_);
        surface_ = toPictureFormat(decodeBytes(bytes_, pictureType(file_)));
        if (surface_ == nullptr) warn("cannot decode picture %s to draw it: %s", file_.c_str(), SDL_GetError());
        // The bytes go whether or not decoding worked. After a failure both members are empty, so
        // later calls return null without another attempt or warning.
        bytes_ = {};
    }
    return surface_;
}

std::size_t pictureSlot(SDL_Surface& surface) {
    static std::uintptr_t next = 0;
    // Null user data means no number yet, so the stored value starts at 1 and the slot returned is
    // one less: the first surface stores 1 and gets slot 0. Numbers are not handed out again after
    // a surface is freed.
    if (surface.userdata == nullptr) surface.userdata = reinterpret_cast<void*>(++next);
    return reinterpret_cast<std::uintptr_t>(surface.userdata) - 1;
}

}  // namespace engine::sdl
