/*
 * SDL's disk driver writes the mixed sound to a file, and the tests wait until the end of that
 * file shows the level they expect. Every generated sound holds one constant level, so a mix is a
 * plain sum and each change of volume, pause or stop shows up as another number. Playback runs
 * alongside the test, hence the polling instead of a single look.
 */
#include "engine/services/Audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/services/Files.h"
#include "support/basics/LogCapture.h"
#include "support/basics/TempDir.h"

namespace engine::audio {
namespace {

using namespace std::chrono_literals;

// The argument's type sets the width of the field: a plain int gives four bytes, an int16_t two.
// The bytes come in the machine's own order, which fits WAV only where that is little-endian.
template <class Number>
std::string bytesOf(Number number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

/// A mono WAV file that holds one level throughout.
std::string wav(int16_t level, double seconds, uint32_t rate = 22050) {
    std::string samples;
    // A fraction of a sample rounds up: 0.05 s at 22050 is 1102.5, which gives 1103 samples.
    for (int i = 0; i < seconds * rate; ++i) samples += bytesOf(level);
    // The 36 counts the header bytes after the size field: 4 for WAVE, 24 for the format chunk and
    // 8 for the head of the data chunk. One channel of 16 bits makes rate * 2 bytes a second.
    return "RIFF" + bytesOf<uint32_t>(36 + samples.size()) + "WAVEfmt " + bytesOf(16) + bytesOf<int16_t>(1) +
           bytesOf<int16_t>(1) + bytesOf(rate) + bytesOf(rate * 2) + bytesOf<int16_t>(2) +
           bytesOf<int16_t>(16) + "data" + bytesOf<uint32_t>(samples.size()) + samples;
}

/// Plays into a file in place of a loudspeaker, so that a test can hear what comes out.
class AudioTest : public testing::Test {
protected:
    // The driver and its output file must be in the environment before the first sound opens the
    // device.
    AudioTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", dir.path("output").c_str(), 1);
        setOutputEnabled(true);
    }
    // The device is shut down while the folder it writes to still exists, as members go only after
    // this body. The listener is cleared because it may refer to a local of the finished test.
    ~AudioTest() override {
        shutdown();
        setListener({});
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // Polls for at least ten seconds (2000 times 5 ms) before giving up, and looks once more after
    // the last sleep.
    template <class Condition>
    static bool soon(Condition holds) {
        for (int tries = 0; tries < 2000 && !holds(); ++tries) std::this_thread::sleep_for(5ms);
        return holds();
    }
    bool outputReaches(int16_t level) const {
        // Only the last sample counts, so this asks what is playing now, not what was ever played.
        return soon([&] { return files::read(dir.path("output")).value_or("").ends_with(bytesOf(level)); });
    }

    support::TempDir dir;
    support::LogCapture log;
};

TEST_F(AudioTest, EffectsMixWithTheMusicAndStopByTheirId) {
    playMusic(dir.write("music.mp3", wav(1000, 0.05)), true);
    const std::string effect = dir.write("effect.mp3", wav(200, 20));
    const int first = playEffect(effect);
    playEffect(effect);
    // Looped music at 1000 plus two effects at 200 each; the effects last 20 s, so they do not end
    // by themselves meanwhile.
    EXPECT_TRUE(outputReaches(1400));
    stopEffect(first);
    EXPECT_TRUE(outputReaches(1200));
    setEffectsVolume(0.5f);
    pauseMusic();
    // Only the second effect is left, at half of 200.
    EXPECT_TRUE(outputReaches(100));
    unloadEffect(effect);
    resumeMusic();
    // Unloading has silenced the remaining effect, so the music is heard alone.
    EXPECT_TRUE(outputReaches(1000));
}

TEST_F(AudioTest, MusicStartedAfterAPauseIsHeard) {
    playMusic(dir.write("a.mp3", wav(1000, 0.05)), true);
    pauseMusic();
    playMusic(dir.write("b.mp3", wav(500, 0.05)), true);
    EXPECT_TRUE(outputReaches(500));
}

TEST_F(AudioTest, MissingAndBrokenSoundsAreLoggedOnce) {
    int missing = 0;
    setListener([&missing](Event event, const std::string&) { missing += event == Event::Missing; });
    const std::string broken = dir.write("broken.mp3", "no sound in here");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(playEffect("absent.mp3"), kNoPlay);
        playEffect(broken);
    }
    // Hearing this later sound shows that playback has moved past the bad ones, so a repeated
    // message would be in the log by now.
    playEffect(dir.write("last.mp3", wav(200, 20)));
    ASSERT_TRUE(outputReaches(200));
    // Six attempts on two bad files lead to a single Missing event.
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(log.count("absent.mp3"), 1);
    EXPECT_EQ(log.count("broken.mp3"), 1);
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilent) {
    // The first driver does not exist; the second does, but cannot create its file in an absent
    // folder.
    for (const char* driver : {"no-such-driver", "disk"}) {
        log.clear();
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", dir.path("no/such/folder").c_str(), 1);
        const std::string sound = dir.write("sound.mp3", wav(1, 0.01));
        // The caller still gets an ordinary id, so game code needs no special case for a silent
        // machine.
        EXPECT_NE(playEffect(sound), kNoPlay);
        playMusic(sound, true);
        EXPECT_TRUE(soon([this] { return log.contains("no sound"); })) << driver;
        // Without this the next round would not open the device anew with its own driver.
        shutdown();
    }
}

TEST_F(AudioTest, InspectionGivesLengthAndPeak) {
    const SoundFacts facts = inspect(dir.write("sound.mp3", wav(-16384, 0.5))).value();
    EXPECT_NEAR(facts.seconds, 0.5, 0.001);
    // The peak is a magnitude relative to full scale: 16384 / 32768 = 0.5, whatever the sign.
    EXPECT_FLOAT_EQ(facts.peak, 0.5f);
    EXPECT_NEAR(inspect(dir.write("finer.wav", wav(100, 0.25, 44100))).value().seconds, 0.25, 0.01);
    EXPECT_FALSE(inspect(dir.write("broken.mp3", "no sound in here")));
    EXPECT_FALSE(inspect("absent.mp3"));
}

}  // namespace
}  // namespace engine::audio
