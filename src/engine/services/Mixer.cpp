/*
 * Plays effects and music through SDL_mixer on a thread of its own. Each playback or loading call
 * packs its arguments into a command and queues it; the thread runs the commands one by one on the
 * open device, which keeps loaded sounds by path. Decoding therefore does not hold up the caller.
 * `inspect` stands apart: it opens a device for itself on the calling thread and measures one
 * file.
 */
#include "engine/services/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>

#include "engine/core/Log.h"

namespace engine::audio {
namespace {

// Effects are kept decoded in the device's format, so a modest format keeps them small.
constexpr int kSampleRate = 22050;
constexpr int kBufferSamples = 512;  // with much less, resampled Ogg data decodes to nothing
constexpr int kChannels = 24;

using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

// The last argument allows no departure from the asked format, so decoded effects are 16-bit mono
// at `kSampleRate`; `inspect` counts on that.
bool openDevice() {
    return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
}

void closeDevice() {
    Mix_CloseAudio();
    Mix_Quit();
}

// These two load from a stream, not by name, so that the content tells the format.
Effect decodeEffect(const std::string& path) {
    // SDL_TRUE makes the loader close the stream, also when decoding fails.
    return {Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), SDL_TRUE), Mix_FreeChunk};
}

Music openMusic(const std::string& path) {
    return {Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), SDL_TRUE), Mix_FreeMusic};
}

// A volume of 0.5 gives 64, as the mixer's maximum is 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

/// What is loaded into the open device. Lives on the mixer's thread.
class Mixer::Device {
public:
    Device() { Mix_AllocateChannels(kChannels); }

    Mix_Chunk* effect(const std::string& path) { return loaded(effects_, path, decodeEffect); }
    Mix_Music* music(const std::string& path) { return loaded(tracks_, path, openMusic); }
    // Freeing a chunk also stops the channels that play it. A remembered failure is forgotten too,
    // so the file can be tried again.
    void unloadEffect(const std::string& path) { effects_.erase(path); }

    void playEffect(const std::string& path, int playId) {
        Mix_Chunk* chunk = effect(path);
        // Loads the effect if that has not happened yet. With all channels busy the result is -1,
        // and the effect is dropped rather than cutting off another.
        const int channel = chunk ? Mix_PlayChannel(-1, chunk, 0) : -1;
        if (channel >= 0) playOnChannel_[channel] = playId;
    }

    void stopEffect(int playId) {
        for (int channel = 0; channel < kChannels; ++channel) {
            // Ids stay after a sound ends, and halting an idle channel does nothing. A reused
            // channel holds the newer id, so an old id cannot stop a new sound.
            if (playOnChannel_[channel] == playId) Mix_HaltChannel(channel);
        }
    }

private:
    /// A file that cannot be decoded is remembered as null, so it is tried and logged once.
    template <class Sound>
    static typename Sound::pointer loaded(std::map<std::string, Sound>& sounds, const std::string& path,
                                          Sound (*load)(const std::string&)) {
        auto entry = sounds.find(path);
        if (entry == sounds.end()) {
            entry = sounds.emplace(path, load(path)).first;
            if (!entry->second) log::warning("cannot decode the sound %s: %s", path, Mix_GetError());
        }
        return entry->second.get();
    }

    std::map<std::string, Effect> effects_;
    std::map<std::string, Music> tracks_;
    std::array<int, kChannels> playOnChannel_{};
};

// SDL counts the users of its subsystems without a lock, so they start and end on the main thread.
Mixer::Mixer() : subsystemStarted_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (!subsystemStarted_) log::debug("no sound: %s", SDL_GetError());
    // Started in the body, after `subsystemStarted_` has its value, because `run` reads it.
    thread_ = std::thread([this] {
        run();
        SDL_TLSCleanup();  // SDL frees its error text by itself only on threads that it made
    });
}

Mixer::~Mixer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    // The thread closes the device, so it must end before the subsystem does.
    thread_.join();
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::loadEffect(const std::string& path) {
    // The returned chunk is ignored; the call just fills the cache, so a later play starts without
    // decoding.
    post([path](Device& device) { device.effect(path); });
}

void Mixer::unloadEffect(const std::string& path) {
    post([path](Device& device) { device.unloadEffect(path); });
}

void Mixer::playEffect(const std::string& path, int playId) {
    post([path, playId](Device& device) { device.playEffect(path, playId); });
}

void Mixer::stopEffect(int playId) {
    post([playId](Device& device) { device.stopEffect(playId); });
}

void Mixer::loadMusic(const std::string& path) {
    post([path](Device& device) { device.music(path); });
}

void Mixer::playMusic(const std::string& path, bool loop) {
    post([path, loop](Device& device) {
        // Halting first means that a track that cannot be loaded leaves silence, not the previous
        // music. A loop count of -1 repeats without end.
        Mix_HaltMusic();
        if (Mix_Music* track = device.music(path)) Mix_PlayMusic(track, loop ? -1 : 1);
    });
}

void Mixer::stopMusic() {
    post([](Device&) { Mix_HaltMusic(); });
}

void Mixer::setMusicPaused(bool paused) {
    post([paused](Device&) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); });
}

void Mixer::setVolumes(float music, float effects) {
    post([music, effects](Device&) {
        Mix_VolumeMusic(mixerVolume(music));
        Mix_Volume(-1, mixerVolume(effects));
    });
}

void Mixer::post(Command command) {
    const std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
    changed_.notify_one();
}

Mixer::Command Mixer::nextCommand() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || !commands_.empty(); });
    // Stopping wins over commands still queued, which are dropped. The empty function returned
    // here ends the loop in `run`.
    if (stopping_) return {};
    Command command = std::move(commands_.front());
    commands_.pop_front();
    // The lock is released on return, so a slow command does not block `post`.
    return command;
}

void Mixer::run() {
    std::optional<Device> device;
    if (subsystemStarted_ && openDevice()) {
        device.emplace();
    } else if (subsystemStarted_) {
        log::debug("no sound: %s", Mix_GetError());
    }

    while (const Command command = nextCommand()) {
        // Without a device the commands are still taken and discarded, so the queue does not grow.
        if (device) command(*device);
    }

    if (!device) return;
    // Chunks and music have to be freed while the mixer is still open.
    device.reset();
    closeDevice();
}

std::optional<SoundFacts> Mixer::inspect(const std::string& path) {
    // The dummy driver needs no sound hardware, and the override priority beats a driver chosen in
    // the environment. The hint is reset right after the start, so later starts are not affected.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) return std::nullopt;

    std::optional<SoundFacts> facts;
    if (openDevice()) {
        if (const Effect sound = decodeEffect(path)) {
            // The length is in bytes: 44100 bytes are 22050 samples, one second.
            const std::span samples(reinterpret_cast<const int16_t*>(sound->abuf),
                                    sound->alen / sizeof(int16_t));
            int peak = 0;
            // Widened to int, because the absolute value of -32768 does not fit in 16 bits; that
            // sample gives a peak of exactly 1.0.
            for (const int sample : samples) peak = std::max(peak, std::abs(sample));
            facts = SoundFacts{static_cast<double>(samples.size()) / kSampleRate, peak / 32768.0f};
        }
        closeDevice();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return facts;
}

}  // namespace engine::audio
