/*
 * Turns numbered notation into sound in two passes: notesOf reads the score into notes timed in
 * whole steps, then play renders each one and adds it to a track. Notes may ring over their
 * successors.
 */
#include "sound/Score.h"

#include <cmath>

namespace art::sound {
namespace {

struct Note {
    int start;
    int steps;
    int semitones;
};

std::vector<Note> notesOf(std::string_view score) {
    constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};
    constexpr int kOctave = 12;
    std::vector<Note> notes;
    int now = 0;
    for (char sign : score) {
        // The marks after a degree change the note last pushed, so a score can't open with one.
        // "5, 1 -" gives -5 semitones for one step, then 0 for two.
        if (sign >= '1' && sign <= '7') notes.push_back({now, 1, kMajorScale[sign - '1']});
        if (sign == '\'') notes.back().semitones += kOctave;
        if (sign == ',') notes.back().semitones -= kOctave;
        if (sign == '-') ++notes.back().steps;
        if (sign == '-' || (sign >= '0' && sign <= '7')) ++now;
    }
    return notes;
}

}  // namespace

Signal play(std::string_view score, Instrument instrument, double keynote, double step) {
    Signal track;
    for (const Note& note : notesOf(score)) {
        // Leaning on the beats, and never twice alike, keeps it from sounding like a machine.
        const double touch = (note.start % 2 == 0 ? 1 : 0.82) * scatter(0.9, 1);
        const double hertz = keynote * std::exp2(note.semitones / 12.0);
        add(track, {note.start * step, instrument(hertz, note.steps * step), touch});
    }
    return track;
}

}  // namespace art::sound
