#pragma once
// Music and effects through SDL_mixer. Each file is decoded once and kept.
// Without an audio device the constructor warns once and every call is then
// silent, so the game runs on.

#include <map>
#include <string>

#include <SDL_mixer.h>

#include "engine/core/audio.h"

namespace engine::sdl {

class MixerAudio : public engine::Audio {
public:
    // Opens the audio device (starting SDL's audio first if need be).
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // False when there is no device and every call is silent.
    bool isOpen() const { return open_; }

    void playMusic(const std::string& file, bool loop) override;
    void setMusicVolume(float volume) override;
    void pauseMusic() override;
    void resumeMusic() override;
    // SDL_mixer has no pitch control: every pitch plays at the file's own.
    void playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void setEffectsVolume(float volume) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

private:
    Mix_Music* music(const std::string& file);
    Mix_Chunk* chunk(const std::string& file);

    bool open_ = false;
    bool startedAudio_ = false;
    // Null for files that could not be decoded, so each is tried once.
    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace engine::sdl
