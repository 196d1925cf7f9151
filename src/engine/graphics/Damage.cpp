#include "engine/graphics/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace engine {
namespace {

// Past this share of the output, drawing it whole costs no more than drawing its parts.
constexpr double kWholeShare = 0.5;
// Areas closer than this are drawn as one: each area goes over every call once more.
constexpr int kJoiningGap = 8;
// Beyond this many areas they are not sorted out one by one. A grid of cards that turn over at once, each
// of a few pictures, makes a hundred and more, which together still cover little of the output.
constexpr size_t kMostAreas = 256;

bool withinJoiningGap(const PixelBox& one, const PixelBox& other) {
    const PixelBox grown{one.x - kJoiningGap, one.y - kJoiningGap, one.width + 2 * kJoiningGap,
                         one.height + 2 * kJoiningGap};
    return !overlap(grown, other).empty();
}

/// Leaves areas that lie apart from each other.
void joinClose(std::vector<PixelBox>& areas) {
    if (areas.size() > kMostAreas) {
        PixelBox all = areas.front();
        for (const PixelBox& area : areas) all = unite(all, area);
        areas.assign(1, all);
        return;
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size();) {
                if (withinJoiningGap(areas[i], areas[j])) {
                    areas[i] = unite(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                } else {
                    ++j;
                }
            }
        }
    }
}

// Every call of every frame is hashed, so each word costs a multiply and a shift; `settled` then spreads
// every bit over the whole hash, so that calls which differ anywhere differ in their hashes.
inline uint64_t hashWith(uint64_t hash, uint64_t value) {
    hash = (hash ^ value) * 0x9e37'79b9'7f4a'7c15ULL;
    return hash ^ (hash >> 29);
}

inline uint64_t settled(uint64_t hash) {
    hash = (hash ^ (hash >> 33)) * 0xff51'afd7'ed55'8ccdULL;
    hash = (hash ^ (hash >> 33)) * 0xc4ce'b9fe'1a85'ec53ULL;
    return hash ^ (hash >> 33);
}

inline uint64_t pair(uint32_t high, uint32_t low) {
    return (static_cast<uint64_t>(high) << 32) | low;
}

inline uint64_t hashWith(uint64_t hash, const PixelBox& box) {
    const auto bits = [](int value) { return static_cast<uint32_t>(value); };
    return hashWith(hashWith(hash, pair(bits(box.x), bits(box.y))), pair(bits(box.width), bits(box.height)));
}

inline uint64_t hashWith(uint64_t hash, Vec2 point) {
    const auto bits = [](float value) {
        uint32_t copy = 0;
        std::memcpy(&copy, &value, sizeof copy);
        return copy;
    };
    return hashWith(hash, pair(bits(point.x), bits(point.y)));
}

}  // namespace

PixelBox overlap(const PixelBox& one, const PixelBox& other) {
    const int left = std::max(one.x, other.x);
    const int top = std::max(one.y, other.y);
    const int right = std::min(one.right(), other.right());
    const int bottom = std::min(one.bottom(), other.bottom());
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

PixelBox unite(const PixelBox& one, const PixelBox& other) {
    if (one.empty()) return other;
    if (other.empty()) return one;
    const int left = std::min(one.x, other.x);
    const int top = std::min(one.y, other.y);
    return {left, top, std::max(one.right(), other.right()) - left,
            std::max(one.bottom(), other.bottom()) - top};
}

bool encloses(const PixelBox& outer, const PixelBox& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

PixelBox boundsOf(std::span<const Vertex> vertices) {
    if (vertices.empty()) return {};
    float left = vertices[0].position.x;
    float right = left;
    float top = vertices[0].position.y;
    float bottom = top;
    for (const Vertex& vertex : vertices) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        top = std::min(top, vertex.position.y);
        bottom = std::max(bottom, vertex.position.y);
    }
    // A pixel more on each side than the triangles cover, for the rasteriser's rounding.
    const auto low = [](float value) { return static_cast<int>(std::floor(std::max(value, -1e6f))) - 1; };
    const auto high = [](float value) { return static_cast<int>(std::ceil(std::min(value, 1e6f))) + 1; };
    return {low(left), low(top), high(right) - low(left), high(bottom) - low(top)};
}

void seal(DrawCall& call, std::span<const Vertex> vertices, bool partsExact) {
    const Color color = call.color;
    const uint32_t looks =
        (static_cast<uint32_t>(color.r) << 24) | (color.g << 16) | (color.b << 8) | color.a;
    const uint32_t way = static_cast<uint32_t>(call.kind) | (static_cast<uint32_t>(call.mix) << 8) |
                         (call.mirroredX ? 1U << 16 : 0U) | (call.mirroredY ? 1U << 17 : 0U);
    uint64_t hash = hashWith(hashWith(0, pair(way, looks)), call.pictureId);
    hash = hashWith(hashWith(hashWith(hash, call.from), call.to), call.clip);
    if (call.kind == DrawCall::Kind::Fan && !vertices.empty()) {
        for (const Vertex& vertex : vertices) hash = hashWith(hashWith(hash, vertex.position), vertex.texel);
        call.bounds = overlap(boundsOf(vertices), call.clip);
    } else {
        call.bounds = overlap(call.to, call.clip);
    }
    call.hash = settled(hash);
    call.exact = partsExact || call.kind == DrawCall::Kind::Fill ||
                 (call.kind == DrawCall::Kind::Copy && !call.scaled() && !call.mirrored());
}

void RecordedFrame::clear(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    calls.clear();
    vertices.clear();
    kept.clear();
}

RecordedFrame RecordedFrame::firstCalls(size_t count) const {
    RecordedFrame first;
    first.width = width;
    first.height = height;
    first.calls.assign(calls.begin(),
                       calls.begin() + static_cast<std::ptrdiff_t>(std::min(count, calls.size())));
    first.vertices = vertices;
    return first;
}

std::vector<PixelBox> damage(const RecordedFrame& before, const RecordedFrame& now) {
    // The calls that stayed, by their places in both frames; and those that came and went.
    std::vector<size_t> stayedNow;
    std::vector<size_t> stayedBefore;
    std::vector<size_t> came;
    std::vector<size_t> went;
    stayedNow.reserve(now.calls.size());
    stayedBefore.reserve(now.calls.size());
    if (before.calls.size() == now.calls.size()) {
        // Mostly the same calls in the same places: changed ones are one that went and one that came.
        for (size_t i = 0; i < now.calls.size(); ++i) {
            const bool same = before.calls[i].hash == now.calls[i].hash;
            (same ? stayedNow : came).push_back(i);
            (same ? stayedBefore : went).push_back(i);
        }
        if (came.empty()) return {};
    } else {
        std::unordered_map<uint64_t, int> counts;
        counts.reserve(before.calls.size());
        for (const DrawCall& call : before.calls) ++counts[call.hash];
        for (size_t i = 0; i < now.calls.size(); ++i) {
            const auto found = counts.find(now.calls[i].hash);
            if (found != counts.end() && found->second > 0) {
                --found->second;
                stayedNow.push_back(i);
            } else {
                came.push_back(i);
            }
        }
        // Of equal calls, the first ones are those that went.
        for (size_t i = 0; i < before.calls.size(); ++i) {
            const DrawCall& call = before.calls[i];
            if (int& left = counts[call.hash]; left > 0) {
                --left;
                went.push_back(i);
            } else if (stayedBefore.size() >= stayedNow.size() ||
                       now.calls[stayedNow[stayedBefore.size()]].hash != call.hash) {
                return {PixelBox{0, 0, -1, -1}};
            } else {
                stayedBefore.push_back(i);
            }
        }
    }

    // An opaque call that stayed hides what changed beneath it, as a panel over a busy screen does. A scaled
    // copy hides as well as an unscaled one: it is opaque over all of its bounds, whatever part is drawn.
    struct Cover {
        PixelBox bounds;
        size_t before;
        size_t now;
    };
    std::vector<Cover> covers;
    for (size_t k = 0; k < stayedNow.size(); ++k) {
        const DrawCall& call = now.calls[stayedNow[k]];
        if (call.hides()) covers.push_back({call.bounds, stayedBefore[k], stayedNow[k]});
    }
    const auto hidden = [&covers](const PixelBox& bounds, size_t place, bool inNow) {
        return std::ranges::any_of(covers, [&](const Cover& cover) {
            return (inNow ? cover.now : cover.before) > place && encloses(cover.bounds, bounds);
        });
    };
    std::vector<PixelBox> areas;
    for (const size_t i : came) {
        const PixelBox& bounds = now.calls[i].bounds;
        if (!bounds.empty() && !hidden(bounds, i, true)) areas.push_back(bounds);
    }
    for (const size_t i : went) {
        const PixelBox& bounds = before.calls[i].bounds;
        if (!bounds.empty() && !hidden(bounds, i, false)) areas.push_back(bounds);
    }
    if (areas.empty()) return areas;
    joinClose(areas);

    // A call that is not drawn the same in part is drawn whole: its bounds join the area that it overlaps.
    for (bool grown = true; grown;) {
        grown = false;
        for (const DrawCall& call : now.calls) {
            if (call.exact || call.bounds.empty()) continue;
            for (PixelBox& area : areas) {
                if (!overlap(area, call.bounds).empty() && !encloses(area, call.bounds)) {
                    area = unite(area, call.bounds);
                    grown = true;
                }
            }
        }
        if (grown) joinClose(areas);
    }
    return areas;
}

bool wholeIsCheaper(const std::vector<PixelBox>& areas, const PixelBox& output) {
    if (areas.size() == 1 && areas.front().width < 0) return true;
    int64_t damaged = 0;
    for (const PixelBox& area : areas) damaged += area.area();
    return static_cast<double>(damaged) > kWholeShare * static_cast<double>(output.area());
}

bool isVeil(const DrawCall& call, const PixelBox& output) {
    return call.kind == DrawCall::Kind::Fill && call.mix == Mix::Over && call.bounds == output;
}

}  // namespace engine
