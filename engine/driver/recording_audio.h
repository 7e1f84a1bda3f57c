#pragma once
// Audio that records every call in order. Headless nothing is played; in
// front of a real playback (the desktop window's mixer) each call is passed
// on after it is recorded, so the record is the same either way, whether or
// not a device plays it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/audio.h"

namespace engine::driver {

// One audio call. `call` is "music", "music_volume", "pause_music",
// "resume_music", "effect", "effects_volume", "pause_all" or "resume_all";
// the other members hold what that call was given (as asked, not clamped).
struct AudioCall {
    std::string call;
    std::string file;
    float volume = 0;
    bool loop = false;
    float pitch = 1;
    float pan = 0;
    float gain = 1;

    bool hasFile() const { return call == "music" || call == "effect"; }
    bool hasVolume() const { return call == "music_volume" || call == "effects_volume"; }
};

class RecordingAudio : public Audio {
public:
    // Null `playback` plays nothing.
    explicit RecordingAudio(std::unique_ptr<Audio> playback = nullptr);

    void playMusic(const std::string& file, bool loop) override;
    void setMusicVolume(float volume) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void setEffectsVolume(float volume) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    const std::vector<AudioCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    Audio* playback() const { return playback_.get(); }

private:
    AudioCall& record(const char* call);
    std::unique_ptr<Audio> playback_;
    std::vector<AudioCall> calls_;
};

}  // namespace engine::driver
