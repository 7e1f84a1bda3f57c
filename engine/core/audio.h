#pragma once
// Music and sound effects. Backends: SDL_mixer on the desktop, a recorder
// headless. Volumes are 0 to 1; an effects volume above 1 plays at full volume.

#include <string>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                            float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
};

}  // namespace engine
