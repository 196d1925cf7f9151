#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/services/Audio.h"

namespace engine::audio {

/// The sound device and the thread that feeds it. Every call only queues its work and returns, so neither
/// opening the device nor decoding a file holds up a frame. Sounds are named by their absolute paths.
class Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    /// Drops the work that is still queued.
    ~Mixer();

    void loadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    void playEffect(const std::string& path, int playId);
    void stopEffect(int playId);

    void loadMusic(const std::string& path);
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused);

    void setVolumes(float music, float effects);

    /// Decodes on the calling thread. No mixer may exist meanwhile.
    static std::optional<SoundFacts> inspect(const std::string& path);

private:
    class Device;
    using Command = std::function<void(Device&)>;

    void post(Command command);
    Command nextCommand();
    void run();

    bool subsystemStarted_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Command> commands_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine::audio
