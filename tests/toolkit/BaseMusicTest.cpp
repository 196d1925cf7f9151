/*
 * Drives the sound and music wrapper with the output switched off, and compares the events a
 * listener receives with those expected. An effect must be loaded into a slot before it can play,
 * while music is started by name. The wrapper is a single shared object, so the fixture frees and
 * initialises it again after every test. The last test runs the whole startup loading and also
 * fills the shared table reader.
 */
#include "toolkit/BaseMusic.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "support/basics/LogCapture.h"
#include "support/basics/TempDir.h"
#include "toolkit/BaseInit.h"
#include "toolkit/CSVFileReader.h"

using namespace engine;

namespace jinhua {
namespace {

using enum audio::Event;
using Heard = std::vector<std::pair<audio::Event, std::string>>;

class BaseMusicTest : public testing::Test {
protected:
    BaseMusicTest() {
        // Empty files are enough, since nothing is really played.
        for (const char* name : {"a", "b"}) dir.write(name, "");
        files::setAssetsDir(dir.path());
        audio::setOutputEnabled(false);
        audio::setListener(
            [this](audio::Event event, const std::string& name) { events.emplace_back(event, name); });
    }
    ~BaseMusicTest() override {
        music.BaseMusicFree();
        music.BaseMusicInit();
        // The listener holds a pointer to this fixture, so it has to be removed before the fixture
        // is gone.
        audio::setListener({});
        files::setAssetsDir("");
    }
    // Handing over the events also empties the list, so each check sees only what happened since
    // the one before.
    Heard heard() { return std::exchange(events, {}); }

    support::TempDir dir;
    support::LogCapture log;
    BaseMusic& music = *BaseMusic::Instance();
    Heard events;
};

TEST_F(BaseMusicTest, AnEffectRestartsWhileTheSwitchIsOn) {
    music.SoundLoad("a");
    music.SoundControl("a");
    music.SoundControl("a");
    EXPECT_EQ(heard(), (Heard{{EffectPlayed, "a"}, {EffectStopped, "a"}, {EffectPlayed, "a"}}));

    // The file b exists but was never loaded, so playing it ends in a warning.
    music.SoundControl("b");
    EXPECT_TRUE(log.contains("Warning: BaseMusic::SoundPlay fail!! "));
    music.soundOn = false;
    music.SoundControl("a");
    EXPECT_EQ(heard(), Heard{});
}

TEST_F(BaseMusicTest, ThereAre128SlotsAndANameTakesOne) {
    for (int i = 0; i < 128; ++i) music.SoundLoad(std::to_string(i));
    // Loading 127 again reuses its slot. With all 128 taken, the next new name fails until one is
    // freed.
    music.SoundLoad("127");
    EXPECT_FALSE(log.contains("SoundLoad fail"));
    music.SoundLoad("a");
    EXPECT_TRUE(log.contains("Warning: BaseMusic::SoundLoad fail!! "));

    music.SoundFree("5");
    music.SoundLoad("b");
    // Loading may have left events behind, and the check is about playing alone.
    events.clear();
    music.SoundPlay("a");
    music.SoundPlay("b");
    EXPECT_EQ(heard(), (Heard{{EffectPlayed, "b"}}));
}

TEST_F(BaseMusicTest, TheMusicSwitchStopsAndBringsBackTheLastTrack) {
    music.MusicControl("a", false);
    music.musicOn = false;
    // A track asked for while the switch is off is not remembered: the call without a name later
    // brings back a, not b.
    music.MusicControl("b", true);
    music.MusicResume();
    EXPECT_EQ(heard(), (Heard{{MusicPlayed, "a"}, {MusicStopped, "a"}}));

    music.musicOn = true;
    music.MusicControl();
    EXPECT_EQ(heard(), (Heard{{MusicLooped, "a"}}));
}

TEST_F(BaseMusicTest, VolumesStepByATenthWithinTheirRange) {
    // 0.95 + 0.1 stops at 1, and 0.05 - 0.1 stops at 0.
    music.MusicSetVolume(0.95f);
    music.MusicAddVolume();
    music.SoundSetVolume(0.05f);
    music.SoundSubVolume();
    EXPECT_EQ(std::pair(audio::musicVolume(), audio::effectsVolume()), std::pair(1.0f, 0.0f));

    music.MusicSubVolume();
    music.SoundAddVolume();
    // Values outside 0 to 1 are ignored, not clamped; otherwise the volumes would end at 1 and 0
    // instead of 0.9 and 0.1.
    music.MusicSetVolume(1.5f);
    music.SoundSetVolume(-1);
    EXPECT_FLOAT_EQ(audio::musicVolume(), 0.9f);
    EXPECT_FLOAT_EQ(audio::effectsVolume(), 0.1f);
}

TEST_F(BaseMusicTest, BaseInitLoadsEveryEffectAndTheSpinTable) {
    dir.write("refer_sgj_zj.csv", "1\n2\n");
    BaseInit();
    std::set<std::string> asked;  // none of the files is there, so each one is reported
    // A set counts each name once, however often it is reported.
    for (const auto& event : heard()) asked.insert(event.second);
    EXPECT_EQ(asked.size(), 85u);
    for (const char* name :
         {"music/f_chat_7.mp3", "music/face_15.mp3", "music/w_suo0.wav", "sound_button_click.mp3"}) {
        EXPECT_TRUE(asked.contains(name)) << name;
    }
    EXPECT_EQ(CSVFileReader::Instance()->GetTableRow(CSVTable{8}), 2);
    // The reader is shared across tests, so its tables are released here.
    CSVFileReader::Instance()->FreeAll();
}

}  // namespace
}  // namespace jinhua
