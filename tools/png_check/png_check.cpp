// Tells whether screenshots show a picture rather than a blank frame: a PNG
// passes when it has at least --min-colours distinct colours and no single
// colour covers more than --max-share of it (a cleared or one-colour frame
// fails both). One line per file; exit status 0 when every file passes, 1
// when one does not or cannot be read, 2 for a bad command line.
//
//   png_check [--min-colours N] [--max-share F] FILE...

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

namespace {

struct Limits {
    std::size_t minColours = 64;
    double maxShare = 0.9;
};

struct Colours {
    int width = 0, height = 0;
    std::size_t distinct = 0;
    double topShare = 0;  // of the most common colour
};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Colours> countColours(const std::string& path) {
    const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Colours result{rgba->w, rgba->h};
    std::unordered_map<std::uint32_t, std::size_t> counts;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + 4 * x;
            ++counts[(std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]];
        }
    }
    std::size_t top = 0;
    for (const auto& [colour, count] : counts) top = std::max(top, count);
    result.distinct = counts.size();
    const double pixels = static_cast<double>(result.width) * result.height;
    result.topShare = pixels > 0 ? static_cast<double>(top) / pixels : 1.0;
    return result;
}

template <class T>
bool parse(std::string_view text, T& out) {
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && rest == text.data() + text.size();
}

int usage(const char* problem) {
    std::fprintf(stderr, "png_check: %s\nusage: png_check [--min-colours N] [--max-share F] FILE...\n", problem);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Limits limits;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--min-colours" || arg == "--max-share") {
            if (i + 1 == argc) return usage("a limit needs a value");
            const std::string_view value = argv[++i];
            const bool ok = arg == "--min-colours" ? parse(value, limits.minColours)
                                                   : parse(value, limits.maxShare) && limits.maxShare > 0 &&
                                                         limits.maxShare <= 1;
            if (!ok) return usage("--min-colours takes a whole number, --max-share a fraction from 0 to 1");
        } else {
            files.emplace_back(arg);
        }
    }
    if (files.empty()) return usage("no file given");

    int status = 0;
    for (const std::string& file : files) {
        const std::optional<Colours> c = countColours(file);
        if (!c) {
            std::printf("%s: cannot be read: %s\n", file.c_str(), IMG_GetError());
            status = 1;
            continue;
        }
        const bool ok = c->distinct >= limits.minColours && c->topShare <= limits.maxShare;
        std::printf("%s: %dx%d, %zu colours, the commonest covers %.0f%%: %s\n", file.c_str(), c->width, c->height,
                    c->distinct, 100 * c->topShare, ok ? "a picture" : "BLANK");
        if (!ok) status = 1;
    }
    return status;
}
