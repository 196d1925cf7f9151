/*
 * Checks the sound files that the game plays: effects and background loops must load, differ from
 * each other, keep within limits of loudness and length, and start, end or repeat without a click.
 * The click tests work on the raw samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "toolkit/BaseInit.h"

namespace {

const std::set<std::string> kLoops = {"music/homebg.mp3", "music/music_roombg.mp3"};

// Reads the file as WAV, whatever its extension says: 44 bytes of header, then 16-bit samples. A
// file of 1044 bytes gives 500 samples, and one that is missing or has only a header gives none.
std::vector<int16_t> samplesOf(const std::string& name) {
    constexpr size_t kWavHeaderBytes = 44;
    const std::string bytes = engine::files::read(name).value_or("");
    if (bytes.size() <= kWavHeaderBytes) return {};
    std::vector<int16_t> samples((bytes.size() - kWavHeaderBytes) / 2);
    std::memcpy(samples.data(), bytes.data() + kWavHeaderBytes, samples.size() * 2);
    return samples;
}

TEST(Sounds, EachLoadsAndIsAudibleUnclippedAndUnlikeTheOthers) {
    std::set<std::string> names = kLoops;
    for (const std::string& name : jinhua::soundEffectFiles()) names.insert(name);

    std::map<std::string, std::string> namesByContent;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto facts = engine::audio::inspect(name);
        ASSERT_TRUE(facts);
        EXPECT_GT(facts->peak, 0.1);
        EXPECT_LT(facts->peak, 0.9);
        EXPECT_GT(facts->seconds, kLoops.contains(name) ? 20 : 0.05);
        EXPECT_LT(facts->seconds, kLoops.contains(name) ? 120 : 4);
        // `emplace` returns the earlier entry when the content is already known, so a copy fails
        // with the name of its twin.
        EXPECT_EQ(namesByContent.emplace(*engine::files::read(name), name).first->second, name);
    }
}

TEST(Sounds, EffectsStartAndEndWithoutAClick) {
    for (const std::string& name : jinhua::soundEffectFiles()) {
        const std::vector<int16_t> samples = samplesOf(name);
        ASSERT_FALSE(samples.empty()) << name;
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 20) << name;
    }
}

TEST(Sounds, TheLoopsJoinWithoutAClickOrAGap) {
    constexpr int kEdge = 1000;
    for (const std::string& name : kLoops) {
        SCOPED_TRACE(name);
        const std::vector<int16_t> samples = samplesOf(name);
        // The loop below also reads the sample before the last 1000, so there must be at least
        // 1001.
        ASSERT_GT(std::ssize(samples), kEdge);
        const auto end = samples.end();
        int loudest = 0;
        int steepest = 0;
        for (auto sample = end - kEdge; sample != end; ++sample) {
            loudest = std::max(loudest, std::abs(*sample));
            steepest = std::max(steepest, std::abs(sample[0] - sample[-1]));
        }
        EXPECT_GT(loudest, 200);
        // The step from the last sample back to the first may be no larger than the steepest one
        // near the end, so the seam sounds like the music around it.
        EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
    }
}

}  // namespace
