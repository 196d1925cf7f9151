/*
 * Synthesizes single notes and noises from nothing but arithmetic. Three generators do the work:
 * struck adds up dying overtones, sustained adds harmonics on a sliding pitch, and noise filters
 * random samples. The instruments choose overtones, lengths and envelopes for them, and some build
 * on others, as cry does on buzz and drum on whistle and burst. Noise takes its samples from
 * scatter, whose state is shared by the whole program, so the order of calls shapes the result.
 */
#include "sound/Instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

namespace art::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// Overtones above this are left out: they would fold back or hiss.
constexpr double kHighestHertz = 9000;
constexpr double kVibratoHertz = 5.5;

// The ratio is a multiple of the note's pitch. Strengths matter only relative to each other,
// because the sum is scaled to a peak of 1.
struct Overtone {
    double ratio, strength;
    /// Seconds in which it falls by a factor of e.
    double life;
};

/// Something struck or plucked: overtones that each die away at their own pace.
Signal struck(double hertz, double seconds, std::initializer_list<Overtone> overtones) {
    Signal signal(samplesIn(seconds));
    for (const Overtone& overtone : overtones) {
        if (hertz * overtone.ratio > kHighestHertz) continue;
        const double angle = kTurn * hertz * overtone.ratio / kSampleRate;
        const double damping = std::exp(-1 / (overtone.life * kSampleRate));
        // A decaying sine computed by recurrence, which needs two multiplications per sample
        // instead of a sine and an exponential. Starting from 0 and sin(angle), sample n becomes
        // strength * damping^n * sin((n + 1) * angle).
        const double feedback = 2 * damping * std::cos(angle);
        double previous = 0;
        double current = overtone.strength * std::sin(angle);
        for (float& sample : signal) {
            sample += current;
            const double next = feedback * current - damping * damping * previous;
            previous = current;
            current = next;
        }
    }
    // The 2 ms attack takes the click off the onset. Scaling comes last because the fade can lower
    // the peak.
    return withPeak(faded(signal, 0.002, seconds / 3), 1);
}

/// Something blown or sung: harmonics of the given strengths on a pitch that slides through `pitches`.
Signal sustained(std::span<const double> pitches, double seconds, double vibrato,
                 std::initializer_list<double> harmonics) {
    Signal signal(samplesIn(seconds));
    double phase = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // Position among the pitches, which are spread evenly over the time. With four of them,
        // halfway is 1.5: leg 1, midway between the second and third. At least one pitch is
        // needed; with a single one the min below keeps the index in range and the pitch constant.
        const double along = static_cast<double>(i) / signal.size() * (pitches.size() - 1);
        const auto leg = static_cast<size_t>(along);
        const double steady =
            std::lerp(pitches[leg], pitches[std::min(leg + 1, pitches.size() - 1)], along - leg);
        // The vibrato grows over the first 0.3 s, so a note starts true and short ones hardly
        // waver.
        const double waver = vibrato * std::min(1.0, time / 0.3) * std::sin(kTurn * kVibratoHertz * time);
        // The phase is summed step by step because the pitch moves; multiplying the current pitch
        // by the time would make the wave jump.
        phase += kTurn * steady * (1 + waver) / kSampleRate;
        int number = 0;
        for (double strength : harmonics) {
            // The number advances even when a harmonic is too high, so strengths stay matched to
            // their harmonics. The test uses the pitch without vibrato, which keeps a harmonic
            // near the limit from flickering.
            if (++number * steady < kHighestHertz) signal[i] += strength * std::sin(number * phase);
        }
    }
    return withPeak(signal, 1);
}

Signal noise(double fromHertz, double toHertz, double seconds) {
    Signal signal(samplesIn(seconds));
    for (float& sample : signal) sample = scatter(-1, 1);
    // The second pass along the same glide cuts the sides more steeply, which gives the noise a
    // clearer pitch.
    return bandPassed(bandPassed(signal, fromHertz, toHertz, 1), fromHertz, toHertz, 1);
}

}  // namespace

double scatter(double low, double high) {
    // A xorshift generator: its state must start nonzero, since zero would stay zero forever. Each
    // call advances it for all callers.
    static uint32_t state = 2463534242;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return std::lerp(low, high, state / static_cast<double>(UINT32_MAX));
}

// Upper overtones lie slightly above whole multiples, as on a stiff string, and die sooner, so the
// note mellows as it rings.
Signal guzheng(double hertz, double seconds) {
    return struck(hertz, seconds + 0.7,
                  {{1, 1, 0.6},
                   {2, 0.5, 0.4},
                   {3.003, 0.3, 0.25},
                   {4.006, 0.16, 0.16},
                   {5.01, 0.1, 0.1},
                   {6.02, 0.06, 0.07},
                   {8.04, 0.03, 0.04}});
}

Signal marimba(double hertz, double seconds) {
    return struck(hertz, seconds + 0.35, {{1, 1, 0.3}, {4, 0.22, 0.06}, {9.9, 0.05, 0.02}});
}

Signal bell(double hertz, double seconds) {
    return struck(hertz, seconds + 0.6,
                  {{1, 1, 0.35}, {2, 0.25, 0.22}, {3.01, 0.1, 0.12}, {5.4, 0.06, 0.05}});
}

Signal bass(double hertz, double seconds) {
    return struck(hertz, seconds + 0.1, {{1, 1, 0.8}, {2, 0.55, 0.45}, {3, 0.25, 0.25}, {4, 0.1, 0.12}});
}

Signal flute(double hertz, double seconds) {
    const double length = seconds + 0.06;
    const Signal tone = sustained({&hertz, 1}, length, 0.005, {1, 0.25, 0.12, 0.03});
    // The release is longer than the extra 0.06 s, so the fade begins 0.08 s before the note's
    // written end. Faint noise an octave up is the breath.
    return faded(decaying(mix({{0, tone}, {0, noise(2 * hertz, 2 * hertz, length), 0.05}}), 3), 0.05, 0.14);
}

Signal horn(double hertz, double seconds) {
    const Signal tone = sustained({&hertz, 1}, seconds + 0.04, 0.006, {1, 0.7, 0.5, 0.3, 0.17, 0.08, 0.04});
    return faded(decaying(tone, 1.2), 0.025, 0.08);
}

// The extra half second overlaps the next chord's slow attack, so chords held back to back melt
// into each other.
Signal pad(double hertz, double seconds) {
    return faded(sustained({&hertz, 1}, seconds + 0.5, 0.002, {1, 0.2, 0.07}), 0.5, 0.7);
}

Signal woodBlock(double hertz) {
    return struck(hertz, 0.14, {{1, 1, 0.028}, {1.58, 0.5, 0.016}, {2.7, 0.25, 0.008}});
}

// The pitch drops fast and then settles, like a slackening skin: 105 Hz starts at 178.5 and ends
// near 89. The noise is the stick, 0.06 s long whatever the drum's length.
Signal drum(double hertz, double seconds) {
    const Signal skin =
        decaying(whistle({1.7 * hertz, hertz, 0.9 * hertz, 0.85 * hertz}, seconds), seconds / 4);
    return withPeak(mix({{0, skin}, {0, burst(8 * hertz, 3 * hertz, 0.06), 0.3}}), 1);
}

// The overtone at 1.02 beats against the fundamental, about four times a second at 196 Hz, which
// gives the shimmer.
Signal gong(double hertz, double seconds) {
    const double life = seconds / 3;
    return struck(hertz, seconds,
                  {{1, 1, life},
                   {1.02, 0.4, life},
                   {1.52, 0.6, life},
                   {2.08, 0.55, 0.8 * life},
                   {2.74, 0.4, 0.7 * life},
                   {3.43, 0.3, 0.6 * life},
                   {4.61, 0.2, 0.5 * life},
                   {6.27, 0.12, 0.4 * life}});
}

Signal clink(double hertz, double seconds) {
    return struck(hertz, seconds, {{1, 1, seconds / 4}, {1.51, 0.5, seconds / 6}, {2.32, 0.3, seconds / 9}});
}

Signal whistle(std::initializer_list<double> pitches, double seconds, double vibrato) {
    return faded(sustained(pitches, seconds, vibrato, {1, 0.06}), 0.005, seconds / 4);
}

Signal buzz(std::initializer_list<double> pitches, double seconds, double vibrato) {
    const Signal tone = sustained(pitches, seconds, vibrato,
                                  {1, 0.6, 0.45, 0.35, 0.28, 0.22, 0.18, 0.14, 0.11, 0.08, 0.06, 0.04});
    return faded(tone, 0.015, seconds / 3);
}

// Two filters, one for each resonance, glide from the first vowel to the second over the same
// buzz. They need its many overtones to have something to pick out.
Signal cry(std::initializer_list<double> pitches, double seconds, Vowel from, Vowel to, double vibrato) {
    const Signal throat = buzz(pitches, seconds, vibrato);
    return withPeak(mix({{0, bandPassed(throat, from.first, to.first, 4)},
                         {0, bandPassed(throat, from.second, to.second, 6), 0.8}}),
                    1);
}

Signal whoosh(double fromHertz, double toHertz, double seconds) {
    return withPeak(faded(noise(fromHertz, toHertz, seconds), seconds / 2, seconds / 2), 1);
}

Signal burst(double fromHertz, double toHertz, double seconds) {
    return withPeak(faded(decaying(noise(fromHertz, toHertz, seconds), seconds / 4), 0.001, seconds / 3), 1);
}

}  // namespace art::sound
