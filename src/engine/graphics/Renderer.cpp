#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/graphics/Blend.h"
#include "engine/graphics/PixelMemory.h"
#include "engine/graphics/SdlHandles.h"
#include "engine/graphics/Workers.h"

namespace engine {
namespace {

constexpr float kNearlyZero = 1e-4f;
// Past this share of the output, drawing it whole costs no more than drawing its parts.
constexpr double kWholeShare = 0.5;
// Areas closer than this are drawn as one: each area goes over every call once more.
constexpr int kJoiningGap = 8;
// Beyond this many areas they are not sorted out one by one. A grid of cards that turn over at once, each
// of a few pictures, makes a hundred and more, which together still cover little of the output.
constexpr size_t kMostAreas = 256;
// Pictures kept at their scale take at most this many times the output's pixels: enough for a screen with
// the larger pictures of its lists and a backdrop of a panel over it, in a stretched window. One that finds
// no room is drawn whole wherever damage touches it.
constexpr int64_t kMostScaledOutputs = 4;
// Past this much holding back, a frame no longer puts off the texts and transitions that it could make
// itself, so that a player sees no stall while pictures are being made on a busy machine.
constexpr std::chrono::milliseconds kLongestHold{250};
// What a frame may spend on first preparations before the rest waits for the next one.
constexpr std::chrono::microseconds kPreparingTime{5000};

bool isUpright(const Transform& transform) {
    return std::abs(transform.b) < kNearlyZero && std::abs(transform.c) < kNearlyZero;
}

// Each edge is rounded by itself, so that neighbours meet without a seam and unscaled pictures stay sharp.
SDL_Rect snapped(const Rect& rect) {
    // Slightly off the half, where centred pictures of odd size lie and both edges must round alike.
    const auto round = [](float value) { return static_cast<int>(std::floor(value + 0.49f)); };
    const int left = round(rect.x);
    const int top = round(rect.y);
    return {left, top, round(rect.right()) - left, round(rect.top()) - top};
}

std::array<Renderer::Vertex, 4> corners(const Rect& target, const Rect& source) {
    return {{{{target.x, target.y}, {source.x, source.top()}},
             {{target.right(), target.y}, {source.right(), source.top()}},
             {{target.right(), target.top()}, {source.right(), source.y}},
             {{target.x, target.top()}, {source.x, source.y}}}};
}

SDL_Rect meet(const SDL_Rect& one, const SDL_Rect& other) {
    SDL_Rect both{};
    return SDL_IntersectRect(&one, &other, &both) ? both : SDL_Rect{};
}

SDL_Rect join(const SDL_Rect& one, const SDL_Rect& other) {
    SDL_Rect both{};
    SDL_UnionRect(&one, &other, &both);
    return both;
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool near(const SDL_Rect& one, const SDL_Rect& other) {
    const SDL_Rect grown{one.x - kJoiningGap, one.y - kJoiningGap, one.w + 2 * kJoiningGap,
                         one.h + 2 * kJoiningGap};
    return SDL_HasIntersection(&grown, &other);
}

int64_t areaOf(const SDL_Rect& rect) {
    return static_cast<int64_t>(rect.w) * rect.h;
}

/// Whether the output is better drawn whole than in these areas: they cover more than the share past which
/// drawing parts costs as much, or they are the one area of negative width that says the calls changed order.
bool wholeIsCheaper(const std::vector<SDL_Rect>& areas, const SDL_Rect& output) {
    if (areas.size() == 1 && areas.front().w < 0) return true;
    int64_t damaged = 0;
    for (const SDL_Rect& area : areas) damaged += areaOf(area);
    return static_cast<double>(damaged) > kWholeShare * static_cast<double>(areaOf(output));
}

/// Leaves areas that lie apart from each other.
void joinNear(std::vector<SDL_Rect>& areas) {
    if (areas.size() > kMostAreas) {
        SDL_Rect all = areas.front();
        for (const SDL_Rect& area : areas) all = join(all, area);
        areas.assign(1, all);
        return;
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size();) {
                if (near(areas[i], areas[j])) {
                    areas[i] = join(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                } else {
                    ++j;
                }
            }
        }
    }
}

uint64_t mixed(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9e37'79b9'7f4a'7c15ULL + (hash << 6) + (hash >> 2);
    hash *= 0xff51'afd7'ed55'8ccdULL;
    return hash ^ (hash >> 33);
}

uint64_t mixed(uint64_t hash, const SDL_Rect& rect) {
    const auto pack = [](int one, int other) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(one)) << 32) | static_cast<uint32_t>(other);
    };
    return mixed(mixed(hash, pack(rect.x, rect.y)), pack(rect.w, rect.h));
}

uint64_t bitsOf(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

/// One drawing call, with all that decides its pixels.
struct Renderer::Call {
    enum class Kind : uint8_t { Copy, Fan, Fill };

    Kind kind = Kind::Fill;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;  // of the texture, or of the plain colour
    SDL_Color color{};                         // the tint, or the plain colour
    SDL_Texture* texture = nullptr;
    uint64_t textureId = 0;
    SDL_Rect from{};  // a copy's source
    SDL_Rect to{};    // a copy's or a fill's target
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    SDL_Rect clip{};    // in force when it was made
    SDL_Rect bounds{};  // every pixel that it may change
    // Whether drawing a part of it gives the same pixels there as drawing it whole: true of unscaled copies
    // and of fills, while a scaled copy or a triangle is sampled from where its clipped part begins.
    bool exact = false;
    uint64_t hash = 0;
};

struct Renderer::Frame {
    int width = 0;
    int height = 0;
    std::vector<Call> calls;
    std::vector<SDL_Vertex> vertices;
    std::vector<TexturePtr> textures;  // those drawn, kept until they are

    void clear(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        calls.clear();
        vertices.clear();
        textures.clear();
    }

    /// Its first `count` calls, as they are drawn here. The pictures that they draw are not held: this frame
    /// holds them while it is drawn.
    Frame firstCalls(size_t count) const {
        Frame first;
        first.width = width;
        first.height = height;
        first.calls.assign(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(count));
        first.vertices = vertices;
        return first;
    }
};

Renderer::Renderer(std::shared_ptr<SDL_Renderer> renderer, SDL_Surface* memory)
    : sdl_(std::move(renderer)), memory_(memory), frame_(std::make_unique<Frame>()) {
    // The software renderer draws into memory that keeps its pixels from frame to frame, a window's or not.
    SDL_RendererInfo info{};
    direct_ = SDL_GetRendererInfo(sdl_.get(), &info) == 0 && info.name == std::string_view("software");
    // Where each texture is a surface in memory, those of large pictures are made ready where they decode.
    if (direct_) pixelMemory::install();
}

Renderer::~Renderer() {
    for (SDL_Texture* target : {kept_, checked_, base_}) {
        if (target) SDL_DestroyTexture(target);
    }
    for (const auto& [key, scaled] : scaled_) SDL_DestroyTexture(scaled.texture);
}

Transform Renderer::beginFrame(Size design) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl_.get(), &width, &height);
    pixelScale_ = {width / design.width, height / design.height};
    clips_.assign(1, Rect(0, 0, width, height));
    frame_->clear(width, height);
    recording_ = true;
    frameBegan_ = std::exchange(frameStarted_, std::nullopt).value_or(std::chrono::steady_clock::now());
    return Transform::translation({0, height}) * Transform::scaling(pixelScale_.x, -pixelScale_.y);
}

bool Renderer::endFrame() {
    recording_ = false;
    pixelMemory::giveBackUnused();
    heldBack_ = std::exchange(holding_, false);
    if (heldBack_) {
        // What is on show stays, and so does the frame that it is compared with.
        if (!holdingSince_) holdingSince_ = std::chrono::steady_clock::now();
        frame_->clear(frame_->width, frame_->height);
        reference_.reset();
        dropUnusedScaled();
        redrawnShare_ = 0;
        return false;
    }
    holdingSince_.reset();
    drawnCalls_ = 0;
    const Frame& now = *frame_;
    const SDL_Rect output{0, 0, now.width, now.height};
    const bool fresh = !direct_ && keepTarget(kept_, now.width, now.height);
    const bool keeps = direct_ || kept_;
    bool whole = fresh || redrawAll_ || !keeps || !shown_ || shown_->width != now.width ||
                 shown_->height != now.height;
    redrawAll_ = false;
    std::vector<SDL_Rect> areas;
    if (!whole) {
        areas = damage(*shown_, now);
        whole = wholeIsCheaper(areas, output);
    }

    const bool drawn = whole || !areas.empty();
    const size_t based = drawn && keeps ? updateBase(now, whole) : 0;
    if (direct_ || !kept_) {
        // The software renderer's output keeps its pixels; without target textures every frame is whole.
        if (drawn) drawnCalls_ = drawAll(now, areas, whole, based);
    } else if (drawn) {
        SDL_SetRenderTarget(sdl_.get(), kept_);
        drawnCalls_ = drawAll(now, areas, whole, based);
        SDL_SetRenderTarget(sdl_.get(), nullptr);
        SDL_RenderSetClipRect(sdl_.get(), nullptr);
        SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdl_.get(), kept_, nullptr, nullptr);
    }
    if (whole) {
        presented_.assign(1, output);
        redrawnShare_ = 1;
    } else {
        presented_ = areas;
        redrawnShare_ = 0;
        for (const SDL_Rect& area : areas) redrawnShare_ += static_cast<double>(areaOf(area));
        redrawnShare_ /= static_cast<double>(std::max<int64_t>(1, areaOf(output)));
    }

    // A frame drawn whole from its first call is the drawing that the others are compared with.
    const std::unique_ptr<Frame> reference = std::move(reference_);
    const bool compared = onDifference_ && keeps && (!whole || reference || based > 0);
    if (compared) keepTarget(checked_, now.width, now.height);
    if (compared && checked_) {
        SDL_SetRenderTarget(sdl_.get(), checked_);
        drawAll(reference ? *reference : now, {}, true);
        readTarget(checked_, now, fullPixels_);
        readTarget(direct_ ? nullptr : kept_, now, trackedPixels_);
        SDL_SetRenderTarget(sdl_.get(), nullptr);
        if (trackedPixels_ != fullPixels_) {
            Image tracked(now.width, now.height);
            Image full(now.width, now.height);
            tracked.pixels = trackedPixels_;
            full.pixels = fullPixels_;
            onDifference_(tracked, full);
        }
    }

    dropUnusedScaled();
    if (!shown_) shown_ = std::make_unique<Frame>();
    std::swap(shown_, frame_);
    shown_->textures.clear();  // what the next frame draws keeps its own
    return drawn;
}

std::vector<SDL_Rect> Renderer::damage(const Frame& before, const Frame& now) const {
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
        for (const Call& call : before.calls) ++counts[call.hash];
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
            const Call& call = before.calls[i];
            if (int& left = counts[call.hash]; left > 0) {
                --left;
                went.push_back(i);
            } else if (stayedBefore.size() >= stayedNow.size() ||
                       now.calls[stayedNow[stayedBefore.size()]].hash != call.hash) {
                return {SDL_Rect{0, 0, -1, -1}};
            } else {
                stayedBefore.push_back(i);
            }
        }
    }

    // An opaque call that stayed hides what changed beneath it, as a panel over a busy screen does. A scaled
    // copy hides as well as an unscaled one: it is opaque over all of its bounds, whatever part is drawn.
    struct Cover {
        SDL_Rect bounds;
        size_t before;
        size_t now;
    };
    std::vector<Cover> covers;
    for (size_t k = 0; k < stayedNow.size(); ++k) {
        const Call& call = now.calls[stayedNow[k]];
        if (call.kind != Call::Kind::Fan && call.blend == SDL_BLENDMODE_NONE && !SDL_RectEmpty(&call.bounds))
            covers.push_back({call.bounds, stayedBefore[k], stayedNow[k]});
    }
    const auto hidden = [&covers](const SDL_Rect& bounds, size_t place, bool inNow) {
        return std::ranges::any_of(covers, [&](const Cover& cover) {
            return (inNow ? cover.now : cover.before) > place && holds(cover.bounds, bounds);
        });
    };
    std::vector<SDL_Rect> areas;
    for (const size_t i : came) {
        const SDL_Rect& bounds = now.calls[i].bounds;
        if (!SDL_RectEmpty(&bounds) && !hidden(bounds, i, true)) areas.push_back(bounds);
    }
    for (const size_t i : went) {
        const SDL_Rect& bounds = before.calls[i].bounds;
        if (!SDL_RectEmpty(&bounds) && !hidden(bounds, i, false)) areas.push_back(bounds);
    }
    if (areas.empty()) return areas;
    joinNear(areas);

    // A call that is not drawn the same in part is drawn whole: its bounds join the area that it overlaps.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Call& call : now.calls) {
            if (call.exact || SDL_RectEmpty(&call.bounds)) continue;
            for (SDL_Rect& area : areas) {
                if (SDL_HasIntersection(&area, &call.bounds) && !holds(area, call.bounds)) {
                    area = join(area, call.bounds);
                    grown = true;
                }
            }
        }
        if (grown) joinNear(areas);
    }
    return areas;
}

size_t Renderer::drawAll(const Frame& frame, const std::vector<SDL_Rect>& areas, bool whole,
                         size_t fromBase) {
    const SDL_Rect output{0, 0, frame.width, frame.height};
    const auto calls = std::span(frame.calls).subspan(fromBase);
    const auto fromBaseIn = [&](const SDL_Rect& area) {
        SDL_RenderSetClipRect(sdl_.get(), &area);
        SDL_SetTextureBlendMode(base_, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(base_, 255, 255, 255);
        SDL_SetTextureAlphaMod(base_, 255);
        SDL_RenderCopy(sdl_.get(), base_, &area, &area);
    };
    SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, 255);
    if (whole) {
        if (fromBase > 0) {
            fromBaseIn(output);
        } else {
            SDL_RenderSetClipRect(sdl_.get(), nullptr);
            SDL_RenderClear(sdl_.get());
        }
        for (const Call& call : calls) run(call, frame.vertices.data(), output);
        return calls.size();
    }
    size_t ran = 0;
    for (const SDL_Rect& area : areas) {
        if (fromBase > 0) {
            fromBaseIn(area);
        } else {
            SDL_RenderSetClipRect(sdl_.get(), &area);
            SDL_SetRenderDrawBlendMode(sdl_.get(), SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, 255);
            SDL_RenderFillRect(sdl_.get(), &area);
        }
        for (const Call& call : calls) {
            if (!SDL_HasIntersection(&call.bounds, &area)) continue;
            run(call, frame.vertices.data(), area);
            ++ran;
        }
    }
    return ran;
}

// A veil is a translucent fill of the whole output, as behind a panel or in a fade. The one that stayed from
// the last frame marks where the base ends: what lies beneath it is kept up to date by the same damage as the
// picture, and comes into the picture by a copy. The veil itself is drawn every time, which is cheap in the
// software renderer's output and would not be in the base.
size_t Renderer::updateBase(const Frame& now, bool whole) {
    const SDL_Rect output{0, 0, now.width, now.height};
    const auto isVeil = [&output](const Call& call) {
        return call.kind == Call::Kind::Fill && call.blend == SDL_BLENDMODE_BLEND &&
               SDL_RectEquals(&call.bounds, &output);
    };
    if (!shown_ || shown_->width != now.width || shown_->height != now.height) return 0;
    const auto stayedVeil = [this, &isVeil](const Call& call) {
        return isVeil(call) && std::ranges::any_of(shown_->calls, [&call](const Call& before) {
                   return before.hash == call.hash;
               });
    };
    size_t veil = now.calls.size();
    while (veil > 0 && !stayedVeil(now.calls[veil - 1])) --veil;
    // None, or nothing beneath it.
    if (veil <= 1) return 0;
    --veil;

    auto beneath = std::make_unique<Frame>(now.firstCalls(veil));
    int width = 0;
    int height = 0;
    bool anew = !base_ || SDL_QueryTexture(base_, nullptr, nullptr, &width, &height) != 0 ||
                width != now.width || height != now.height || !baseFrame_ ||
                baseVeil_ != now.calls[veil].hash || baseFrame_->width != now.width ||
                baseFrame_->height != now.height;
    std::vector<SDL_Rect> areas;
    if (!anew) {
        areas = damage(*baseFrame_, *beneath);
        anew = wholeIsCheaper(areas, output);
    }
    // A base is made anew in a frame drawn whole, of what mostly stayed as it was beneath the same veil in
    // the last frame: what changes all over beneath the veil costs less drawn with the rest, and so does a
    // frame drawn in parts. What moves a little beneath, as a scrolling line does, is then kept up to date
    // in the base like any damage.
    const auto mostlyStayed = [&] {
        const uint64_t veilHash = now.calls[veil].hash;
        const auto last = std::find_if(shown_->calls.rbegin(), shown_->calls.rend(),
                                       [veilHash](const Call& call) { return call.hash == veilHash; });
        if (last == shown_->calls.rend()) return false;
        const auto before = static_cast<size_t>(std::distance(shown_->calls.begin(), std::prev(last.base())));
        return !wholeIsCheaper(damage(shown_->firstCalls(before), *beneath), output);
    };
    if (anew && (!whole || !mostlyStayed())) {
        baseFrame_.reset();
        return 0;
    }
    if (anew) keepTarget(base_, now.width, now.height);
    if (!base_) return 0;
    if (anew || !areas.empty()) {
        SDL_Texture* const target = SDL_GetRenderTarget(sdl_.get());
        SDL_SetRenderTarget(sdl_.get(), base_);
        drawAll(*beneath, areas, anew);
        SDL_SetRenderTarget(sdl_.get(), target);
    }
    baseVeil_ = now.calls[veil].hash;
    baseFrame_ = std::move(beneath);
    return veil;
}

void Renderer::run(const Call& call, const SDL_Vertex* vertices, const SDL_Rect& area) {
    const SDL_Rect clip = meet(call.clip, area);
    if (SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(sdl_.get(), &clip);
    switch (call.kind) {
        case Call::Kind::Copy:
            SDL_SetTextureBlendMode(call.texture, call.blend);
            SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
            SDL_SetTextureAlphaMod(call.texture, call.color.a);
            SDL_RenderCopy(sdl_.get(), call.texture, &call.from, &call.to);
            break;
        case Call::Kind::Fan:
            if (call.texture) {
                SDL_SetTextureBlendMode(call.texture, call.blend);
                SDL_SetTextureColorMod(call.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(call.texture, 255);
            }
            SDL_SetRenderDrawBlendMode(sdl_.get(), SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(sdl_.get(), call.texture, vertices + call.firstVertex,
                               static_cast<int>(call.vertexCount), nullptr, 0);
            break;
        case Call::Kind::Fill:
            if (call.blend == SDL_BLENDMODE_BLEND && blendIntoOutput(call, clip)) break;
            SDL_SetRenderDrawBlendMode(sdl_.get(), call.blend);
            SDL_SetRenderDrawColor(sdl_.get(), call.color.r, call.color.g, call.color.b, call.color.a);
            SDL_RenderFillRect(sdl_.get(), &call.to);
            break;
    }
}

// Translucent fills, such as the veil behind every panel, are what the software renderer spends the most on:
// they are made here with its rounding, only faster.
bool Renderer::blendIntoOutput(const Call& call, const SDL_Rect& clip) {
    if (!direct_ || SDL_GetRenderTarget(sdl_.get())) return false;
    SDL_Window* const window = memory_ ? nullptr : SDL_RenderGetWindow(sdl_.get());
    SDL_Surface* const surface = memory_ ? memory_ : window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || SDL_MUSTLOCK(surface) ||
        (surface->format->format != SDL_PIXELFORMAT_RGB888 &&
         surface->format->format != SDL_PIXELFORMAT_ARGB8888))
        return false;
    const SDL_Rect rect = meet(meet(call.to, clip), {0, 0, surface->w, surface->h});
    // What was asked for before lands first.
    SDL_RenderFlush(sdl_.get());
    if (!SDL_RectEmpty(&rect)) blendFill(*surface, rect, call.color);
    return true;
}

void Renderer::add(Call call, std::span<const SDL_Vertex> vertices, Texture* texture) {
    call.clip = snapped(clips_.back());
    uint64_t hash = mixed(static_cast<uint64_t>(call.kind), static_cast<uint64_t>(call.blend));
    hash = mixed(hash, (static_cast<uint64_t>(call.color.r) << 24) | (call.color.g << 16) |
                           (call.color.b << 8) | call.color.a);
    hash = mixed(mixed(mixed(mixed(hash, call.textureId), call.from), call.to), call.clip);
    if (call.kind == Call::Kind::Fan) {
        SDL_Rect box{};
        float left = vertices[0].position.x;
        float right = left;
        float bottom = vertices[0].position.y;
        float top = bottom;
        for (const SDL_Vertex& vertex : vertices) {
            left = std::min(left, vertex.position.x);
            right = std::max(right, vertex.position.x);
            bottom = std::min(bottom, vertex.position.y);
            top = std::max(top, vertex.position.y);
            hash = mixed(hash, (bitsOf(vertex.position.x) << 32) | bitsOf(vertex.position.y));
            hash = mixed(hash, (bitsOf(vertex.tex_coord.x) << 32) | bitsOf(vertex.tex_coord.y));
            hash = mixed(hash, (static_cast<uint64_t>(vertex.color.r) << 24) | (vertex.color.g << 16) |
                                   (vertex.color.b << 8) | vertex.color.a);
        }
        // A pixel more on each side than the triangles cover, for the rasteriser's rounding.
        const auto low = [](float value) { return static_cast<int>(std::floor(std::max(value, -1e6f))) - 1; };
        const auto high = [](float value) { return static_cast<int>(std::ceil(std::min(value, 1e6f))) + 1; };
        box = {low(left), low(bottom), high(right) - low(left), high(top) - low(bottom)};
        call.bounds = meet(box, call.clip);
    } else {
        call.bounds = meet(call.to, call.clip);
    }
    call.hash = hash;
    call.exact = call.kind == Call::Kind::Fill ||
                 (call.kind == Call::Kind::Copy && call.from.w == call.to.w && call.from.h == call.to.h);

    if (!recording_) {
        run(call, vertices.data(), call.clip);
        return;
    }
    call.firstVertex = static_cast<uint32_t>(frame_->vertices.size());
    call.vertexCount = static_cast<uint32_t>(vertices.size());
    frame_->vertices.insert(frame_->vertices.end(), vertices.begin(), vertices.end());
    if (texture) {
        if (TexturePtr alive = texture->weak_from_this().lock()) frame_->textures.push_back(std::move(alive));
    }
    frame_->calls.push_back(call);
}

size_t Renderer::recordedCalls() const {
    return frame_->calls.size();
}

bool Renderer::coversOutput(size_t place) const {
    if (!recording_ || place >= frame_->calls.size()) return false;
    const Call& call = frame_->calls[place];
    const SDL_Rect output{0, 0, frame_->width, frame_->height};
    return call.kind != Call::Kind::Fan && call.blend == SDL_BLENDMODE_NONE && holds(call.bounds, output);
}

bool Renderer::keepTarget(SDL_Texture*& target, int width, int height) {
    int oldWidth = 0;
    int oldHeight = 0;
    if (target && SDL_QueryTexture(target, nullptr, nullptr, &oldWidth, &oldHeight) == 0 &&
        oldWidth == width && oldHeight == height) {
        return false;
    }
    if (target) SDL_DestroyTexture(std::exchange(target, nullptr));
    if (width > 0 && height > 0)
        target =
            SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    return true;
}

void Renderer::readTarget(SDL_Texture* target, const Frame& frame, std::vector<uint32_t>& pixels) {
    // Kept from frame to frame: a new buffer every frame costs more than the comparison.
    pixels.resize(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height));
    SDL_SetRenderTarget(sdl_.get(), target);
    SDL_RenderReadPixels(sdl_.get(), nullptr, sdl::kPixelFormat, pixels.data(), frame.width * 4);
}

// A scaled copy is sampled from where its clipped part begins, so that drawing part of it shifts its pixels
// and it must be drawn whole: a large scaled picture under a small animation would cost its whole area in
// every frame. Kept at its scale, it is an unscaled copy that can be drawn in part.
void Renderer::prescale(Call& call) {
    if (!recording_ || !(direct_ || kept_)) return;
    uint64_t key =
        mixed(mixed(call.textureId, call.from), (static_cast<uint64_t>(call.to.w) << 32) | call.to.h);
    auto found = scaled_.find(key);
    if (found == scaled_.end()) {
        const int64_t pixels = areaOf(call.to);
        const int64_t most = kMostScaledOutputs * frame_->width * frame_->height;
        // Only a scale that lasts: one that changes in every frame would make a picture in every frame.
        if (!scaledBefore_.contains(key) || scaledPixels_ + pixels > most) {
            scaledNow_.insert(key);
            return;
        }
        SDL_Texture* const made =
            SDL_CreateTexture(sdl_.get(), sdl::kPixelFormat, SDL_TEXTUREACCESS_TARGET, call.to.w, call.to.h);
        if (!made) return;
        SDL_Texture* const target = SDL_GetRenderTarget(sdl_.get());
        SDL_SetRenderTarget(sdl_.get(), made);
        SDL_SetTextureBlendMode(call.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(call.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(call.texture, 255);
        const SDL_FRect whole{0, 0, static_cast<float>(call.to.w), static_cast<float>(call.to.h)};
        SDL_RenderCopyF(sdl_.get(), call.texture, &call.from, &whole);
        SDL_SetRenderTarget(sdl_.get(), target);
        static uint64_t count = 0;
        found = scaled_.emplace(key, Scaled{made, (1ULL << 63) | ++count, false}).first;
        scaledPixels_ += pixels;
    }
    found->second.used = true;
    call.texture = found->second.texture;
    call.textureId = found->second.id;
    call.from = {0, 0, call.to.w, call.to.h};
}

void Renderer::dropUnusedScaled() {
    for (auto entry = scaled_.begin(); entry != scaled_.end();) {
        if (std::exchange(entry->second.used, false)) {
            ++entry;
            continue;
        }
        int width = 0;
        int height = 0;
        SDL_QueryTexture(entry->second.texture, nullptr, nullptr, &width, &height);
        scaledPixels_ -= static_cast<int64_t>(width) * height;
        SDL_DestroyTexture(entry->second.texture);
        entry = scaled_.erase(entry);
    }
    scaledBefore_ = std::exchange(scaledNow_, {});
}

void Renderer::compareWithFullDrawing(std::function<void(const Image&, const Image&)> onDifference) {
    onDifference_ = std::move(onDifference);
}

void Renderer::takeAsReference() {
    if (!recording_ || !onDifference_) return;
    if (!reference_) reference_ = std::make_unique<Frame>();
    std::swap(reference_, frame_);
    frame_->clear(reference_->width, reference_->height);
    clips_.resize(1);
}

void Renderer::present() {
    SDL_Window* const window = direct_ ? SDL_RenderGetWindow(sdl_.get()) : nullptr;
    if (!window || presented_.empty()) return SDL_RenderPresent(sdl_.get());
    // Only what was drawn again goes to the screen.
    SDL_RenderFlush(sdl_.get());
    SDL_UpdateWindowSurfaceRects(window, presented_.data(), static_cast<int>(presented_.size()));
}

bool Renderer::withinPreparingTime() const {
    return std::chrono::steady_clock::now() - frameBegan_ < kPreparingTime;
}

void Renderer::frameStarts() {
    frameStarted_ = std::chrono::steady_clock::now();
}

bool Renderer::mayPrepare() const {
    const bool heldForLong =
        holdingSince_ && std::chrono::steady_clock::now() - *holdingSince_ >= kLongestHold;
    return !holdsForPixels() || heldForLong || withinPreparingTime();
}

SDL_Texture* Renderer::upload(Texture& texture) {
    if (texture.uploaded_ && !texture.pixels_.valid() && texture.image_.pixels.empty())
        return texture.owner_.expired() ? nullptr : texture.uploaded_;
    if (texture.pixels_.valid()) {
        constexpr auto kReady = std::future_status::ready;
        bool made = texture.pixels_.wait_for(std::chrono::seconds(0)) == kReady;
        // A frame is held back for pixels still being made for as long as they take: the workers always get
        // through them, and a frame that waited would wait for threads that a busy machine may not let run.
        const bool mayHold = holdsForPixels() || captureHolds_;
        // An icon is worth a short wait, within the frame's time for preparations, and one that no worker
        // has begun is made here; on a busy machine the workers may not run for milliseconds, and the
        // frame is then held back as for a large picture.
        if (!made && texture.waited_ && mayHold) {
            if (withinPreparingTime()) workers::runHereUnlessBegun(texture.job_);
            made = texture.pixels_.wait_until(frameBegan_ + kPreparingTime) == kReady;
        }
        if (!made && mayHold) {
            holding_ = true;
            captureMissed_ = captureHolds_;
            return nullptr;
        }
        // A whole frame is asked for: it waits for its pixels, and makes them itself when no worker has
        // begun them.
        if (!made) workers::runHereUnlessBegun(texture.job_);
        texture.image_ = texture.pixels_.get();
        texture.opaque_ = texture.image_.isOpaque();
    }
    if (const Image& image = texture.image_; !image.pixels.empty()) {
        // Without an alpha channel, the software renderer copies rows instead of blending pixels.
        const Uint32 format = texture.opaque_ ? SDL_PIXELFORMAT_XRGB8888 : sdl::kPixelFormat;
        texture.uploaded_ =
            SDL_CreateTexture(sdl_.get(), format, SDL_TEXTUREACCESS_STREAMING, image.width, image.height);
        if (texture.uploaded_) {
            SDL_UpdateTexture(texture.uploaded_, nullptr, image.pixels.data(), image.width * 4);
            SDL_SetTextureScaleMode(texture.uploaded_, SDL_ScaleModeLinear);
            texture.owner_ = sdl_;
        }
        texture.image_ = {};
    }
    return texture.owner_.expired() ? nullptr : texture.uploaded_;
}

namespace {

SDL_BlendMode blendOf(bool opaqueTexture, Color tint, Blend blend) {
    return blend == Blend::Additive         ? SDL_BLENDMODE_ADD
           : opaqueTexture && tint.a == 255 ? SDL_BLENDMODE_NONE
                                            : SDL_BLENDMODE_BLEND;
}

}  // namespace

void Renderer::drawTexture(const Transform& transform, Texture& texture, const Rect& source,
                           const Rect& target, Color tint, Blend blend) {
    const Rect box = transform.bounds(target);
    if (tint.a == 0 || source.empty() || box.intersection(clips_.back()).empty()) return;

    const bool mirrored = transform.a < 0 || transform.d > 0;
    if (mirrored || !isUpright(transform)) {
        drawFan(transform, &texture, corners(target, source), tint, blend);
        return;
    }
    // The common case; a copy is several times faster than triangles on the software renderer.
    Call call;
    call.kind = Call::Kind::Copy;
    call.from = snapped(source);
    call.to = snapped(box);
    call.texture = upload(texture);
    if (!call.texture || SDL_RectEmpty(&call.from) || SDL_RectEmpty(&call.to)) return;
    call.textureId = texture.id_;
    call.blend = blendOf(texture.opaque_, tint, blend);
    call.color = {tint.r, tint.g, tint.b, tint.a};
    if (call.from.w != call.to.w || call.from.h != call.to.h) prescale(call);
    add(call, {}, &texture);
}

void Renderer::drawFan(const Transform& transform, Texture* texture, std::span<const Vertex> vertices,
                       Color tint, Blend blend) {
    Call call;
    call.kind = Call::Kind::Fan;
    call.texture = texture ? upload(*texture) : nullptr;
    if (vertices.size() < 3 || clips_.back().empty() || (texture && !call.texture)) return;

    const Size size = texture ? texture->size() : Size(1, 1);
    std::vector<SDL_Vertex> triangles;
    triangles.reserve(3 * (vertices.size() - 2));
    for (size_t i = 2; i < vertices.size(); ++i) {
        for (const Vertex& vertex : {vertices[0], vertices[i - 1], vertices[i]}) {
            const Vec2 at = transform.apply(vertex.position);
            triangles.push_back({{at.x, at.y},
                                 {tint.r, tint.g, tint.b, tint.a},
                                 {vertex.texel.x / size.width, vertex.texel.y / size.height}});
        }
    }
    if (texture) {
        call.textureId = texture->id_;
        call.blend = blendOf(texture->opaque_, tint, blend);
    }
    add(call, triangles, texture);
}

void Renderer::fillRect(const Transform& transform, const Rect& rect, Color color) {
    if (color.a == 0 || rect.empty()) return;
    if (!isUpright(transform)) {
        drawFan(transform, nullptr, corners(rect, {}), color);
        return;
    }
    Call call;
    call.kind = Call::Kind::Fill;
    call.to = snapped(transform.bounds(rect).intersection(clips_.back()));
    if (SDL_RectEmpty(&call.to)) return;
    call.blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    call.color = {color.r, color.g, color.b, color.a};
    add(call, {}, nullptr);
}

void Renderer::drawLine(const Transform& transform, Vec2 from, Vec2 to, float width, Color color) {
    const float length = (to - from).length();
    if (length == 0) return;
    const Vec2 along = (to - from) * (1 / length);
    const Transform onLine{along.x, along.y, -along.y, along.x, from.x, from.y};
    fillRect(transform * onLine, {0, -width / 2, length, width}, color);
}

void Renderer::pushClip(const Transform& transform, const Rect& rect) {
    const SDL_Rect box = snapped(transform.bounds(rect).intersection(clips_.back()));
    clips_.emplace_back(box.x, box.y, box.w, box.h);
}

void Renderer::popClip() {
    clips_.pop_back();
}

TexturePtr Renderer::capture(const std::function<void()>& draw) {
    const SDL_Rect output = snapped(clips_.front());
    SDL_Texture* const target =
        SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_TARGET, output.w, output.h);
    if (!target) return nullptr;

    auto texture = std::make_shared<Texture>(Image());
    texture->size_ = {output.w, output.h};
    texture->uploaded_ = target;
    texture->owner_ = sdl_;

    // Drawn at once, not written down with the frame. In a frame that may be held back, a picture still being
    // made holds it back rather than making the game wait, and the picture is taken in a later frame.
    captureHolds_ = holdsForPixels();
    captureMissed_ = false;
    const bool recording = std::exchange(recording_, false);
    SDL_SetRenderTarget(sdl_.get(), target);
    fillRect({}, clips_.front(), kBlack);
    draw();
    SDL_SetRenderTarget(sdl_.get(), nullptr);
    recording_ = recording;
    captureHolds_ = false;
    return std::exchange(captureMissed_, false) ? nullptr : texture;
}

TexturePtr Renderer::captureShown() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl_.get(), &width, &height);
    if (redrawAll_ || !shown_ || shown_->width != width || shown_->height != height) return nullptr;
    if (!direct_ && !kept_) return nullptr;
    SDL_Texture* const made =
        SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_XRGB8888,
                          direct_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET, width, height);
    if (!made) return nullptr;
    auto texture = std::make_shared<Texture>(Image());
    texture->size_ = {width, height};
    texture->uploaded_ = made;
    texture->owner_ = sdl_;
    SDL_RenderSetClipRect(sdl_.get(), nullptr);
    if (direct_) {
        // Read straight into the texture's memory: the output is in memory too.
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(made, nullptr, &pixels, &pitch) != 0) return nullptr;
        const int read = SDL_RenderReadPixels(sdl_.get(), nullptr, SDL_PIXELFORMAT_XRGB8888, pixels, pitch);
        SDL_UnlockTexture(made);
        return read == 0 ? texture : nullptr;
    }
    SDL_SetRenderTarget(sdl_.get(), made);
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl_.get(), kept_, nullptr, nullptr);
    SDL_SetRenderTarget(sdl_.get(), nullptr);
    return texture;
}

Image Renderer::readPixels() {
    const SDL_Rect output = snapped(clips_.front());
    Image image(output.w, output.h);
    SDL_RenderSetClipRect(sdl_.get(), nullptr);
    SDL_RenderReadPixels(sdl_.get(), &output, sdl::kPixelFormat, image.pixels.data(), image.width * 4);
    return image;
}

}  // namespace engine
