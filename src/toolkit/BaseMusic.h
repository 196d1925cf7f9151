#pragma once

#include <map>
#include <string>

namespace jinhua {

/// The one sound manager: the preloaded effects by file name, the background music and the player's switches.
class BaseMusic {
public:
    static constexpr size_t kMaxSounds = 128;

    static BaseMusic* Instance();

    /// Back to the state at launch: nothing loaded and every switch on.
    void BaseMusicInit();
    /// Ends the audio engine and forgets the music and every effect.
    void BaseMusicFree();

    void SoundLoad(const std::string& file);
    void SoundFree(const std::string& file);
    void SoundFreeAll();
    /// Plays a loaded effect once, whatever `soundOn` says.
    void SoundPlay(const std::string& file);
    void SoundStop(const std::string& file);
    /// What the screens call: while `soundOn` is set, plays the effect from its beginning.
    void SoundControl(const std::string& file);

    void MusciLoad(const std::string& file);
    void MusicPlay(bool loop);
    void MusicStop();
    /// Only while `file` is the music: for a screen that leaves after the next has started its own.
    void MusicStop(const std::string& file);
    void MusicPause();
    void MusicResume();
    /// Stops the music and, while `musicOn` is set, plays `file`.
    void MusicControl(const std::string& file, bool loop);
    /// The same with the music loaded last, looping.
    void MusicControl();

    /// In steps of a tenth, between 0 and 1.
    void MusicAddVolume();
    void MusicSubVolume();
    void SoundAddVolume();
    void SoundSubVolume();
    /// A volume outside 0..1 is ignored.
    void MusicSetVolume(float volume);
    void SoundSetVolume(float volume);

    /// Marks where a phone would vibrate.
    void vibrate() {}

    // The settings panel's switches. They are not stored, and only that panel reads the last two.
    bool musicOn = true;
    bool soundOn = true;
    bool switch3On = true;
    bool switch4On = true;

private:
    BaseMusic() = default;

    std::string music_;
    std::map<std::string, int> sounds_;  // each loaded effect, with the id of its last play
};

}  // namespace jinhua
