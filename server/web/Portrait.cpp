/*
 * Turns an uploaded JPEG into two square ones, by decoding it to RGB, averaging the middle square
 * down to each size and encoding the results. A failure at any step yields nothing at all, so
 * callers never get a portrait with just one size.
 */
#include "server/web/Portrait.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace server {
namespace {

constexpr int kBigSide = 300;
constexpr int kSmallSide = 100;
constexpr int kMaxUploadSide = 4096;
constexpr int kChannels = 3;
constexpr int kQuality = 90;

using Codec = std::unique_ptr<void, decltype(&tjDestroy)>;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    Picture(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * kChannels) {}
    size_t at(int x, int y) const { return (static_cast<size_t>(y) * width + x) * kChannels; }
};

std::optional<Picture> decode(std::string_view jpeg) {
    const Codec codec(tjInitDecompress(), tjDestroy);
    const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.data());
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    // Reads only the header, so the sides are checked before memory is taken. At the limit of 4096
    // by 4096 the pixels need 50,331,648 bytes.
    if (tjDecompressHeader3(codec.get(), bytes, jpeg.size(), &width, &height, &subsampling, &colorSpace) !=
            0 ||
        std::min(width, height) < 1 || std::max(width, height) > kMaxUploadSide) {
        return std::nullopt;
    }
    Picture picture(width, height);
    // The pitch of 0 means rows without padding, which is the layout that Picture::at counts on.
    if (tjDecompress2(codec.get(), bytes, jpeg.size(), picture.rgb.data(), width, 0, height, TJPF_RGB,
                      TJFLAG_LIMITSCANS) != 0) {
        return std::nullopt;
    }
    return picture;
}

/// The middle square at the given size; each pixel is the mean of those it stands for.
Picture square(const Picture& source, int side) {
    const int sourceSide = std::min(source.width, source.height);
    const int left = (source.width - sourceSide) / 2;
    const int top = (source.height - sourceSide) / 2;
    // From 800 by 600 to side 300, the square is 600 wide with left 100, and each pixel averages a
    // block of 2 by 2. A source smaller than the target would give 0, so 1 is the least, and
    // source pixels repeat.
    const int span = std::max(1, sourceSide / side);

    Picture result(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            for (int channel = 0; channel < kChannels; ++channel) {
                int sum = 0;
                // Walks the block row by row: with a span of 2, i = 3 is column 1 of row 1.
                for (int i = 0; i < span * span; ++i) {
                    sum += source.rgb[channel + source.at(left + x * sourceSide / side + i % span,
                                                          top + y * sourceSide / side + i / span)];
                }
                result.rgb[channel + result.at(x, y)] = static_cast<unsigned char>(sum / (span * span));
            }
        }
    }
    return result;
}

/// Empty on failure.
std::string encode(const Picture& picture) {
    const Codec codec(tjInitCompress(), tjDestroy);
    unsigned long size = tjBufSize(picture.width, picture.height, TJSAMP_444);
    std::string jpeg(size, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(jpeg.data());
    // TJFLAG_NOREALLOC makes the library write into the string's own memory instead of replacing
    // the buffer. That needs the worst-case size from tjBufSize, for the same subsampling;
    // afterwards `size` holds the real length, to which the string is cut.
    const bool encoded = tjCompress2(codec.get(), picture.rgb.data(), picture.width, 0, picture.height,
                                     TJPF_RGB, &bytes, &size, TJSAMP_444, kQuality, TJFLAG_NOREALLOC) == 0;
    jpeg.resize(encoded ? size : 0);
    return jpeg;
}

}  // namespace

std::optional<Portrait> makePortrait(std::string_view jpeg) {
    const std::optional<Picture> picture = decode(jpeg);
    if (!picture) return std::nullopt;
    Portrait portrait{encode(square(*picture, kBigSide)), encode(square(*picture, kSmallSide))};
    if (portrait.big.empty() || portrait.small.empty()) return std::nullopt;
    return portrait;
}

}  // namespace server
