#pragma once

#include <string_view>

#include "sound/Instruments.h"

namespace art::sound {

/// Keynotes, in hertz.
constexpr double kC4 = 261.63;
constexpr double kC5 = 2 * kC4;
constexpr double kC6 = 4 * kC4;
constexpr double kF4 = 349.23;

/// Plays Chinese numbered notation, one step every `step` seconds.
///
/// 1 to 7 are the degrees of the major scale on `keynote`; each ' after one raises it by an octave and each ,
/// lowers it. 0 rests for a step and - holds the note for one more. Spaces and bar lines are for the reader.
Signal play(std::string_view score, Instrument instrument, double keynote, double step);

}  // namespace art::sound
