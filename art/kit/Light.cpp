/*
 * Makes light effects from radial gradients and stars, and scatters pieces by computed chance.
 * Placement comes from noise, which keeps no state, so the same arguments give the same picture in
 * every run.
 */
#include <algorithm>
#include <cmath>

#include "kit/Props.h"

namespace art {

Picture rays(double size, Color color, int count) {
    const double middle = size / 2;
    // A beam fills half of its pitch: with 12 beams it is 15 degrees wide, the first from -7.5 to
    // 7.5.
    const double pitch = 360.0 / count;
    Path beams;
    for (int i = 0; i < count; ++i)
        beams.add(sector(middle, middle, middle, (i - 0.25) * pitch, (i + 0.25) * pitch));
    return Picture(size, size).fill(beams, radial({color, color.alpha(color.a * 0.5), color.alpha(0)}));
}

Picture glow(double size, Color color) {
    return Picture(size, size)
        .fill(radial({color, color.alpha(color.a * 0.62), color.alpha(color.a * 0.2), color.alpha(0)}));
}

Picture sparkle(double size, Color color) {
    return Picture(size, size)
        .put(glow(size * 0.7, color.alpha(color.a * 0.7)))
        .fill(star(size / 2, size / 2, size / 2, size * 0.09, 4), color.lighter(0.4));
}

Picture sparkles(double width, double height, int count, int seed, Color color) {
    // For 200 by 80 the largest sparkle is 20.
    const double largest = std::clamp(std::min(width, height) / 4, 8.0, 34.0);
    Picture result(width, height);
    for (int i = 0; i < count; ++i) {
        // Each sparkle uses three consecutive indices, for size, x and y, so no draw is used
        // twice. The centre keeps half a size from the borders.
        const double size = largest * (0.4 + 0.6 * noise(3 * i, seed));
        result = result.put(sparkle(size, color), size / 2 + (width - size) * noise(3 * i + 1, seed),
                            size / 2 + (height - size) * noise(3 * i + 2, seed));
    }
    return result;
}

Picture burst(double size, Tone tone, int points) {
    const Path spikes = star(size / 2, size / 2, size / 2 - 1.5, size * 0.36, points);
    return Picture(size, size)
        .fill(spikes, radial({tone.light.lighter(0.4), tone.light, tone.dark}))
        .stroke(spikes, tone.light.lighter(0.6), 1.5);
}

Picture scatter(double size, const Picture& piece, int count, double progress) {
    const double reach = (size - std::max(piece.width(), piece.height())) / 2;
    // The root makes pieces fly fast at first and then slow down: a quarter of the way through,
    // they are at 0.575 of their reach.
    const double flown = 0.15 + 0.85 * std::sqrt(std::max(progress, 0.0));
    Picture result(size, size);
    for (int i = 0; i < count; ++i) {
        // Each piece stays within 0.7 of its own slot, so the circle fills evenly but not
        // regularly.
        const double angle = (i + noise(i, 1) * 0.7) * 360 / count;
        const Picture turned =
            piece.scaled(0.6 + 0.4 * noise(i, 2)).rotated((noise(i, 3) - 0.5) * 240 * progress);
        result =
            result.put(turned, polar({size / 2, size / 2}, reach * flown * (0.6 + 0.4 * noise(i, 4)), angle));
    }
    // Fades slowly at first, down to 0.15 opacity at progress 1.
    return result.faded(1 - 0.85 * progress * progress);
}

double noise(int index, int seed) {
    // Adding 1 keeps index 0 with seed 0 from giving zero bits, which the steps below would leave
    // at zero. Unsigned products wrap by definition.
    uint32_t bits =
        static_cast<uint32_t>(index + 1) * 0x9e3779b1U + static_cast<uint32_t>(seed) * 0x85ebca6bU;
    bits = (bits ^ bits >> 16) * 0x7feb352dU;
    bits = (bits ^ bits >> 15) * 0x846ca68bU;
    // Dividing by 2^32 gives a value from 0 up to, but not including, 1.
    return (bits ^ bits >> 16) / 4294967296.0;
}

}  // namespace art
