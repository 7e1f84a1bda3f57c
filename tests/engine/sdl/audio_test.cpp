// MixerAudio against SDL's dummy audio driver, and with no device at all.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <SDL_mixer.h>

#include "engine/core/services.h"
#include "engine/sdl/mixer_audio.h"
#include "sdl_support.h"

namespace {

using engine::sdl::MixerAudio;

// A short 16-bit mono WAV tone.
std::string wavTone(int samples) {
    // Builds the 44-byte header and then the samples. WAV numbers are little-endian, so the
    // helpers write the low byte first whatever the machine's own order is.
    std::string out;
    auto put32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto put16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    // Two bytes a sample: wavTone(2205) is a tenth of a second in 4410 bytes, wavTone(22050) a
    // full second.
    const std::uint32_t rate = 22050, bytes = static_cast<std::uint32_t>(samples) * 2;
    out += "RIFF";
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's header, then the samples. For 2205 samples that is 36 + 4410 = 4446.
    put32(36 + bytes);
    out += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    out += "data";
    put32(bytes);
    // The cast goes through int16_t because converting a negative double straight to an unsigned
    // type is undefined.
    for (int i = 0; i < samples; ++i)
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
    return out;
}

class SdlAudioTest : public sdl_test::SdlTest {
protected:
    // hadDriver_ tells a variable that was unset from one set to an empty string, so TearDown can
    // restore either state.
    void SetUp() override {
        SdlTest::SetUp();
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        savedDriver_ = driver != nullptr ? driver : "";
        hadDriver_ = driver != nullptr;
    }
    void TearDown() override {
        if (hadDriver_) setenv("SDL_AUDIODRIVER", savedDriver_.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
        SdlTest::TearDown();
    }
    // Call this before constructing MixerAudio: the driver is chosen when the device is opened.
    static void useDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

private:
    std::string savedDriver_;
    bool hadDriver_ = false;
};

// The sound file is valid, so its absence from the decode counts shows that a silent mixer does
// not even load what it is asked to play. The warning from construction must stay the sole log
// line through all the calls.
TEST_F(SdlAudioTest, WithoutADeviceItWarnsOnceAndStaysSilent) {
    useDriver("no-such-driver");
    writeBytes("click.wav", wavTone(2205));
    MixerAudio audio;
    EXPECT_FALSE(audio.isOpen());
    EXPECT_EQ(logLinesWith("no audio device"), 1);

    audio.playMusic("click.wav", true);
    audio.setMusicVolume(0.5f);
    audio.pauseMusic();
    audio.resumeMusic();
    for (int i = 0; i < 3; ++i) audio.playEffect("click.wav", false, 1, 0, 1);
    audio.setEffectsVolume(2);
    audio.pauseAllEffects();
    audio.resumeAllEffects();

    EXPECT_EQ(log().size(), 1u);
    EXPECT_EQ(engine::content().decodeCounts().count("click.wav"), 0u);
}

TEST_F(SdlAudioTest, EachSoundFileIsDecodedOnce) {
    useDriver("dummy");
    writeBytes("click.wav", wavTone(2205));
    writeBytes("tune.wav", wavTone(22050));
    MixerAudio audio;
    ASSERT_TRUE(audio.isOpen()) << log().front();
    // Four effects and two starts of the music may cost just one decode per file.
    for (int i = 0; i < 4; ++i) audio.playEffect("click.wav", false, 1, 0, 1);
    audio.playMusic("tune.wav", true);
    audio.playMusic("tune.wav", true);
    EXPECT_EQ(engine::content().decodeCounts().at("click.wav"), 1);
    EXPECT_EQ(engine::content().decodeCounts().at("tune.wav"), 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // The clicks last a tenth of a second and some may have ended by now, so the exact number is
    // left open.
    EXPECT_GE(Mix_Playing(-1), 1);
    // gtest evaluates the streamed part on failure alone, so front() is reached only when the log
    // has a line.
    EXPECT_TRUE(log().empty()) << log().front();
}

// Failures are remembered as well: three rounds add no lines beyond the first. Effects and music
// are loaded separately, which is why broken.wav is reported twice.
TEST_F(SdlAudioTest, ABrokenOrMissingSoundIsLoggedOnceAndSkipped) {
    useDriver("dummy");
    writeBytes("broken.wav", "RIFF....WAVEnot really");
    MixerAudio audio;
    ASSERT_TRUE(audio.isOpen());
    for (int i = 0; i < 3; ++i) {
        audio.playEffect("broken.wav", false, 1, 0, 1);
        audio.playEffect("absent.mp3", false, 1, 0, 1);
        audio.playMusic("broken.wav", true);
    }
    EXPECT_EQ(logLinesWith("broken.wav"), 2);  // once as an effect, once as music
    EXPECT_EQ(logLinesWith("absent.mp3"), 1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlAudioTest, VolumesMapToTheMixersRange) {
    useDriver("dummy");
    MixerAudio audio;
    ASSERT_TRUE(audio.isOpen());
    // Volumes are clamped to 0..1 and scaled to 0..128 with rounding: 0.123 * 128 = 15.744 gives
    // 16, where truncation would give 15.
    const struct {
        float volume;
        int mixer;
    } cases[] = {{0, 0}, {0.123f, 16}, {0.5f, 64}, {1, 128}, {2, 128}, {-1, 0}};
    for (const auto& c : cases) {
        audio.setEffectsVolume(c.volume);
        // A volume of -1 asks SDL_mixer for the current value without changing it. Channel 31 lies
        // beyond the 8 channels SDL_mixer starts with, so the volume must reach the added ones
        // too.
        EXPECT_EQ(Mix_Volume(0, -1), c.mixer) << c.volume;
        EXPECT_EQ(Mix_Volume(31, -1), c.mixer) << c.volume;
        audio.setMusicVolume(c.volume);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer) << c.volume;
    }
}

// Everything loops, so no sound can run out between the checks.
TEST_F(SdlAudioTest, PauseAndResumeReachMusicAndEveryEffect) {
    useDriver("dummy");
    writeBytes("loop.wav", wavTone(22050));
    MixerAudio audio;
    ASSERT_TRUE(audio.isOpen());
    audio.playMusic("loop.wav", true);
    audio.playEffect("loop.wav", true, 1, 0, 1);
    audio.playEffect("loop.wav", true, 1, -0.5f, 0.5f);
    ASSERT_EQ(Mix_Playing(-1), 2);

    audio.pauseMusic();
    audio.pauseAllEffects();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_EQ(Mix_Paused(-1), 2);

    audio.resumeMusic();
    audio.resumeAllEffects();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(Mix_Paused(-1), 0);
    // Resumed, not stopped: both effects still hold their channels.
    EXPECT_EQ(Mix_Playing(-1), 2);
}

}  // namespace
