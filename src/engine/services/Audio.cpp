/*
 * Keeps the state of playback and reports events in front of a mixer that is created only when a
 * sound needs it. A request to play checks that the file exists, updates the state, hands the full
 * path to the mixer if there is one, and then tells the listener. Without a mixer the other steps
 * still happen, so callers see the same ids and events.
 */
#include "engine/services/Audio.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/services/Mixer.h"

namespace engine::audio {
namespace {

/// All that `shutdown` ends.
struct Playback {
    std::unique_ptr<Mixer> mixer;
    // Answers are remembered, so a file that appears after it was found missing stays missing
    // until `shutdown`.
    std::map<std::string, bool> fileFound;
    // Holds the newest id for each name, so it grows with the number of names and not of plays.
    std::map<std::string, int> lastPlayOf;
    std::string music;  // empty while none plays
    float musicVolume = 1;
    float effectsVolume = 1;
};

Playback& playback() {
    static Playback instance;
    return instance;
}

bool outputEnabled = true;
// Kept outside `Playback`, so ids go on rising after `shutdown` and an old id cannot stop a newer
// play.
int lastPlayId = 0;
std::function<void(Event, const std::string&)> currentListener;

void report(Event event, const std::string& name) {
    if (currentListener) currentListener(event, name);
}

void applyVolumes() {
    const Playback& self = playback();
    // Looks at the mixer directly, because setting a volume must not open the device.
    if (self.mixer) self.mixer->setVolumes(self.musicVolume, self.effectsVolume);
}

/// Opens the device for the first sound. Null while the output is off.
Mixer* mixer() {
    if (outputEnabled && !playback().mixer) {
        playback().mixer = std::make_unique<Mixer>();
        // Volumes may have been set before there was a mixer to take them.
        applyVolumes();
    }
    return playback().mixer.get();
}

bool found(const std::string& name) {
    const auto [entry, isNew] = playback().fileFound.try_emplace(name);
    if (!isNew) return entry->second;
    entry->second = files::exists(name);
    if (entry->second) return true;
    log::warning("missing sound %s", name);
    report(Event::Missing, name);
    return false;
}

void setMusicPaused(bool paused) {
    const Playback& self = playback();
    if (self.music.empty()) return;
    if (self.mixer) self.mixer->setMusicPaused(paused);
    report(paused ? Event::MusicPaused : Event::MusicResumed, self.music);
}

}  // namespace

void preloadEffect(const std::string& name) {
    // The file is checked first, so a missing one does not open the device.
    if (found(name) && mixer()) mixer()->loadEffect(files::fullPath(name));
}

void unloadEffect(const std::string& name) {
    if (playback().mixer) playback().mixer->unloadEffect(files::fullPath(name));
}

int playEffect(const std::string& name) {
    if (!found(name)) return kNoPlay;
    const int playId = ++lastPlayId;
    playback().lastPlayOf[name] = playId;
    if (mixer()) mixer()->playEffect(files::fullPath(name), playId);
    report(Event::EffectPlayed, name);
    return playId;
}

void stopEffect(int playId) {
    Playback& self = playback();
    if (self.mixer) self.mixer->stopEffect(playId);
    const auto play = std::find_if(self.lastPlayOf.begin(), self.lastPlayOf.end(),
                                   [playId](const auto& entry) { return entry.second == playId; });
    // Extracting the entry keeps the name alive for the listener although the map no longer holds
    // it.
    if (play != self.lastPlayOf.end()) report(Event::EffectStopped, self.lastPlayOf.extract(play).key());
}

void preloadMusic(const std::string& name) {
    if (found(name) && mixer()) mixer()->loadMusic(files::fullPath(name));
}

void playMusic(const std::string& name, bool loop) {
    // Comes before the check, so asking for a missing track still ends the current one.
    stopMusic();
    if (!found(name)) return;
    playback().music = name;
    if (mixer()) mixer()->playMusic(files::fullPath(name), loop);
    report(loop ? Event::MusicLooped : Event::MusicPlayed, name);
}

void stopMusic() {
    Playback& self = playback();
    if (self.music.empty()) return;
    if (self.mixer) self.mixer->stopMusic();
    // The name is cleared before the listener runs, so a listener that asks for the music to stop
    // finds none playing.
    report(Event::MusicStopped, std::exchange(self.music, {}));
}

void pauseMusic() {
    setMusicPaused(true);
}

void resumeMusic() {
    setMusicPaused(false);
}

float musicVolume() {
    return playback().musicVolume;
}

float effectsVolume() {
    return playback().effectsVolume;
}

void setMusicVolume(float volume) {
    playback().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

void setEffectsVolume(float volume) {
    playback().effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

void shutdown() {
    playback() = {};
}

void setOutputEnabled(bool enabled) {
    outputEnabled = enabled;
    // Only the mixer goes; the volumes and the music's name stay. Switching the output on again
    // does not restart the track.
    if (!enabled) playback().mixer.reset();
}

void setListener(std::function<void(Event, const std::string&)> listener) {
    currentListener = std::move(listener);
}

std::optional<SoundFacts> inspect(const std::string& name) {
    shutdown();
    return Mixer::inspect(files::fullPath(name));
}

}  // namespace engine::audio
