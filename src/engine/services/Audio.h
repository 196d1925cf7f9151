#pragma once

#include <functional>
#include <optional>
#include <string>

/// Sound effects and one streamed music track. Called on the main thread, which never waits for a file
/// to be decoded. Without a sound device everything works and nothing is heard.
///
/// Names are those of `files::fullPath`. A file may hold WAV, Ogg or MP3 data, whatever its extension.
namespace engine::audio {

constexpr int kNoPlay = -1;

void preloadEffect(const std::string& name);
void unloadEffect(const std::string& name);
/// Plays the effect once. Gives the id of this play, or `kNoPlay` when the file is missing.
int playEffect(const std::string& name);
/// Does nothing when that play has ended.
void stopEffect(int playId);

void preloadMusic(const std::string& name);
void playMusic(const std::string& name, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();

/// Volumes run from 0 to 1, and start at 1.
float musicVolume();
float effectsVolume();
void setMusicVolume(float volume);
void setEffectsVolume(float volume);

/// Silences and frees everything, restores the volumes and closes the device; the next sound opens it again.
void shutdown();

/// While this is off no device is opened and no file decoded; the listener still hears everything.
void setOutputEnabled(bool enabled);

enum class Event {
    EffectPlayed,
    EffectStopped,
    MusicPlayed,
    MusicLooped,
    MusicStopped,
    MusicPaused,
    MusicResumed,
    Missing
};
/// Told what is asked of the mixer, with the sound's name; `MusicLooped` is `MusicPlayed` for a track that
/// repeats. `Missing` comes once for each name until `shutdown`. An empty function removes the listener.
void setListener(std::function<void(Event, const std::string& name)> listener);

struct SoundFacts {
    double seconds = 0;
    float peak = 0;  ///< The loudest sample, 0 to 1.
};
/// Decodes the whole file as the mixer would; nothing when it cannot. For checking assets: it needs no
/// sound device, and calls `shutdown` first.
std::optional<SoundFacts> inspect(const std::string& name);

}  // namespace engine::audio
