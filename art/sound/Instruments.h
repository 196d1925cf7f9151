#pragma once

#include <initializer_list>

#include "sound/Signal.h"

/// Everything here starts and ends in silence and peaks at about 1.
namespace art::sound {

/// Plays one note of `hertz` that is held for `seconds`; a struck or plucked one rings on a little longer.
using Instrument = Signal (*)(double hertz, double seconds);

/// The plucked Chinese zither.
Signal guzheng(double hertz, double seconds);
Signal marimba(double hertz, double seconds);
Signal bell(double hertz, double seconds);
Signal bass(double hertz, double seconds);
Signal flute(double hertz, double seconds);
Signal horn(double hertz, double seconds);
/// A soft, slow swell for chords.
Signal pad(double hertz, double seconds);

Signal woodBlock(double hertz);
Signal drum(double hertz, double seconds);
Signal gong(double hertz, double seconds);
/// Glass, coins and blades.
Signal clink(double hertz, double seconds);

/// A pure tone that slides through the pitches, wavering by `vibrato` (a fraction of the pitch).
Signal whistle(std::initializer_list<double> pitches, double seconds, double vibrato = 0);
/// The same, rich in overtones.
Signal buzz(std::initializer_list<double> pitches, double seconds, double vibrato = 0);

/// The two resonances of the mouth that make a vowel.
struct Vowel {
    double first, second;
};
constexpr Vowel kAh{850, 1300};
constexpr Vowel kOo{380, 850};
constexpr Vowel kEe{350, 2400};
/// A cartoon voice that sings the pitches while moving from one vowel to another.
Signal cry(std::initializer_list<double> pitches, double seconds, Vowel from, Vowel to, double vibrato = 0);

/// Noise that swells and fades while its pitch glides.
Signal whoosh(double fromHertz, double toHertz, double seconds);
/// Noise that starts at once and dies away.
Signal burst(double fromHertz, double toHertz, double seconds);

/// Evenly spread between `low` and `high`; the same sequence in every build.
double scatter(double low, double high);

}  // namespace art::sound
