/*
 * Keeps two caches for the whole run: file bytes by path, and opened fonts by path and whole point
 * size. A request tries the opened fonts first and reads the file only when its bytes are not held
 * either. The opened fonts go on reading from the cached bytes, so those bytes must stay in place
 * as long as the fonts do.
 */
#include "engine/sdl/fonts.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/sdl/content_name.h"

namespace engine::sdl {

Fonts& Fonts::get() {
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() {
    ready_ = TTF_Init() == 0;
    if (!ready_) warn("text: cannot start the font engine: %s", TTF_GetError());
}

Fonts::~Fonts() {
    // Runs before the members are destroyed, so the bytes behind the fonts still exist while they
    // close; TTF_Quit has to come after the last close.
    for (auto& [key, font] : fonts_)
        if (font != nullptr) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

const std::vector<unsigned char>& Fonts::bytes(const std::string& path) {
    auto found = files_.find(path);
    if (found != files_.end()) return found->second;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    content().countDecode(contentName(path));
    // Map entries do not move when others are added, so the returned reference and the fonts built
    // on it stay valid.
    return files_.emplace(path, std::move(data)).first->second;
}

TTF_Font* Fonts::font(const std::string& path, float pointSize) {
    if (!ready_) return nullptr;
    // Sizes that round alike share one font: 11.6 and 12.4 both become 12, and 0.3 is raised to 1.
    const int points = std::max(1, static_cast<int>(std::lround(pointSize)));
    const auto key = std::make_pair(path, points);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;

    // A failure is kept too, so a broken font is reported once per size.
    const auto& data = bytes(path);
    TTF_Font* font = nullptr;
    if (data.empty()) {
        warn("text: cannot read font %s", path.c_str());
    } else {
        // The 1 makes SDL_ttf free the stream wrapper with the font; the bytes themselves still
        // belong to files_.
        font = TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, points);
        if (font == nullptr) warn("text: cannot open font %s: %s", path.c_str(), TTF_GetError());
    }
    fonts_.emplace(key, font);
    return font;
}

}  // namespace engine::sdl
