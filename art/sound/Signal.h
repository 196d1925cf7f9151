#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace art::sound {

constexpr int kSampleRate = 22050;

/// Mono samples; full scale is -1 to 1.
using Signal = std::vector<float>;

size_t samplesIn(double seconds);

/// A signal placed in a mix.
struct Cue {
    double start;
    Signal signal;
    double gain = 1;
};

/// Adds `cue` to `track`, which grows to hold it.
void add(Signal& track, const Cue& cue);
Signal mix(std::initializer_list<Cue> cues);
/// `count` copies of `signal`, `interval` seconds apart, each `falloff` times as strong as the one before.
Signal repeat(const Signal& signal, int count, double interval, double falloff = 1);

/// Fades in over `attack` seconds and out over the last `release` seconds.
Signal faded(Signal signal, double attack, double release);
/// Dies away, by a factor of e every `seconds`.
Signal decaying(Signal signal, double seconds);
/// Pulses `hertz` times a second.
Signal fluttering(Signal signal, double hertz, double depth = 1);
/// Keeps the band around a pitch that glides from `fromHertz` to `toHertz`; a higher `sharpness` narrows it.
Signal bandPassed(Signal signal, double fromHertz, double toHertz, double sharpness);
/// Adds the echoes of a small hall, `amount` times as strong as the signal.
Signal reverberant(const Signal& signal, double amount);
/// Folds what rings on after `seconds` back onto the start, so that the end runs into the beginning.
Signal looped(const Signal& signal, double seconds);

/// Without the silence at both ends.
Signal trimmed(const Signal& signal);
Signal withPeak(Signal signal, double peak);
/// Scales the loudest tenth of a second to the root mean square `level`, or as near as the headroom allows.
Signal withLoudness(Signal signal, double level);

}  // namespace art::sound
