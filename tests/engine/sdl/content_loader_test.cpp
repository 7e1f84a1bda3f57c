// Pictures decoded by SDL_image and text measured by SDL_ttf, through the
// engine's content cache.

#include <fstream>
#include <iterator>
#include <vector>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/label.h"
#include "engine/core/services.h"
#include "engine/core/sprite.h"
#include "engine/sdl/content_loader.h"
#include "engine/sdl/picture_surface.h"
#include "sdl_support.h"

namespace {

using engine::content;
using sdl_test::SdlTest;

// Gives these tests a suite name of their own, since TEST_F takes the suite's name from the
// fixture class.
class SdlContentLoaderTest : public SdlTest {};

TEST_F(SdlContentLoaderTest, PictureSizesAreTheFilesSizes) {
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {37, 21}, {300, 2}, {64, 64}};
    for (const auto& size : sizes) {
        // A different name for each size, because the cache goes by name and would hand back the
        // first picture again.
        const std::string name = std::to_string(size.w) + "x" + std::to_string(size.h) + ".png";
        writePicture(name, size.w, size.h, sdl_test::kRed);
        const auto sprite = engine::Sprite::create(name);
        EXPECT_EQ(sprite->contentSize(), (engine::Size{float(size.w), float(size.h)})) << name;
        EXPECT_TRUE(sprite->picture().ok()) << name;
    }
}

TEST_F(SdlContentLoaderTest, EveryPictureIsInOneRgbaFormat) {
    // A picture without alpha (24-bit) and one with a palette.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 5, 4, 24, SDL_PIXELFORMAT_RGB24);
    // The alpha of 255 expected at the end of this test is not in the file: a 24-bit picture has
    // none, so the loader must supply it.
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 10, 20, 30));
    ASSERT_EQ(IMG_SavePNG(rgb, path("rgb.png").c_str()), 0);
    SDL_FreeSurface(rgb);
    SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_Color colours[2] = {{0, 0, 0, 255}, {200, 100, 50, 255}};
    SDL_SetPaletteColors(indexed->format->palette, colours, 0, 2);
    // On a palette surface the fill value is an index, here the second colour.
    SDL_FillRect(indexed, nullptr, 1);
    ASSERT_EQ(IMG_SavePNG(indexed, path("indexed.png").c_str()), 0);
    SDL_FreeSurface(indexed);

    for (const char* name : {"rgb.png", "indexed.png"}) {
        const engine::Picture& picture = content().picture(name);
        ASSERT_TRUE(picture.ok()) << name;
        const SDL_Surface* surface = engine::sdl::surfaceOf(picture);
        // Code that reads pixels can then rely on four bytes a pixel, whatever the file held.
        EXPECT_EQ(surface->format->format, Uint32{SDL_PIXELFORMAT_RGBA32}) << name;
        EXPECT_EQ(surface->w, picture.width);
        EXPECT_EQ(surface->h, picture.height);
    }
    // RGBA32 names the order of bytes in memory, red first, on machines of either byte order, so
    // the pixel can be checked byte by byte.
    const auto* pixel = static_cast<const Uint8*>(engine::sdl::surfaceOf(content().picture("rgb.png"))->pixels);
    EXPECT_EQ(pixel[0], 10);
    EXPECT_EQ(pixel[1], 20);
    EXPECT_EQ(pixel[2], 30);
    EXPECT_EQ(pixel[3], 255);
}

// Creating a sprite, asking the cache directly and changing a sprite's texture all go through the
// same cached picture. a.png is asked for seven times here and b.png twice.
TEST_F(SdlContentLoaderTest, EachPictureIsDecodedOnce) {
    writePicture("a.png", 8, 8, sdl_test::kRed);
    writePicture("b.png", 4, 4, sdl_test::kBlue);
    for (int i = 0; i < 3; ++i) {
        engine::Sprite::create("a.png");
        content().picture("a.png");
    }
    const auto sprite = engine::Sprite::create("b.png");
    sprite->setTexture("a.png");
    sprite->setTexture("b.png");
    EXPECT_EQ(content().decodeCounts().at("a.png"), 1);
    EXPECT_EQ(content().decodeCounts().at("b.png"), 1);
}

// Scripted runs keep a picture's file bytes until it is drawn; sizes,
// failures and the pixels drawn must be those of the loader that keeps pixels.
TEST_F(SdlContentLoaderTest, APictureKeptAsItsFileBytesIsThePictureKeptAsPixels) {
    writePicture("halves.png", 6, 3, sdl_test::kRed, sdl_test::kBlue);
    std::ifstream in(path("halves.png"), std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Half the file keeps a readable header, so a loader that looked no further than the size
    // would wrongly accept it.
    writeBytes("truncated.png", png.substr(0, png.size() / 2));

    const SDL_Surface* kept = engine::sdl::surfaceOf(content().picture("halves.png"));
    ASSERT_NE(kept, nullptr);
    const std::vector<Uint8> pixels(static_cast<const Uint8*>(kept->pixels),
                                    static_cast<const Uint8*>(kept->pixels) + kept->pitch * kept->h);
    // Taken now, while the surface exists, to be compared after it is gone.
    const int keptBytes = kept->pitch * kept->h;

    // The surface goes with the pictures: only its copy above is read from here on.
    content().clear();
    // The new loader is set after the cache is emptied; otherwise halves.png would still be
    // answered with the picture decoded by the old one.
    content().setLoader(engine::sdl::makeContentLoader(engine::sdl::PictureMemory::FileBytes));
    const engine::Picture& picture = content().picture("halves.png");
    EXPECT_TRUE(picture.ok());
    EXPECT_EQ(picture.width, 6);
    EXPECT_EQ(picture.height, 3);
    // Lines are counted as a difference, so anything logged earlier under this name does not
    // matter.
    const int before = logLinesWith("truncated.png");
    EXPECT_FALSE(content().picture("truncated.png").ok());
    EXPECT_EQ(logLinesWith("truncated.png"), before + 1);

    // Drawn: the same pixels in the same format; the file was read once, and
    // decoded a second time for the drawing, which the count shows.
    const SDL_Surface* drawn = engine::sdl::surfaceOf(picture);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->format->format, Uint32{engine::sdl::kPicturePixelFormat});
    // Equal sizes mean equal row lengths too, so the comparison of whole buffers below compares
    // like with like.
    ASSERT_EQ(drawn->pitch * drawn->h, keptBytes);
    EXPECT_EQ(std::vector<Uint8>(static_cast<const Uint8*>(drawn->pixels),
                                 static_cast<const Uint8*>(drawn->pixels) + drawn->pitch * drawn->h),
              pixels);
    // Asking again returns the same surface: the pixels are kept after the first drawing and not
    // decoded anew.
    EXPECT_EQ(engine::sdl::surfaceOf(picture), drawn);
    EXPECT_EQ(content().decodeCounts().at("halves.png"), 2);
}

// A failed picture is cached like a good one. The sprite still exists, with an empty picture and
// zero size, so callers get an object they can use and the log gets a single line.
TEST_F(SdlContentLoaderTest, ABrokenPictureIsLoggedAndGivesAnEmptySprite) {
    writePicture("good.png", 10, 10, sdl_test::kGreen);
    std::ifstream in(path("good.png"), std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The cases fail at different depths: no picture data, no bytes at all, a good header with its
    // pixels cut off, and the 8-byte PNG signature alone.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"garbage.png", "this is not a picture at all"},
        {"empty.png", ""},
        {"truncated.png", png.substr(0, png.size() / 2)},
        {"header_only.png", png.substr(0, 8)},
    };
    for (const auto& c : cases) {
        writeBytes(c.name, c.bytes);
        const int before = logLinesWith(c.name);
        const auto sprite = engine::Sprite::create(c.name);
        EXPECT_FALSE(sprite->picture().ok()) << c.name;
        EXPECT_EQ(sprite->contentSize(), engine::Size{}) << c.name;
        EXPECT_EQ(logLinesWith(c.name), before + 1) << c.name;
        // Asked again: cached, not decoded or logged again.
        engine::Sprite::create(c.name);
        EXPECT_EQ(logLinesWith(c.name), before + 1) << c.name;
        // One decode for two sprites, although the decode failed.
        EXPECT_EQ(content().decodeCounts().at(c.name), 1) << c.name;
    }
}

TEST_F(SdlContentLoaderTest, LabelsAreMeasuredWithTheFont) {
    addFont();
    const auto hello = engine::Label::create("Hello", "arial.ttf", 32);
    const auto longer = engine::Label::create("Hello, world", "arial.ttf", 32);
    const auto bigger = engine::Label::create("Hello", "arial.ttf", 64);

    // The font is opened a second time, apart from the engine, so SDL_ttf's own measure serves as
    // the expected size.
    TTF_Font* font = TTF_OpenFont(path("arial.ttf").c_str(), 32);
    ASSERT_NE(font, nullptr);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, "Hello", &w, &h);
    TTF_CloseFont(font);

    EXPECT_EQ(hello->contentSize(), (engine::Size{float(w), float(h)}));
    EXPECT_GT(longer->contentSize().width, hello->contentSize().width);
    // Height belongs to the font and its size, not to the text, so both labels are equally high.
    EXPECT_EQ(longer->contentSize().height, hello->contentSize().height);
    // Twice the font size gives about twice the extent. The factor is 1.8 because hinting and
    // rounding to whole pixels keep it from being exactly 2.
    EXPECT_GT(bigger->contentSize().width, 1.8f * hello->contentSize().width);
    EXPECT_GT(bigger->contentSize().height, 1.8f * hello->contentSize().height);
}

// A label that is changed must measure the same as one newly created with that text. The list
// passes through an empty string and returns to "1", so a size left over from any earlier text
// would show.
TEST_F(SdlContentLoaderTest, ALabelsSizeFollowsEveryChangeOfItsText) {
    addFont();
    const auto label = engine::Label::create("1", "arial.ttf", 32);
    const engine::Size one = label->contentSize();
    for (const char* text : {"Hello, world", "", "00:59", "1"}) {
        label->setString(text);
        EXPECT_EQ(label->contentSize(), engine::Label::create(text, "arial.ttf", 32)->contentSize()) << text;
    }
    EXPECT_EQ(label->contentSize(), one);
}

TEST_F(SdlContentLoaderTest, TheFontFileIsReadOnceForAllSizes) {
    addFont();
    // Three different sizes, one of them asked for twice, share the font's bytes from a single
    // read.
    for (float size : {20.0f, 32.0f, 20.0f, 48.0f}) engine::Label::create("12", "arial.ttf", size);
    EXPECT_EQ(content().decodeCounts().at("arial.ttf"), 1);
}

// Empty text is zero in both directions, not one line high, even with a good font.
TEST_F(SdlContentLoaderTest, EmptyTextAndMissingFontsMeasureZero) {
    addFont();
    EXPECT_EQ(engine::Label::create("", "arial.ttf", 32)->contentSize(), engine::Size{});
    const auto missing = engine::Label::create("text", "nofont.ttf", 32);
    EXPECT_EQ(missing->contentSize(), engine::Size{});
    // At least one line: how often a missing font is reported is left open.
    EXPECT_GE(logLinesWith("nofont.ttf"), 1);
}

}  // namespace
