// The content list, the names compiled into the game and the resources folder
// agree, and every file is what its name says: a PNG of the listed size, an
// MP3, a TrueType font with its licence beside it.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/content_files.h"
#include "engine/core/format.h"
#include "content_list.h"

namespace {

using tests::Listed;
using tests::readContentList;
using tests::resourcePath;

// Reads at most `count` bytes. A file that is shorter or cannot be opened gives fewer bytes, or
// none, instead of an error, so callers must check the size before they index.
std::vector<unsigned char> firstBytes(const std::string& name, std::size_t count) {
    std::ifstream in(resourcePath(name), std::ios::binary);
    std::vector<unsigned char> bytes(count);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Needs four bytes from `at` on. Each byte is widened before its shift, because a plain byte would
// promote to a signed int and 0x80 or more shifted by 24 would not fit. Bytes 00 00 04 00 give
// 1024.
std::uint32_t bigEndian32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// An unknown kind gives an empty result, which a loop would pass without checking anything. The
// callers therefore assert that their list is not empty.
std::vector<Listed> listedOfKind(const std::string& kind) {
    std::vector<Listed> out;
    for (const Listed& e : readContentList())
        if (e.kind == kind) out.push_back(e);
    return out;
}

TEST(ContentFiles, AreTheNamesOfTheContentListInItsOrder) {
    std::vector<std::string> listed;
    for (const Listed& e : readContentList()) listed.push_back(e.name);
    // A list file that cannot be opened reads as an empty list, so two empty lists must not count
    // as agreement.
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(app::contentFiles(), listed);
}

TEST(ContentFiles, NameEachFileOnce) {
    const auto& files = app::contentFiles();
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), files.size());
}

TEST(ContentFiles, ListEveryKindKnown) {
    // The format tests pick their entries by these exact words, so an entry of a misspelt kind
    // would slip past all of them.
    const std::set<std::string> kinds = {"picture", "sound", "music", "font"};
    for (const Listed& e : readContentList()) EXPECT_TRUE(kinds.count(e.kind)) << e.name << ": " << e.kind;
}

// The numbered families the game builds names for, over the ranges it uses.
TEST(ContentFiles, HoldEveryNumberedName) {
    struct Family {
        const char* format;
        int first;
        int last;
    };
    // Both ends of a range are included. The 0 in a format is literal text and not padding, so 10
    // gives "Scroll_010.png".
    const Family families[] = {
        {"Scroll_0%d.png", 1, 11}, {"L5_Num_%d.png", 1, 15}, {"L6_Num_%d.png", 1, 15},
        {"L6_black_%d.png", 1, 15}, {"L8_text_0%d.png", 1, 5}, {"L8_circle_0%d.png", 1, 5},
        {"L%d_Select.png", 1, 8},   {"L%d_start.png", 1, 8},
    };
    const auto& files = app::contentFiles();
    const std::set<std::string> names(files.begin(), files.end());
    for (const Family& f : families)
        for (int n = f.first; n <= f.last; ++n) {
            const std::string name = engine::format(f.format, n);
            EXPECT_TRUE(names.count(name)) << name;
        }
}

TEST(ContentFiles, AreAllInTheResourcesFolder) {
    // Missing names are collected first, so one run reports them all.
    std::vector<std::string> missing;
    for (const std::string& name : app::contentFiles())
        if (!std::filesystem::is_regular_file(resourcePath(name))) missing.push_back(name);
    std::string names;
    for (const std::string& name : missing) names += " " + name;
    EXPECT_TRUE(missing.empty()) << "missing:" << names;
}

TEST(ContentFiles, PicturesArePngsOfTheListedSize) {
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto pictures = listedOfKind("picture");
    ASSERT_FALSE(pictures.empty());
    for (const Listed& e : pictures) {
        SCOPED_TRACE(e.name);
        // 24 bytes reach exactly to the end of the height: 8 of signature, 4 of chunk length, 4 of
        // type, 4 of width and 4 of height.
        const auto bytes = firstBytes(e.name, 24);
        // Must stop the test, since the checks below index up to byte 23.
        ASSERT_EQ(bytes.size(), 24u);
        EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), bytes.begin()));
        // The first chunk is IHDR: length, type, then width and height.
        EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
        EXPECT_EQ(bigEndian32(bytes, 16), static_cast<std::uint32_t>(e.width));
        EXPECT_EQ(bigEndian32(bytes, 20), static_cast<std::uint32_t>(e.height));
    }
}

TEST(ContentFiles, SoundsStartWithAnMp3FrameOrAnId3Tag) {
    auto sounds = listedOfKind("sound");
    const auto music = listedOfKind("music");
    // Music and sounds have to pass the same format check, so they share one loop.
    sounds.insert(sounds.end(), music.begin(), music.end());
    ASSERT_FALSE(sounds.empty());
    for (const Listed& e : sounds) {
        SCOPED_TRACE(e.name);
        const auto bytes = firstBytes(e.name, 4);
        ASSERT_EQ(bytes.size(), 4u);
        const bool id3 = bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3';
        // Frame sync (11 bits set), then layer III in bits 2-1 of the second byte.
        const bool layer3Frame = bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0 && (bytes[1] & 0x06) == 0x02;
        // For example FF FB passes as a frame: FB & E0 is E0, and FB & 06 is 02.
        EXPECT_TRUE(id3 || layer3Frame);
    }
}

TEST(ContentFiles, FontsAreTrueTypeWithTheirLicenceBeside) {
    const auto fonts = listedOfKind("font");
    ASSERT_FALSE(fonts.empty());
    for (const Listed& e : fonts) {
        SCOPED_TRACE(e.name);
        const auto bytes = firstBytes(e.name, 4);
        ASSERT_EQ(bytes.size(), 4u);
        // A TrueType file opens with version 1.0 as 00 01 00 00, or with the tag "true". An
        // OpenType font with CFF outlines starts with "OTTO" and fails here.
        const bool trueType = (bytes[0] == 0 && bytes[1] == 1 && bytes[2] == 0 && bytes[3] == 0) ||
                              std::string(bytes.begin(), bytes.end()) == "true";
        EXPECT_TRUE(trueType);
        // The extension is replaced, not extended: "Name.ttf" needs "Name.LICENSE".
        const auto licence = resourcePath(std::filesystem::path(e.name).stem().string() + ".LICENSE");
        ASSERT_TRUE(std::filesystem::is_regular_file(licence));
        EXPECT_GT(std::filesystem::file_size(licence), 0u);
    }
}

}  // namespace
