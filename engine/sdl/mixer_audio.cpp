/*
 * Plays music and effects through SDL_mixer, loading a file at its first use and keeping it until
 * the object goes. Whether the device opened is settled once, in the constructor, and the playback
 * and volume calls check that flag before touching the mixer. Failed loads are cached as null, so
 * a missing file costs one warning and later requests for it do nothing.
 */
#include "engine/sdl/mixer_audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/services.h"

namespace engine::sdl {
namespace {

// The most effects that can sound at once; music does not use these channels.
constexpr int kChannels = 32;

int mixerVolume(float volume) {
    // Clamped before scaling: with a maximum of 128, 0.5 gives 64 and 1.5 gives 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            warn("audio: no audio device (%s); sound is off", SDL_GetError());
            return;
        }
        // Remembered so that the destructor stops SDL's audio only if it was started here, not
        // when someone else had it running.
        startedAudio_ = true;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        warn("audio: no audio device (%s); sound is off", Mix_GetError());
        Mix_Quit();
        // SDL's audio stays started until the run ends: stopping it joins its
        // device-watching thread, which can take 0.1 s before the first frame.
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

MixerAudio::~MixerAudio() {
    // The mixer was never opened or has already been quit in the constructor, so only SDL's audio
    // may be left to stop.
    if (!open_) {
        if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Playback stops first, since the mixer must not be reading music or chunks while they are
    // freed; the device closes after that.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [file, m] : music_)
        if (m != nullptr) Mix_FreeMusic(m);
    for (auto& [file, c] : chunks_)
        if (c != nullptr) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* MixerAudio::music(const std::string& file) {
    if (auto found = music_.find(file); found != music_.end()) return found->second;
    // Counted before loading, so a file that fails to decode counts too, and a cached one is not
    // counted again.
    content().countDecode(file);
    Mix_Music* m = Mix_LoadMUS(content().fullPath(file).c_str());
    if (m == nullptr) warn("audio: cannot play music %s: %s", file.c_str(), Mix_GetError());
    music_.emplace(file, m);
    return m;
}

Mix_Chunk* MixerAudio::chunk(const std::string& file) {
    if (auto found = chunks_.find(file); found != chunks_.end()) return found->second;
    content().countDecode(file);
    Mix_Chunk* c = Mix_LoadWAV(content().fullPath(file).c_str());
    if (c == nullptr) warn("audio: cannot play effect %s: %s", file.c_str(), Mix_GetError());
    chunks_.emplace(file, c);
    return c;
}

void MixerAudio::playMusic(const std::string& file, bool loop) {
    if (!open_) return;
    // SDL_mixer counts plays for music, so 1 is once; for effects it counts repeats, where 0 is
    // once. In both, -1 loops without end.
    if (Mix_Music* m = music(file)) Mix_PlayMusic(m, loop ? -1 : 1);
}

void MixerAudio::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

void MixerAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void MixerAudio::playEffect(const std::string& file, bool loop, float, float pan, float gain) {
    if (!open_) return;
    Mix_Chunk* c = chunk(file);
    if (c == nullptr) return;
    // The gain is set on the chunk and the effects volume on the channels; the mixer multiplies
    // them, so neither overwrites the other.
    Mix_VolumeChunk(c, mixerVolume(gain));
    // Every channel is busy: the effect is left out rather than cutting one off.
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return;
    // Panning only lowers the far side: 0.5 gives left 128 and right 255, and 0 gives 255 on both.
    const float side = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - side)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + side)));
    // Full volume on both sides also clears a pan left on the channel before.
    Mix_SetPanning(channel, left, right);
}

void MixerAudio::setEffectsVolume(float volume) {
    // Channel -1 stands for all channels, busy or idle, so effects started later use this volume
    // too.
    if (open_) Mix_Volume(-1, mixerVolume(volume));
}

void MixerAudio::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void MixerAudio::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

}  // namespace engine::sdl
