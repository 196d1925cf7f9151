/*
 * Holds the operations on sampled signals that the instruments, scores and effects are built from.
 * Envelopes such as faded and decaying go through shaped, which multiplies each sample by a gain
 * that depends on time; add lays cues over a track, and mix and repeat rest on it. The rest
 * filter, echo, loop, trim or scale a finished signal. Functions return a new signal, except add,
 * which changes its track.
 */
#include "sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace art::sound {
namespace {

constexpr double kPi = std::numbers::pi;
/// Leaves room for the music and a second effect in the mixer.
constexpr double kHighestPeak = 0.7;

double peakOf(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Multiplies each sample by `gain(its time in seconds)`.
template <class Gain>
Signal shaped(Signal signal, Gain gain) {
    for (size_t i = 0; i < signal.size(); ++i) signal[i] *= gain(static_cast<double>(i) / kSampleRate);
    return signal;
}

/// An echo that feeds back on itself, duller each time.
Signal combFiltered(Signal signal, size_t delay) {
    float dulled = 0;
    // The sample read back already holds earlier echoes, so each pass feeds the next at 0.78 of
    // its level. The running average removes treble every time round.
    for (size_t i = delay; i < signal.size(); ++i) {
        dulled += 0.6f * (signal[i - delay] - dulled);
        signal[i] += 0.78f * dulled;
    }
    return signal;
}

/// Smears echoes without colouring them.
Signal allPassed(const Signal& signal, size_t delay) {
    Signal out(signal.size());
    for (size_t i = 0; i < signal.size(); ++i) {
        out[i] = -0.6f * signal[i] + (i < delay ? 0 : signal[i - delay] + 0.6f * out[i - delay]);
    }
    return out;
}

}  // namespace

size_t samplesIn(double seconds) {
    return std::lround(seconds * kSampleRate);
}

void add(Signal& track, const Cue& cue) {
    const size_t start = samplesIn(cue.start);
    // The track grows with silence when a cue reaches past its end and never shrinks, so cues can
    // come in any order.
    track.resize(std::max(track.size(), start + cue.signal.size()));
    for (size_t i = 0; i < cue.signal.size(); ++i) track[start + i] += cue.gain * cue.signal[i];
}

Signal mix(std::initializer_list<Cue> cues) {
    Signal track;
    for (const Cue& cue : cues) add(track, cue);
    return track;
}

Signal repeat(const Signal& signal, int count, double interval, double falloff) {
    Signal track;
    for (int i = 0; i < count; ++i) add(track, {i * interval, signal, std::pow(falloff, i)});
    return track;
}

Signal faded(Signal signal, double attack, double release) {
    const double length = static_cast<double>(signal.size()) / kSampleRate;
    return shaped(std::move(signal), [=](double time) {
        // The lower of the two ramps wins, so in a signal shorter than attack plus release they
        // meet below 1 without a jump. The next line rounds off their corners.
        const double rise = std::min({1.0, time / attack, (length - time) / release});
        return rise * rise * (3 - 2 * rise);
    });
}

Signal decaying(Signal signal, double seconds) {
    return shaped(std::move(signal), [=](double time) { return std::exp(-time / seconds); });
}

Signal fluttering(Signal signal, double hertz, double depth) {
    // The gain starts at its lowest, 1 - depth, and reaches 1 half a cycle later.
    return shaped(std::move(signal),
                  [=](double time) { return 1 - depth * (1 + std::cos(2 * kPi * hertz * time)) / 2; });
}

Signal bandPassed(Signal signal, double fromHertz, double toHertz, double sharpness) {
    // A state-variable filter with trapezoidal integrators, which stays stable while its pitch moves.
    double band = 0;
    double low = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const double hertz =
            fromHertz * std::pow(toHertz / fromHertz, static_cast<double>(i) / signal.size());
        const double step = std::tan(kPi * hertz / kSampleRate);
        const double out = (band + step * (signal[i] - low)) / (1 + step * (step + 1 / sharpness));
        band = 2 * out - band;
        low += 2 * step * out;
        // Dividing by the sharpness keeps the level at the centre pitch the same however narrow
        // the band is.
        signal[i] = out / sharpness;
    }
    return signal;
}

Signal reverberant(const Signal& signal, double amount) {
    Signal padded = signal;
    // The filters keep a signal's length, so the silence added here is the room in which the
    // echoes die away.
    padded.resize(signal.size() + samplesIn(1.2));
    Signal echoes;
    // The four delays share no common factor, which keeps their echoes from piling up on the same
    // samples.
    for (size_t delay : {659, 743, 827, 947}) add(echoes, {0, combFiltered(padded, delay), 0.25});
    return mix({{0, signal}, {0.02, allPassed(allPassed(echoes, 113), 277), amount}});
}

Signal looped(const Signal& signal, double seconds) {
    Signal loop(samplesIn(seconds));
    // What rings on past the end is added to the beginning, so the tail carries over the seam when
    // the loop repeats.
    for (size_t i = 0; i < signal.size(); ++i) loop[i % loop.size()] += signal[i];
    return loop;
}

Signal trimmed(const Signal& signal) {
    // The floor is relative to the peak. The comparison is strict, so a silent signal has nothing
    // audible and comes back empty.
    const auto audible = [floor = peakOf(signal) / 300](float sample) { return std::abs(sample) > floor; };
    const auto first = std::find_if(signal.begin(), signal.end(), audible);
    if (first == signal.end()) return {};
    return {first, std::find_if(signal.rbegin(), signal.rend(), audible).base()};
}

Signal withPeak(Signal signal, double peak) {
    // The signal needs at least one nonzero sample, because its peak is the divisor.
    const double gain = peak / peakOf(signal);
    return shaped(std::move(signal), [=](double) { return gain; });
}

Signal withLoudness(Signal signal, double level) {
    const size_t window = samplesIn(0.1);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        // Running sum of squares over the last 0.1 s: each step adds the new sample and drops the
        // one that leaves the window.
        energy += signal[i] * signal[i] - (i < window ? 0 : signal[i - window] * signal[i - window]);
        most = std::max(most, energy);
    }
    // The peak at which the loudest window would have an RMS of `level`. With a peak of 1, an RMS
    // of 0.5 and a level of 0.3 it is 0.6; a level of 0.4 would give 0.8 and is capped at 0.7. A
    // sound shorter than the window is still averaged over all of it, so it counts as quieter.
    const double peak = peakOf(signal) * level / std::sqrt(most / window);
    return withPeak(std::move(signal), std::min(peak, kHighestPeak));
}

}  // namespace art::sound
