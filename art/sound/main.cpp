/*
 * Writes the game's sounds below the folder given on the command line. saveAll() takes voices,
 * effects and music in turn, and save() brings each to its level and writes it as WAV. The first
 * failure ends the run with exit code 1, leaving the files already written.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "sound/Sounds.h"

namespace art::sound {
namespace {

constexpr double kVoiceLevel = 0.19;
constexpr double kEffectLevel = 0.16;
constexpr double kMusicLevel = 0.12;

/// WAV whatever the file is called: the engine goes by content, and unlike MP3 it loops without a gap.
std::string wavBytes(const Signal& signal) {
    constexpr int kSampleBytes = 2;
    std::string bytes;
    const auto put = [&](int size, int64_t number) {
        // Lowest byte first, as WAV wants: 22050 in four bytes is 22 56 00 00 in hexadecimal.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
    };
    const int64_t dataBytes = std::ssize(signal) * kSampleBytes;
    bytes += "RIFF";
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format and 8 of data header, then
    // the samples.
    put(4, 36 + dataBytes);
    bytes += "WAVEfmt ";
    put(4, 16);  // size of the format
    put(2, 1);   // PCM
    put(2, 1);   // channels
    put(4, kSampleRate);
    put(4, kSampleRate * kSampleBytes);
    put(2, kSampleBytes);
    put(2, 8 * kSampleBytes);
    bytes += "data";
    put(4, dataBytes);
    // Samples must lie within -1 to 1, since put() keeps the low 16 bits and a larger value would
    // wrap round.
    for (float sample : signal) put(kSampleBytes, std::lround(sample * INT16_MAX));
    return bytes;
}

bool save(const std::filesystem::path& folder, const Sound& sound, double level) {
    const std::filesystem::path path = folder / sound.file;
    if (!sound.signal.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        std::ofstream file(path, std::ios::binary);
        // The flush brings a failed write to light here, while the stream can still be tested.
        if (file << wavBytes(withLoudness(sound.signal, level * sound.loudness)) << std::flush) return true;
    }
    std::cerr << "cannot make " << path << '\n';
    return false;
}

bool saveAll(const std::filesystem::path& folder) {
    const auto saveShort = [&](std::vector<Sound> sounds, double level) {
        for (Sound& sound : sounds) {
            // Trimming comes first, so that the fades fall on the sound itself and not on silence.
            sound.signal = faded(trimmed(sound.signal), 0.001, 0.01);
            if (!save(folder, sound, level)) return false;
        }
        return true;
    };
    if (!saveShort(voices(), kVoiceLevel)) return false;
    for (auto effects : {tableEffects, propEffects, faceEffects}) {
        if (!saveShort(effects(), kEffectLevel)) return false;
    }
    // Loops are neither trimmed nor faded, which would break the join between end and beginning.
    for (const Sound& loop : music()) {
        if (!save(folder, loop, kMusicLevel)) return false;
    }
    return true;
}

}  // namespace
}  // namespace art::sound

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: jinhua-sound-maker ASSETS_FOLDER\n";
        return 2;
    }
    return art::sound::saveAll(argv[1]) ? 0 : 1;
}
