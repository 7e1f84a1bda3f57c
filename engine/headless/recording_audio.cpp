/*
 * Stands in for a playing audio service: a request becomes one entry appended to calls_, in the
 * order made, and nothing sounds. Each method names its entry through record() and then sets the
 * fields that request carries.
 */
#include "engine/headless/recording_audio.h"

namespace engine::headless {

// Returns the entry just appended, its other fields still at their defaults; fill it before
// recording the next.
AudioCall& RecordingAudio::record(const char* call) {
    AudioCall& entry = calls_.emplace_back();
    entry.call = call;
    return entry;
}

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    AudioCall& call = record("music");
    call.file = file;
    call.loop = loop;
}

void RecordingAudio::setBackgroundMusicVolume(float volume) { record("music_volume").volume = volume; }

void RecordingAudio::pauseBackgroundMusic() { record("pause_music"); }

void RecordingAudio::resumeBackgroundMusic() { record("resume_music"); }

void RecordingAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    AudioCall& call = record("effect");
    call.file = file;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
}

void RecordingAudio::setEffectsVolume(float volume) { record("effects_volume").volume = volume; }

void RecordingAudio::pauseAllEffects() { record("pause_all"); }

void RecordingAudio::resumeAllEffects() { record("resume_all"); }

}  // namespace engine::headless
