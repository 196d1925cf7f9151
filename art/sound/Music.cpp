#include <map>

#include "sound/Score.h"
#include "sound/Sounds.h"

namespace art::sound {
namespace {

/// The scores count in quavers.
constexpr int kStepsPerBar = 8;

/// What the accompaniment plays during a bar of one chord.
struct Bar {
    const char* bassLine;
    const char* arpeggio;
    /// The notes that the pad holds.
    std::vector<std::string> held;
};

/// By the degree of the chord's root. Above the bass they keep to the pentatonic scale, like the tunes.
const std::map<char, Bar> kChords = {
    {'1', {"1 - - 1 5, - - -", "1 5 1' 3' 0 5 1' 5", {"1", "3", "5"}}},
    {'2', {"2 - - 2 6, - - -", "2 6 1' 2' 0 6 1' 6", {"6,", "2", "6"}}},
    {'3', {"3 - - 3 3 - 5, -", "3 5 2' 3' 0 5 2' 5", {"5,", "3", "5"}}},
    {'4', {"4, - - 4, 1 - - -", "1 6 1' 3' 0 6 1' 6", {"6,", "1", "6"}}},
    {'5', {"5, - - 5, 2 - - -", "5, 2 5 2' 0 2 6 5", {"5,", "2", "5"}}},
    {'6', {"6, - - 6, 3 - - -", "6, 3 6 1' 0 3 6 3", {"6,", "1", "3"}}},
};

struct Piece {
    double keynote;
    double beatsPerMinute;
    /// One degree for each bar.
    std::string_view chords;
    Instrument accompanist;
    /// The first half of the tune and its answer, on different instruments.
    std::string_view verse;
    Instrument versePlayer;
    std::string_view answer;
    Instrument answerPlayer;
};

/// Bright and unhurried, in the mode of the first degree.
constexpr Piece kLobby = {
    .keynote = kF4,
    .beatsPerMinute = 100,
    .chords =
        "1645"
        "1651"
        "4136"
        "4251",
    .accompanist = marimba,
    .verse =
        "3 - 3 5 6 - 5 - | 3 - 2 3 1 - 6, - | 1 - 1 2 3 - 6 5 | 2 - - - - - 0 0 |"
        "3 - 3 5 6 - 1' - | 6 - 5 6 3 - 1 - | 2 - 5 3 2 - 6, 2 | 1 - - - - - 3 5",
    .versePlayer = guzheng,
    .answer =
        "6 - - 1' 6 - 5 6 | 5 - 3 - - - 2 3 | 5 - - 6 5 - 3 2 | 3 - 1 - 6, - 0 0 |"
        "1 - - 2 3 - 6 - | 6 - 5 3 2 - - 3 | 5 - 3 - 2 - 6, 2 | 1 - - - - - 0 0",
    .answerPlayer = flute,
};

/// Darker and sparser, in the mode of the sixth degree: it plays under the voices for a long time.
constexpr Piece kTable = {
    .keynote = kC4 * 9 / 8,
    .beatsPerMinute = 84,
    .chords =
        "6645"
        "6236"
        "4516"
        "4236",
    .accompanist = guzheng,
    .verse =
        "6 - - 1' 3' - 2' 1' | 6 - - - 0 0 3 5 | 6 - 1' - 0 6 5 3 | 5 - - - 0 0 0 0 |"
        "6 - - 1' 3' - 5' 3' | 2' - - - 0 1' 6 1' | 3' - 2' - 5 - 3 5 | 6 - - - 0 0 0 0",
    .versePlayer = marimba,
    .answer =
        "1' - - - 6 - 1' - | 2' - - - - - 3' 5' | 3' - - - 2' - 1' - | 6 - - - - - 0 0 |"
        "6 - 1' - 3' - - - | 2' - - 1' 6 - - - | 5 - - - 3 - 5 - | 6 - - - - - 0 0",
    .answerPlayer = flute,
};

Signal percussion(double step) {
    return mix({{0, drum(90, 0.25)},
                {4 * step, drum(90, 0.25), 0.6},
                {2 * step, repeat(woodBlock(740), 2, 4 * step), 0.45},
                {step, repeat(burst(5500, 5000, 0.07), 4, 2 * step), 0.14}});
}

Signal perform(const Piece& piece) {
    const double step = 30 / piece.beatsPerMinute;
    const double barSeconds = kStepsPerBar * step;
    const double seconds = piece.chords.size() * barSeconds;

    Signal upper = mix({{0, play(piece.verse, piece.versePlayer, piece.keynote, step)},
                        {seconds / 2, play(piece.answer, piece.answerPlayer, piece.keynote, step), 0.55}});
    Signal rhythm;
    for (size_t i = 0; i < piece.chords.size(); ++i) {
        const Bar& bar = kChords.at(piece.chords[i]);
        const double start = i * barSeconds;
        add(upper, {start, play(bar.arpeggio, piece.accompanist, piece.keynote / 2, step), 0.26});
        for (const std::string& note : bar.held) {
            add(upper, {start, play(note, pad, piece.keynote, barSeconds), 0.06});
        }
        add(rhythm, {start, play(bar.bassLine, bass, piece.keynote / 4, step), 0.45});
        add(rhythm, {start, percussion(step), 0.22});
    }
    return looped(mix({{0, reverberant(upper, 0.3)}, {0, rhythm}}), seconds);
}

}  // namespace

std::vector<Sound> music() {
    return {{"music/music_roombg.mp3", perform(kTable), 0.75}, {"music/homebg.mp3", perform(kLobby)}};
}

}  // namespace art::sound
