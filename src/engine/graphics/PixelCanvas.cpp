#include <SDL.h>
#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

struct ImageUnref {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
/// Owns one reference to a pixman image.
using ImageRef = std::unique_ptr<pixman_image_t, ImageUnref>;

/// A picture's pixels, premultiplied once when it was made, as pixman blends them.
struct PixelPicture final : Picture {
    std::vector<uint32_t> pixels;  // empty when pixman allocated them
    ImageRef image;
    // Every pixel is white, at some alpha, as a text's are: a tint then colours it as a mask of that colour.
    bool white = false;
    // A white picture's alpha alone, made when it is first laid as a mask: laid through one byte a pixel,
    // a plain colour takes a fast path that four bytes a pixel do not.
    ImageRef alpha;
    // The pixels times the last tint that coloured them.
    ImageRef tinted;
    Color tint;
};

PixelPicture& pixelsOf(Picture* picture) {
    return *static_cast<PixelPicture*>(picture);
}

/// Makes each channel its share of the alpha, rounded; tells whether every visible pixel is white.
bool premultiply(std::vector<uint32_t>& pixels) {
    const auto share = [](uint32_t channel, uint32_t alpha) {
        const uint32_t product = channel * alpha + 128;
        return (product + (product >> 8)) >> 8;
    };
    bool white = true;
    for (uint32_t& pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        if (alpha == 0) {
            pixel = 0;
            continue;
        }
        if ((pixel & 0xff'ffff) != 0xff'ffff) white = false;
        if (alpha == 255) continue;
        pixel = (alpha << 24) | (share((pixel >> 16) & 255, alpha) << 16) |
                (share((pixel >> 8) & 255, alpha) << 8) | share(pixel & 255, alpha);
    }
    return white;
}

pixman_color_t premultiplied(Color color) {
    const auto channel = [&color](uint8_t value) {
        return static_cast<uint16_t>((value * color.a + 127) / 255 * 257);
    };
    return {channel(color.r), channel(color.g), channel(color.b), static_cast<uint16_t>(color.a * 257)};
}

ImageRef solid(Color color) {
    const pixman_color_t fill = premultiplied(color);
    return ImageRef(pixman_image_create_solid_fill(&fill));
}

/// Another image over the same pixels, or a part of them, to be sampled with a transform of its own.
ImageRef viewOf(pixman_image_t* image, const PixelBox& part) {
    const int stride = pixman_image_get_stride(image);
    const pixman_format_code_t format = pixman_image_get_format(image);
    auto* const bytes = reinterpret_cast<uint8_t*>(pixman_image_get_data(image)) + part.y * stride +
                        part.x * (PIXMAN_FORMAT_BPP(format) / 8);
    return ImageRef(pixman_image_create_bits(format, part.width, part.height,
                                             reinterpret_cast<uint32_t*>(bytes), stride));
}

/// Samples the image between its pixels, as a picture drawn at another size or turned must be; past its edges
/// it goes on as its edges are, so that a part of a picture takes nothing from beside it.
void sampleSmoothly(pixman_image_t* image, const pixman_f_transform& toSource) {
    pixman_transform_t transform;
    pixman_transform_from_pixman_f_transform(&transform, &toSource);
    pixman_image_set_transform(image, &transform);
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
}

pixman_op_t operatorOf(Mix mix) {
    switch (mix) {
        case Mix::Replace: return PIXMAN_OP_SRC;
        case Mix::Over: return PIXMAN_OP_OVER;
        case Mix::Add: return PIXMAN_OP_ADD;
    }
    return PIXMAN_OP_OVER;
}

bool coloured(Color tint) {
    return tint.r != 255 || tint.g != 255 || tint.b != 255;
}

/// The map from output pixels to the picture's, of one triangle; nothing for one without area.
std::optional<pixman_f_transform> textureMap(const Vertex* corners) {
    const Vec2 p1 = corners[1].position - corners[0].position;
    const Vec2 p2 = corners[2].position - corners[0].position;
    const Vec2 t1 = corners[1].texel - corners[0].texel;
    const Vec2 t2 = corners[2].texel - corners[0].texel;
    const double det = static_cast<double>(p1.x) * p2.y - static_cast<double>(p2.x) * p1.y;
    if (std::abs(det) < 1e-9) return std::nullopt;
    // The inverse of the positions' matrix, then the texels' matrix times it.
    const double i00 = p2.y / det, i01 = -p2.x / det, i10 = -p1.y / det, i11 = p1.x / det;
    pixman_f_transform map{};
    map.m[0][0] = t1.x * i00 + t2.x * i10;
    map.m[0][1] = t1.x * i01 + t2.x * i11;
    map.m[1][0] = t1.y * i00 + t2.y * i10;
    map.m[1][1] = t1.y * i01 + t2.y * i11;
    map.m[0][2] =
        corners[0].texel.x - map.m[0][0] * corners[0].position.x - map.m[0][1] * corners[0].position.y;
    map.m[1][2] =
        corners[0].texel.y - map.m[1][0] * corners[0].position.x - map.m[1][1] * corners[0].position.y;
    map.m[2][2] = 1;
    return map;
}

/// Whether two maps send every pixel of the box to the same place in the picture, but for less than the
/// bilinear filter can tell apart (its weights are in 128ths of a pixel). Maps of one picture laid over
/// neighbouring triangles differ by the rounding of their corners, which their offsets magnify far from the
/// origin; across the box itself that is a tiny fraction of a pixel.
bool sameMap(const pixman_f_transform& one, const pixman_f_transform& other, const PixelBox& box) {
    constexpr double kUnseen = 1.0 / 512;
    for (const int x : {box.x, box.right()}) {
        for (const int y : {box.y, box.bottom()}) {
            for (int row = 0; row < 2; ++row) {
                const double apart = (one.m[row][0] - other.m[row][0]) * x +
                                     (one.m[row][1] - other.m[row][1]) * y + one.m[row][2] - other.m[row][2];
                if (std::abs(apart) > kUnseen) return false;
            }
        }
    }
    return true;
}

/// Where the picture lies in the output when the map only moves it by whole pixels, unscaled and unturned,
/// and the triangles take nothing from beyond its edges; nothing otherwise.
std::optional<PixelBox> unscaledFootprint(const pixman_f_transform& map, std::span<const Vertex> corners,
                                          const Picture& picture, const PixelBox& box) {
    pixman_f_transform moved{};
    moved.m[0][0] = moved.m[1][1] = moved.m[2][2] = 1;
    moved.m[0][2] = std::round(map.m[0][2]);
    moved.m[1][2] = std::round(map.m[1][2]);
    if (!sameMap(map, moved, box)) return std::nullopt;
    const auto inside = [&picture](const Vertex& corner) {
        return corner.texel.x >= 0 && corner.texel.y >= 0 &&
               corner.texel.x <= static_cast<float>(picture.width) &&
               corner.texel.y <= static_cast<float>(picture.height);
    };
    if (!std::ranges::all_of(corners, inside)) return std::nullopt;
    return PixelBox{static_cast<int>(-moved.m[0][2]), static_cast<int>(-moved.m[1][2]), picture.width,
                    picture.height};
}

/// The part of the picture that the two triangles of a fan cover, when together they are the whole of an
/// upright rectangle of its pixels, as a picture drawn turned is; nothing otherwise.
std::optional<PixelBox> rectangleOfTexels(std::span<const Vertex> corners, const Picture& picture) {
    if (corners.size() != 6) return std::nullopt;
    const auto same = [](const Vertex& one, const Vertex& other) {
        return one.position == other.position && one.texel == other.texel;
    };
    // Two triangles about one diagonal: the first, second and third corners, then the first, third and a
    // fourth.
    if (!same(corners[3], corners[0]) || !same(corners[4], corners[2])) return std::nullopt;
    const Vec2 first = corners[0].texel;
    const Vec2 second = corners[1].texel;
    const Vec2 third = corners[2].texel;
    const Vec2 fourth = corners[5].texel;
    const bool acrossFirst = second == Vec2(third.x, first.y) && fourth == Vec2(first.x, third.y);
    const bool downFirst = second == Vec2(first.x, third.y) && fourth == Vec2(third.x, first.y);
    if (!acrossFirst && !downFirst) return std::nullopt;
    const auto whole = [](float value) { return std::nearbyint(value) == value; };
    if (!whole(first.x) || !whole(first.y) || !whole(third.x) || !whole(third.y)) return std::nullopt;
    const int left = static_cast<int>(std::min(first.x, third.x));
    const int top = static_cast<int>(std::min(first.y, third.y));
    const PixelBox part{left, top, static_cast<int>(std::max(first.x, third.x)) - left,
                        static_cast<int>(std::max(first.y, third.y)) - top};
    if (part.empty() || part.x < 0 || part.y < 0 || part.right() > picture.width ||
        part.bottom() > picture.height)
        return std::nullopt;
    return part;
}

/// A corner of a triangle for the rasteriser, on a grid of 256ths of a pixel: far finer than its samples,
/// 15 rows and 17 columns of them to a pixel, yet coarse enough that corners on one edge, which rounding
/// leaves a few 65536ths apart, come to lie on one line, as a sweeping wipe needs them to.
pixman_point_fixed_t fixedPoint(Vec2 point) {
    // Within what its fixed point holds.
    const auto onGrid = [](float value) {
        const double within = std::clamp(static_cast<double>(value), -32000.0, 32000.0);
        return static_cast<pixman_fixed_t>(std::lround(within * 256) * 256);
    };
    return {onGrid(point.x), onGrid(point.y)};
}

bool same(const pixman_point_fixed_t& one, const pixman_point_fixed_t& other) {
    return one.x == other.x && one.y == other.y;
}

bool same(const pixman_triangle_t& one, const pixman_triangle_t& other) {
    return same(one.p1, other.p1) && same(one.p2, other.p2) && same(one.p3, other.p3);
}

/// Whether `later` is `earlier` swept on: the same first two corners, and the third moved on further along
/// the line from the second through the third, so that `earlier` lies wholly inside `later`. Exact, in the
/// rasteriser's own fixed point, so that the two parts cover every sample of the whole once.
bool sweptOn(const pixman_triangle_t& earlier, const pixman_triangle_t& later) {
    if (!same(earlier.p1, later.p1) || !same(earlier.p2, later.p2)) return false;
    // Far enough in for the products below to stay in range: 8192 pixels either way.
    constexpr int64_t kFarthest = int64_t{1} << 29;
    for (const pixman_point_fixed_t& point : {later.p2, earlier.p3, later.p3}) {
        if (std::abs(int64_t{point.x}) > kFarthest || std::abs(int64_t{point.y}) > kFarthest) return false;
    }
    const int64_t reachedX = int64_t{earlier.p3.x} - later.p2.x;
    const int64_t reachedY = int64_t{earlier.p3.y} - later.p2.y;
    const int64_t onX = int64_t{later.p3.x} - earlier.p3.x;
    const int64_t onY = int64_t{later.p3.y} - earlier.p3.y;
    return reachedX * onY == reachedY * onX && reachedX * onX + reachedY * onY > 0;
}

/// The triangles whose coverage, added to that of `before`, gives the coverage of `now`: none when they are
/// the same, the sliver that the last one swept over when it swept on, and that of a new last one when it
/// swept round a corner. Nothing when `now` is not `before` swept on.
std::optional<std::vector<pixman_triangle_t>> sweptOver(std::span<const pixman_triangle_t> before,
                                                        std::span<const pixman_triangle_t> now) {
    if (before.empty() || now.size() < before.size() || now.size() > before.size() + 1) return std::nullopt;
    const size_t steady = before.size() - 1;
    if (!std::equal(before.begin(), before.begin() + static_cast<ptrdiff_t>(steady), now.begin(),
                    [](const auto& one, const auto& other) { return same(one, other); }))
        return std::nullopt;
    const pixman_triangle_t& earlier = before.back();
    const pixman_triangle_t& later = now[steady];
    std::vector<pixman_triangle_t> swept;
    if (!same(earlier, later)) {
        if (!sweptOn(earlier, later)) return std::nullopt;
        swept.push_back({earlier.p1, earlier.p3, later.p3});
    }
    if (now.size() > before.size()) swept.push_back(now.back());
    return swept;
}

/// The sliver whose coverage, cut out of that of `before`, leaves that of `now`, when `now` is `before` swept
/// back in its last triangle.
std::optional<pixman_triangle_t> sweptBack(std::span<const pixman_triangle_t> before,
                                           std::span<const pixman_triangle_t> now) {
    if (before.empty() || now.size() != before.size()) return std::nullopt;
    if (!std::equal(before.begin(), before.end() - 1, now.begin(),
                    [](const auto& one, const auto& other) { return same(one, other); }))
        return std::nullopt;
    const pixman_triangle_t& earlier = before.back();
    const pixman_triangle_t& later = now.back();
    if (!sweptOn(later, earlier)) return std::nullopt;
    return pixman_triangle_t{later.p1, later.p3, earlier.p3};
}

std::optional<pixman_format_code_t> formatOf(const SDL_Surface& surface) {
    switch (surface.format->format) {
        case SDL_PIXELFORMAT_XRGB8888: return PIXMAN_x8r8g8b8;
        case SDL_PIXELFORMAT_ARGB8888: return PIXMAN_a8r8g8b8;
        case SDL_PIXELFORMAT_XBGR8888: return PIXMAN_x8b8g8r8;
        case SDL_PIXELFORMAT_RGB565: return PIXMAN_r5g6b5;
        default: return std::nullopt;
    }
}

/// The coverage of a fan's triangles, kept over the box where it was first laid.
struct KeptCoverage {
    PixelBox box;
    std::vector<pixman_triangle_t> triangles;
    std::vector<uint32_t> bits;
    ImageRef mask;  // over the bits
    uint64_t lastUsed = 0;
};

class PixelCanvas final : public Canvas {
public:
    PixelCanvas(SDL_Window* window, SDL_Surface* memory) : window_(window), memory_(memory) {}

    bool drawsHere() {
        SDL_Surface* const surface = this->surface();
        return surface && !SDL_MUSTLOCK(surface) && formatOf(*surface) && output().area() > 0;
    }

    PixelBox output() override {
        SDL_Surface* const surface = this->surface();
        if (!surface) return {};
        // A window's surface is made anew when its size changes.
        if (surface != surface_ || surface->pixels != surfacePixels_ || surface->w != outputBox_.width ||
            surface->h != outputBox_.height) {
            surface_ = surface;
            surfacePixels_ = surface->pixels;
            outputBox_ = {0, 0, surface->w, surface->h};
            const std::optional<pixman_format_code_t> format = formatOf(*surface);
            outputImage_.reset(format ? pixman_image_create_bits(*format, surface->w, surface->h,
                                                                 static_cast<uint32_t*>(surface->pixels),
                                                                 surface->pitch)
                                      : nullptr);
            if (!outputImage_) outputBox_ = {};
        }
        return outputBox_;
    }

    bool keepsOutput() const override { return true; }
    // Every pixel is sampled from where it lies, whatever part of a call is drawn.
    bool drawsPartsExactly() const override { return true; }

    std::shared_ptr<Picture> upload(Image image, bool opaque) override {
        if (image.width <= 0 || image.height <= 0) return nullptr;
        auto picture = std::make_shared<PixelPicture>();
        picture->width = image.width;
        picture->height = image.height;
        picture->opaque = opaque;
        picture->pixels = std::move(image.pixels);
        if (!opaque) picture->white = premultiply(picture->pixels);
        picture->image.reset(pixman_image_create_bits(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, image.width,
                                                      image.height, picture->pixels.data(), image.width * 4));
        return picture->image ? picture : nullptr;
    }

    std::shared_ptr<Picture> makePicture(int width, int height, bool opaque) override {
        if (width <= 0 || height <= 0) return nullptr;
        auto picture = std::make_shared<PixelPicture>();
        picture->width = width;
        picture->height = height;
        picture->opaque = opaque;
        picture->image.reset(pixman_image_create_bits_no_clear(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8,
                                                               width, height, nullptr, 0));
        return picture->image ? picture : nullptr;
    }

    void setTarget(Picture* picture) override { target_ = picture ? pixelsOf(picture).image.get() : nullptr; }

    void clear(const PixelBox& area) override {
        pixman_image_t* const target = this->target();
        if (!target) return;
        const pixman_color_t black{0, 0, 0, 0xffff};
        const pixman_box32_t box{area.x, area.y, area.right(), area.bottom()};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, target, &black, 1, &box);
    }

    void draw(const DrawCall& call, std::span<const Vertex> vertices, const PixelBox& area) override {
        pixman_image_t* const target = this->target();
        const PixelBox box = overlap(call.bounds, area);
        if (!target || box.empty()) return;
        switch (call.kind) {
            case DrawCall::Kind::Fill: {
                const pixman_color_t colour = premultiplied(call.color);
                const pixman_box32_t filled{box.x, box.y, box.right(), box.bottom()};
                pixman_image_fill_boxes(operatorOf(call.mix), target, &colour, 1, &filled);
                break;
            }
            case DrawCall::Kind::Copy: drawCopy(call, box, target); break;
            case DrawCall::Kind::Fan:
                drawFan(call, vertices.subspan(call.firstVertex, call.vertexCount), box, target);
                break;
        }
    }

    void read(Picture* picture, std::vector<uint32_t>& pixels) override {
        pixman_image_t* const source = picture ? pixelsOf(picture).image.get() : outputImage();
        if (!source) return pixels.clear();
        const int width = pixman_image_get_width(source);
        const int height = pixman_image_get_height(source);
        pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        const ImageRef copy(
            pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels.data(), width * 4));
        pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, copy.get(), 0, 0, 0, 0, 0, 0, width, height);
    }

    std::shared_ptr<Picture> copyOfOutput() override {
        pixman_image_t* const source = outputImage();
        if (!source) return nullptr;
        std::shared_ptr<Picture> copy = makePicture(outputBox_.width, outputBox_.height, true);
        if (copy) {
            pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, pixelsOf(copy.get()).image.get(), 0, 0,
                                     0, 0, 0, 0, outputBox_.width, outputBox_.height);
        }
        return copy;
    }

    void present(std::span<const PixelBox> areas) override {
        if (!window_ || areas.empty()) return;
        presented_.clear();
        for (const PixelBox& area : areas) presented_.push_back({area.x, area.y, area.width, area.height});
        SDL_UpdateWindowSurfaceRects(window_, presented_.data(), static_cast<int>(presented_.size()));
    }

private:
    SDL_Surface* surface() const {
        return memory_ ? memory_ : window_ ? SDL_GetWindowSurface(window_) : nullptr;
    }

    pixman_image_t* outputImage() {
        output();
        return outputImage_.get();
    }

    pixman_image_t* target() { return target_ ? target_ : outputImage_.get(); }

    /// The picture's pixels times the tint, kept for the next call with that tint.
    pixman_image_t* tinted(PixelPicture& picture, Color tint) {
        if (picture.tinted && picture.tint.r == tint.r && picture.tint.g == tint.g &&
            picture.tint.b == tint.b)
            return picture.tinted.get();
        picture.tint = tint;
        picture.tinted.reset(pixman_image_create_bits_no_clear(pixman_image_get_format(picture.image.get()),
                                                               picture.width, picture.height, nullptr, 0));
        if (!picture.tinted) return picture.image.get();
        const ImageRef factors = solid(tint.withAlpha(255));
        pixman_image_set_component_alpha(factors.get(), 1);
        pixman_image_composite32(PIXMAN_OP_SRC, picture.image.get(), factors.get(), picture.tinted.get(), 0,
                                 0, 0, 0, 0, 0, picture.width, picture.height);
        return picture.tinted.get();
    }

    /// The alpha of a white picture, as a mask of one byte a pixel; its own pixels if that cannot be made.
    pixman_image_t* alphaOf(PixelPicture& picture) {
        if (picture.alpha) return picture.alpha.get();
        picture.alpha.reset(pixman_image_create_bits(PIXMAN_a8, picture.width, picture.height, nullptr, 0));
        if (!picture.alpha) return picture.image.get();
        pixman_image_composite32(PIXMAN_OP_SRC, picture.image.get(), nullptr, picture.alpha.get(), 0, 0, 0, 0,
                                 0, 0, picture.width, picture.height);
        return picture.alpha.get();
    }

    void drawCopy(const DrawCall& call, const PixelBox& box, pixman_image_t* target) {
        PixelPicture& picture = pixelsOf(call.picture);
        const Color tint = call.color;
        // A white picture is its own mask, for a tint of any colour.
        const bool asMask = picture.white && coloured(tint);
        pixman_image_t* const pixels = asMask           ? alphaOf(picture)
                                       : coloured(tint) ? tinted(picture, tint)
                                                        : picture.image.get();
        ImageRef view;
        pixman_image_t* sampled = pixels;
        int sourceX = call.from.x + box.x - call.to.x;
        int sourceY = call.from.y + box.y - call.to.y;
        if (call.scaled() || call.mirrored()) {
            // Sampled at the centre of each pixel of the target, however much of it is drawn.
            view = viewOf(pixels, call.from);
            pixman_f_transform toSource{};
            const double across = static_cast<double>(call.from.width) / call.to.width;
            const double down = static_cast<double>(call.from.height) / call.to.height;
            toSource.m[0][0] = call.mirroredX ? -across : across;
            toSource.m[0][2] = call.mirroredX ? call.from.width : 0;
            toSource.m[1][1] = call.mirroredY ? -down : down;
            toSource.m[1][2] = call.mirroredY ? call.from.height : 0;
            toSource.m[2][2] = 1;
            sampleSmoothly(view.get(), toSource);
            // Unscaled, each pixel's centre falls on one of the picture's.
            if (!call.scaled()) pixman_image_set_filter(view.get(), PIXMAN_FILTER_NEAREST, nullptr, 0);
            sampled = view.get();
            sourceX = box.x - call.to.x;
            sourceY = box.y - call.to.y;
        }
        if (asMask) {
            const ImageRef colour = solid(tint);
            pixman_image_composite32(operatorOf(call.mix), colour.get(), sampled, target, 0, 0, sourceX,
                                     sourceY, box.x, box.y, box.width, box.height);
            return;
        }
        const ImageRef faded = tint.a < 255 ? solid(kBlack.withAlpha(tint.a)) : nullptr;
        pixman_image_composite32(operatorOf(call.mix), sampled, faded.get(), target, sourceX, sourceY, 0, 0,
                                 box.x, box.y, box.width, box.height);
    }

    // The triangles are laid into a mask of their coverage, smoothed at their edges, through which the
    // picture, mapped onto them, or the plain colour is laid; a turned picture needs no mask.
    void drawFan(const DrawCall& call, std::span<const Vertex> corners, const PixelBox& box,
                 pixman_image_t* target) {
        const size_t triangles = corners.size() / 3;
        if (triangles == 0) return;
        if (!call.picture) return drawTriangles(call, corners, box, target, nullptr);
        // Triangles that share one map from the output to the picture are laid at once, so that their
        // common edges leave no seam.
        const PixelBox fan = boundsOf(corners);
        size_t first = 0;
        std::optional<pixman_f_transform> map = textureMap(&corners[0]);
        for (size_t next = 1; next <= triangles; ++next) {
            const std::optional<pixman_f_transform> nextMap =
                next < triangles ? textureMap(&corners[3 * next]) : std::nullopt;
            if (next < triangles && map && nextMap && sameMap(*map, *nextMap, fan)) continue;
            if (map) {
                const auto group = corners.subspan(3 * first, 3 * (next - first));
                if (const std::optional<PixelBox> part = rectangleOfTexels(group, *call.picture)) {
                    drawTurned(call, *part, boundsOf(group), box, target, *map);
                } else {
                    drawTriangles(call, group, box, target, &*map);
                }
            }
            first = next;
            map = nextMap;
        }
    }

    /// A part of the picture laid through the map straight onto the target: outside the part nothing is
    /// sampled, and the filter smooths its edges as a mask would.
    void drawTurned(const DrawCall& call, const PixelBox& part, const PixelBox& bounds, const PixelBox& area,
                    pixman_image_t* target, const pixman_f_transform& map) {
        const PixelBox box = overlap(area, bounds);
        if (box.empty()) return;
        PixelPicture& picture = pixelsOf(call.picture);
        const Color tint = call.color;
        const ImageRef view = viewOf(coloured(tint) ? tinted(picture, tint) : picture.image.get(), part);
        if (!view) return;
        pixman_f_transform toPart = map;
        for (int column = 0; column < 3; ++column) {
            toPart.m[0][column] -= part.x * map.m[2][column];
            toPart.m[1][column] -= part.y * map.m[2][column];
        }
        pixman_transform_t transform;
        pixman_transform_from_pixman_f_transform(&transform, &toPart);
        pixman_image_set_transform(view.get(), &transform);
        pixman_image_set_filter(view.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        // Beyond the part, clear, even where the picture has no alpha of its own.
        pixman_image_set_repeat(view.get(), PIXMAN_REPEAT_NONE);
        const ImageRef faded = tint.a < 255 ? solid(kBlack.withAlpha(tint.a)) : nullptr;
        // Even an opaque picture is laid over what is beside its edges.
        const pixman_op_t op = call.mix == Mix::Add ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
        pixman_image_composite32(op, view.get(), faded.get(), target, box.x, box.y, 0, 0, box.x, box.y,
                                 box.width, box.height);
    }

    /// The bytes of a row of a mask over the box: whole words, as pixman wants them.
    static int maskStride(const PixelBox& box) { return (box.width + 3) / 4 * 4; }

    /// A clear mask of a byte a pixel over the box, in `bits`.
    static ImageRef clearMask(std::vector<uint32_t>& bits, const PixelBox& box) {
        const int stride = maskStride(box);
        bits.assign(static_cast<size_t>(stride / 4) * static_cast<size_t>(box.height), 0);
        return ImageRef(pixman_image_create_bits(PIXMAN_a8, box.width, box.height, bits.data(), stride));
    }

    /// A mask, and the box of the output that it lies over.
    struct Coverage {
        pixman_image_t* mask = nullptr;
        PixelBox box;
    };

    /// The coverage of the triangles over the box, or over a larger one. That of the last few fans is kept,
    /// each over the box where it was first laid, which holds any part of it: a fan that stayed costs
    /// nothing, and one that sweeps on or back in its last triangle, as a wipe does by a fraction of a pixel
    /// in each frame, costs only the sliver that it swept over since. A pixel's coverage is the same over
    /// any box.
    Coverage coverageOf(const PixelBox& box) {
        const auto lay = [](pixman_image_t* mask, const PixelBox& over,
                            std::span<const pixman_triangle_t> triangles) {
            if (!triangles.empty())
                pixman_add_triangles(mask, static_cast<int16_t>(-over.x), static_cast<int16_t>(-over.y),
                                     static_cast<int>(triangles.size()), triangles.data());
        };
        if (static_cast<size_t>(maskStride(box)) * static_cast<size_t>(box.height) > kMostKeptCoverage) {
            scratchMask_ = clearMask(scratch_, box);
            if (scratchMask_) lay(scratchMask_.get(), box, triangles_);
            return {scratchMask_.get(), box};
        }
        for (KeptCoverage& kept : keptCoverage_) {
            if (!kept.mask || !encloses(kept.box, box)) continue;
            const std::optional<std::vector<pixman_triangle_t>> on = sweptOver(kept.triangles, triangles_);
            const std::optional<pixman_triangle_t> back =
                on ? std::nullopt : sweptBack(kept.triangles, triangles_);
            if (!on && !back) continue;
            kept.lastUsed = ++uses_;
            kept.triangles = triangles_;
            // What it swept over is beside what it covered, so that their coverage adds up exactly.
            if (on) lay(kept.mask.get(), kept.box, *on);
            if (back) cut(kept, *back);
            return {kept.mask.get(), kept.box};
        }
        // In place of the one unused for longest.
        KeptCoverage& kept = *std::ranges::min_element(keptCoverage_, {}, &KeptCoverage::lastUsed);
        kept.lastUsed = ++uses_;
        kept.box = box;
        kept.triangles = triangles_;
        kept.mask = clearMask(kept.bits, box);
        if (kept.mask) lay(kept.mask.get(), box, triangles_);
        return {kept.mask.get(), box};
    }

    /// Takes the sliver's coverage out of the kept coverage, where it lies: its every sample was counted
    /// there once, so what stays is exact.
    void cut(KeptCoverage& kept, const pixman_triangle_t& sliver) {
        const auto [lowX, highX] = std::minmax({sliver.p1.x, sliver.p2.x, sliver.p3.x});
        const auto [lowY, highY] = std::minmax({sliver.p1.y, sliver.p2.y, sliver.p3.y});
        const PixelBox around{pixman_fixed_to_int(lowX), pixman_fixed_to_int(lowY),
                              pixman_fixed_to_int(highX) - pixman_fixed_to_int(lowX) + 2,
                              pixman_fixed_to_int(highY) - pixman_fixed_to_int(lowY) + 2};
        const PixelBox box = overlap(around, kept.box);
        if (box.empty()) return;
        const int stride = maskStride(box);
        const ImageRef mask = clearMask(scratch_, box);
        if (!mask) return;
        pixman_add_triangles(mask.get(), static_cast<int16_t>(-box.x), static_cast<int16_t>(-box.y), 1,
                             &sliver);
        const int keptStride = pixman_image_get_stride(kept.mask.get());
        const auto* const cutOut = reinterpret_cast<const uint8_t*>(scratch_.data());
        auto* const covered = reinterpret_cast<uint8_t*>(kept.bits.data()) +
                              (box.y - kept.box.y) * keptStride + (box.x - kept.box.x);
        for (int y = 0; y < box.height; ++y) {
            for (int x = 0; x < box.width; ++x) {
                uint8_t& coverage = covered[y * keptStride + x];
                coverage = static_cast<uint8_t>(coverage - std::min(coverage, cutOut[y * stride + x]));
            }
        }
    }

    /// A copy of the mask, to be faded without touching the coverage kept in it.
    pixman_image_t* copyOf(pixman_image_t* mask) {
        const int width = pixman_image_get_width(mask);
        const int height = pixman_image_get_height(mask);
        const int stride = pixman_image_get_stride(mask);
        const auto* const bits = pixman_image_get_data(mask);
        if (bits != scratch_.data()) {
            scratch_.assign(bits, bits + static_cast<size_t>(stride / 4) * static_cast<size_t>(height));
            scratchMask_.reset(pixman_image_create_bits(PIXMAN_a8, width, height, scratch_.data(), stride));
        }
        return scratchMask_.get();
    }

    void drawTriangles(const DrawCall& call, std::span<const Vertex> corners, const PixelBox& area,
                       pixman_image_t* target, const pixman_f_transform* map) {
        // Only where these triangles lie: beyond them the coverage is nothing and the target stays as it is,
        // so a fan laid in parts costs each part its own size, not the whole fan's.
        PixelBox box = overlap(area, boundsOf(corners));
        if (box.empty()) return;
        triangles_.clear();
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            triangles_.push_back({fixedPoint(corners[i].position), fixedPoint(corners[i + 1].position),
                                  fixedPoint(corners[i + 2].position)});
        }
        Coverage coverage = coverageOf(box);
        if (!coverage.mask) return;
        const Color tint = call.color;
        ImageRef source;
        pixman_image_t* sampled = nullptr;
        int sourceX = box.x;
        int sourceY = box.y;
        if (map) {
            PixelPicture& picture = pixelsOf(call.picture);
            pixman_image_t* const pixels = coloured(tint) ? tinted(picture, tint) : picture.image.get();
            if (const std::optional<PixelBox> footprint = unscaledFootprint(*map, corners, picture, box)) {
                // Each pixel falls on one of the picture's, as a ring's do: copied, not filtered. The
                // triangles lie within the picture, so nothing beyond it is covered.
                box = overlap(box, *footprint);
                if (box.empty()) return;
                sampled = pixels;
                sourceX = box.x - footprint->x;
                sourceY = box.y - footprint->y;
            } else {
                source = viewOf(pixels, {0, 0, picture.width, picture.height});
                sampleSmoothly(source.get(), *map);
            }
            if (tint.a < 255) {
                coverage.mask = copyOf(coverage.mask);
                if (!coverage.mask) return;
                const ImageRef faded = solid(kBlack.withAlpha(tint.a));
                pixman_image_composite32(PIXMAN_OP_IN, faded.get(), nullptr, coverage.mask, 0, 0, 0, 0, 0, 0,
                                         coverage.box.width, coverage.box.height);
            }
        } else {
            source = solid(tint);
        }
        if (!sampled) sampled = source.get();
        // Even an opaque picture is laid over what is beside its edges.
        const pixman_op_t op = call.mix == Mix::Add ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
        pixman_image_composite32(op, sampled, coverage.mask, target, sourceX, sourceY, box.x - coverage.box.x,
                                 box.y - coverage.box.y, box.x, box.y, box.width, box.height);
    }

    SDL_Window* window_;
    SDL_Surface* memory_;
    SDL_Surface* surface_ = nullptr;
    void* surfacePixels_ = nullptr;
    PixelBox outputBox_;
    ImageRef outputImage_;
    pixman_image_t* target_ = nullptr;  // null: the output
    std::vector<SDL_Rect> presented_;
    std::vector<pixman_triangle_t> triangles_;
    // The coverage of the last few fans.
    std::array<KeptCoverage, 4> keptCoverage_;
    uint64_t uses_ = 0;
    // A mask that is not kept: too large, faded, or a sliver cut out.
    std::vector<uint32_t> scratch_;
    ImageRef scratchMask_;
    static constexpr size_t kMostKeptCoverage = 256 * 256;
};

}  // namespace

std::unique_ptr<Canvas> makePixelCanvas(SDL_Renderer& software, SDL_Surface* memory) {
    SDL_Window* const window = memory ? nullptr : SDL_RenderGetWindow(&software);
    auto canvas = std::make_unique<PixelCanvas>(window, memory);
    return canvas->drawsHere() ? std::move(canvas) : nullptr;
}

}  // namespace engine
