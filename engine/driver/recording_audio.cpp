/*
 * Each override appends an entry to calls_ through record(), fills in the arguments it was given,
 * and then forwards the same arguments to playback_ if there is one. Recording comes first and
 * does not depend on playback_.
 */
#include "engine/driver/recording_audio.h"

namespace engine::driver {

RecordingAudio::RecordingAudio(std::unique_ptr<Audio> playback) : playback_(std::move(playback)) {}

// The returned reference points into calls_, so it holds only until the next record() or clear().
// Callers fill it in at once and do not keep it.
AudioCall& RecordingAudio::record(const char* call) {
    AudioCall& entry = calls_.emplace_back();
    entry.call = call;
    return entry;
}

void RecordingAudio::playMusic(const std::string& file, bool loop) {
    AudioCall& call = record("music");
    call.file = file;
    call.loop = loop;
    if (playback_) playback_->playMusic(file, loop);
}

void RecordingAudio::setMusicVolume(float volume) {
    record("music_volume").volume = volume;
    if (playback_) playback_->setMusicVolume(volume);
}

void RecordingAudio::pauseMusic() {
    // Nothing is filled in here, so the entry keeps the AudioCall defaults, such as volume 0 and
    // pitch 1.
    record("pause_music");
    if (playback_) playback_->pauseMusic();
}

void RecordingAudio::resumeMusic() {
    record("resume_music");
    if (playback_) playback_->resumeMusic();
}

void RecordingAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    AudioCall& call = record("effect");
    call.file = file;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    if (playback_) playback_->playEffect(file, loop, pitch, pan, gain);
}

void RecordingAudio::setEffectsVolume(float volume) {
    record("effects_volume").volume = volume;
    if (playback_) playback_->setEffectsVolume(volume);
}

void RecordingAudio::pauseAllEffects() {
    record("pause_all");
    if (playback_) playback_->pauseAllEffects();
}

void RecordingAudio::resumeAllEffects() {
    record("resume_all");
    if (playback_) playback_->resumeAllEffects();
}

}  // namespace engine::driver
