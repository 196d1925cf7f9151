/*
 * Keeps one shared record of loaded effects and the current music, and passes the work on to the
 * audio engine. An effect must go through SoundLoad before SoundPlay finds it, and its map entry
 * then carries the id that SoundStop needs. The two Control families add the player's switches on
 * top; the plain play methods do not look at them.
 */
#include "toolkit/BaseMusic.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/services/Audio.h"

using namespace engine;

namespace jinhua {
namespace {

constexpr float kVolumeStep = 0.1f;

bool isVolume(float volume) {
    return volume >= 0 && volume <= 1;
}

}  // namespace

BaseMusic* BaseMusic::Instance() {
    static BaseMusic instance;
    return &instance;
}

void BaseMusic::BaseMusicInit() {
    *this = BaseMusic();
}

void BaseMusic::BaseMusicFree() {
    audio::shutdown();
    music_.clear();
    sounds_.clear();
}

void BaseMusic::SoundLoad(const std::string& file) {
    if (file.empty()) return;
    // Freeing first lets a file that is already loaded be loaded again even when the map is full,
    // and resets its play id.
    SoundFree(file);
    if (sounds_.size() >= kMaxSounds) return log::warning("Warning: BaseMusic::SoundLoad fail!! %s", file);
    sounds_[file] = audio::kNoPlay;
    audio::preloadEffect(file);
}

void BaseMusic::SoundFree(const std::string& file) {
    if (sounds_.erase(file) > 0) audio::unloadEffect(file);
}

void BaseMusic::SoundFreeAll() {
    // The map is emptied before the loop, which walks the old contents.
    for (const auto& [file, playId] : std::exchange(sounds_, {})) audio::unloadEffect(file);
}

void BaseMusic::SoundPlay(const std::string& file) {
    const auto sound = sounds_.find(file);
    if (sound == sounds_.end()) return log::warning("Warning: BaseMusic::SoundPlay fail!! %s", file);
    // Just the latest play's id is kept, so that is the play SoundStop ends.
    sound->second = audio::playEffect(file);
}

void BaseMusic::SoundStop(const std::string& file) {
    const auto sound = sounds_.find(file);
    if (sound == sounds_.end() || sound->second == audio::kNoPlay) return;
    // Resetting the id makes a second stop do nothing.
    audio::stopEffect(std::exchange(sound->second, audio::kNoPlay));
}

void BaseMusic::SoundControl(const std::string& file) {
    if (!soundOn) return;
    SoundStop(file);
    SoundPlay(file);
}

void BaseMusic::MusciLoad(const std::string& file) {
    // An empty name is stored too, and leaves MusicPlay with nothing to start.
    music_ = file;
    if (!music_.empty()) audio::preloadMusic(music_);
}

void BaseMusic::MusicPlay(bool loop) {
    if (!music_.empty()) audio::playMusic(music_, loop);
}

void BaseMusic::MusicStop() {
    audio::stopMusic();
}

void BaseMusic::MusicStop(const std::string& file) {
    if (music_ == file) MusicStop();
}

void BaseMusic::MusicPause() {
    audio::pauseMusic();
}

void BaseMusic::MusicResume() {
    audio::resumeMusic();
}

void BaseMusic::MusicControl(const std::string& file, bool loop) {
    MusicStop();
    // The old music has stopped by now even with the switch off, but music_ still names the file
    // loaded before.
    if (!musicOn) return;
    MusciLoad(file);
    MusicPlay(loop);
}

void BaseMusic::MusicControl() {
    MusicStop();
    if (musicOn) MusicPlay(true);
}

// The audio engine keeps each volume within 0..1.

void BaseMusic::MusicAddVolume() {
    audio::setMusicVolume(audio::musicVolume() + kVolumeStep);
}

void BaseMusic::MusicSubVolume() {
    audio::setMusicVolume(audio::musicVolume() - kVolumeStep);
}

void BaseMusic::SoundAddVolume() {
    audio::setEffectsVolume(audio::effectsVolume() + kVolumeStep);
}

void BaseMusic::SoundSubVolume() {
    audio::setEffectsVolume(audio::effectsVolume() - kVolumeStep);
}

void BaseMusic::MusicSetVolume(float volume) {
    // A volume of 1.2 is dropped, not cut to 1, and NaN fails the check as well.
    if (isVolume(volume)) audio::setMusicVolume(volume);
}

void BaseMusic::SoundSetVolume(float volume) {
    if (isVolume(volume)) audio::setEffectsVolume(volume);
}

}  // namespace jinhua
