#pragma once
// TrueType fonts, opened once per (file, point size) and kept for the run.
// Each font file is read once; its sizes share the bytes. Measuring and
// drawing text share the fonts.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

namespace engine::sdl {

class Fonts {
public:
    static Fonts& get();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font at `path` in the point size, rounded to whole points; null
    // (after one log line naming the file) if it cannot be opened.
    TTF_Font* font(const std::string& path, float pointSize);

private:
    Fonts();
    // The file's bytes, read at the first request; empty if unreadable.
    const std::vector<unsigned char>& bytes(const std::string& path);

    bool ready_ = false;
    std::map<std::string, std::vector<unsigned char>> files_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace engine::sdl
