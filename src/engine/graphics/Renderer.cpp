#include "engine/graphics/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Workers.h"

namespace engine {
namespace {

constexpr float kNearlyZero = 1e-4f;
// Pictures kept at their scale take at most this many times the output's pixels: enough for a screen with
// the larger pictures of its lists and a backdrop of a panel over it, in a stretched window. One that finds
// no room is drawn whole wherever damage touches it.
constexpr int64_t kMostScaledOutputs = 4;

bool isUpright(const Transform& transform) {
    return std::abs(transform.b) < kNearlyZero && std::abs(transform.c) < kNearlyZero;
}

/// Upright or turned by a quarter: what it maps a rectangle to is an upright rectangle.
bool keepsRectanglesUpright(const Transform& transform) {
    return isUpright(transform) ||
           (std::abs(transform.a) < kNearlyZero && std::abs(transform.d) < kNearlyZero);
}

/// The whole number at or below `value`, which is held within what an `int` can hold. As fast as a
/// conversion: every call rounds its corners, many times in a frame.
int floorToInt(float value) {
    constexpr float kFarthest = 1e9f;
    const float held = std::min(std::max(value, -kFarthest), kFarthest);
    const int truncated = static_cast<int>(held);
    return static_cast<float>(truncated) > held ? truncated - 1 : truncated;
}

// Each edge is rounded by itself, so that neighbours meet without a seam and unscaled pictures stay sharp.
PixelBox snapped(const Rect& rect) {
    // Slightly off the half, where centred pictures of odd size lie and both edges must round alike.
    const auto round = [](float value) { return floorToInt(value + 0.49f); };
    const int left = round(rect.x);
    const int top = round(rect.y);
    return {left, top, round(rect.right()) - left, round(rect.top()) - top};
}

Rect rectOf(const PixelBox& box) {
    return {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
            static_cast<float>(box.height)};
}

std::array<Vertex, 4> corners(const Rect& target, const Rect& source) {
    return {{{{target.x, target.y}, {source.x, source.top()}},
             {{target.right(), target.y}, {source.right(), source.top()}},
             {{target.right(), target.top()}, {source.right(), source.y}},
             {{target.x, target.top()}, {source.x, source.y}}}};
}

Mix mixOf(bool opaquePicture, Color tint, Blend blend) {
    return blend == Blend::Additive ? Mix::Add : opaquePicture && tint.a == 255 ? Mix::Replace : Mix::Over;
}

uint64_t nextCanvasNumber() {
    static uint64_t count = 0;
    return ++count;
}

uint64_t scaleKey(const DrawCall& call) {
    uint64_t key = call.pictureId;
    for (const int value :
         {call.from.x, call.from.y, call.from.width, call.from.height, call.to.width, call.to.height})
        key = (key ^ static_cast<uint32_t>(value)) * 0x100'0000'01b3ULL;
    return key;
}

std::shared_ptr<Canvas> canvasFor(const std::shared_ptr<SDL_Renderer>& renderer, SDL_Surface* memory) {
    SDL_RendererInfo info{};
    const bool software =
        SDL_GetRendererInfo(renderer.get(), &info) == 0 && info.name == std::string_view("software");
    if (software) {
        if (std::unique_ptr<Canvas> pixels = makePixelCanvas(*renderer, memory)) return pixels;
    }
    return makeRendererCanvas(renderer);
}

}  // namespace

Renderer::Renderer(std::shared_ptr<SDL_Renderer> renderer, SDL_Surface* memory)
    : canvas_(canvasFor(renderer, memory)),
      canvasNumber_(nextCanvasNumber()),
      frame_(std::make_unique<RecordedFrame>()) {
    outputKeepsPicture_ = canvas_->keepsOutput();
}

Renderer::~Renderer() = default;

bool Renderer::composites() const {
    return canvas_->drawsPartsExactly();
}

Transform Renderer::beginFrame(Size design) {
    const PixelBox output = canvas_->output();
    pixelScale_ = {output.width / design.width, output.height / design.height};
    clips_.assign(1, output);
    frame_->clear(output.width, output.height);
    recording_ = true;
    hold_.drawingBegins();
    return Transform::translation({0, output.height}) * Transform::scaling(pixelScale_.x, -pixelScale_.y);
}

bool Renderer::endFrame() {
    recording_ = false;
    if (hold_.drawingEnds()) {
        // What is on show stays, and so does the frame that it is compared with.
        frame_->clear(frame_->width, frame_->height);
        reference_.reset();
        dropUnusedScaled();
        redrawnShare_ = 0;
        return false;
    }
    drawnCalls_ = 0;
    const RecordedFrame& now = *frame_;
    const PixelBox output = now.output();
    const bool fresh = !outputKeepsPicture_ && keepPicture(picture_, now.width, now.height);
    const bool keeps = outputKeepsPicture_ || picture_;
    bool whole = fresh || redrawAll_ || !keeps || !shown_ || shown_->width != now.width ||
                 shown_->height != now.height;
    redrawAll_ = false;
    std::vector<PixelBox> areas;
    if (!whole) {
        areas = damage(*shown_, now);
        whole = wholeIsCheaper(areas, output);
    }

    const bool drawn = whole || !areas.empty();
    const size_t based = drawn && keeps ? updateBase(now, whole) : 0;
    if (outputKeepsPicture_ || !picture_) {
        // Without a picture of its own every frame is whole.
        if (drawn) drawnCalls_ = drawAll(now, areas, whole, based);
    } else if (drawn) {
        setTarget(picture_.get());
        drawnCalls_ = drawAll(now, areas, whole, based);
        setTarget(nullptr);
        copyArea(*picture_, output);
    }
    if (whole) {
        presented_.assign(1, output);
        redrawnShare_ = 1;
    } else {
        presented_ = areas;
        redrawnShare_ = 0;
        for (const PixelBox& area : areas) redrawnShare_ += static_cast<double>(area.area());
        redrawnShare_ /= static_cast<double>(std::max<int64_t>(1, output.area()));
    }

    // A frame drawn whole from its first call is the drawing that the others are compared with.
    const std::unique_ptr<RecordedFrame> reference = std::move(reference_);
    if (onDifference_ && keeps && (!whole || reference || based > 0)) compare(now, reference.get());

    dropUnusedScaled();
    if (!shown_) shown_ = std::make_unique<RecordedFrame>();
    std::swap(shown_, frame_);
    shown_->kept.clear();  // what the next frame draws keeps its own
    return drawn;
}

void Renderer::drawShownAgain() {
    if (!shown_) return;
    setTarget(outputKeepsPicture_ ? nullptr : picture_.get());
    drawAll(*shown_, {}, true);
    setTarget(nullptr);
}

void Renderer::compare(const RecordedFrame& now, const RecordedFrame* reference) {
    keepPicture(fullDrawing_, now.width, now.height);
    if (!fullDrawing_) return;
    setTarget(fullDrawing_.get());
    drawAll(reference ? *reference : now, {}, true);
    setTarget(nullptr);
    canvas_->read(fullDrawing_.get(), fullPixels_);
    canvas_->read(outputKeepsPicture_ ? nullptr : picture_.get(), trackedPixels_);
    if (trackedPixels_ == fullPixels_) return;
    Image tracked(now.width, now.height);
    Image full(now.width, now.height);
    tracked.pixels = trackedPixels_;
    full.pixels = fullPixels_;
    onDifference_(tracked, full);
}

void Renderer::setTarget(Picture* picture) {
    target_ = picture;
    canvas_->setTarget(picture);
}

void Renderer::copyArea(Picture& picture, const PixelBox& area) {
    DrawCall copy;
    copy.kind = DrawCall::Kind::Copy;
    copy.mix = Mix::Replace;
    copy.picture = &picture;
    copy.from = copy.to = copy.clip = copy.bounds = area;
    canvas_->draw(copy, {}, area);
}

size_t Renderer::drawAll(const RecordedFrame& frame, const std::vector<PixelBox>& areas, bool whole,
                         size_t fromBase) {
    const PixelBox output = frame.output();
    const auto calls = std::span(frame.calls).subspan(fromBase);
    const auto begin = [&](const PixelBox& area) {
        fromBase > 0 ? copyArea(*beneathVeil_, area) : canvas_->clear(area);
    };
    if (whole) {
        begin(output);
        for (const DrawCall& call : calls) canvas_->draw(call, frame.vertices, output);
        return calls.size();
    }
    size_t ran = 0;
    for (const PixelBox& area : areas) {
        begin(area);
        for (const DrawCall& call : calls) {
            if (overlap(call.bounds, area).empty()) continue;
            canvas_->draw(call, frame.vertices, area);
            ++ran;
        }
    }
    return ran;
}

// The veil that stayed from the last frame marks where the base ends: what lies beneath it is kept up to
// date by the same damage as the picture, and comes into the picture by a copy. The veil itself is drawn
// every time, which is cheap in the output and would not be in the base.
size_t Renderer::updateBase(const RecordedFrame& now, bool whole) {
    const PixelBox output = now.output();
    if (!shown_ || shown_->width != now.width || shown_->height != now.height) return 0;
    const auto stayedVeil = [this, &output](const DrawCall& call) {
        return isVeil(call, output) && std::ranges::any_of(shown_->calls, [&call](const DrawCall& before) {
                   return before.hash == call.hash;
               });
    };
    size_t veil = now.calls.size();
    while (veil > 0 && !stayedVeil(now.calls[veil - 1])) --veil;
    // None, or nothing beneath it.
    if (veil <= 1) return 0;
    --veil;

    auto beneath = std::make_unique<RecordedFrame>(now.firstCalls(veil));
    bool anew = !beneathVeil_ || beneathVeil_->width != now.width || beneathVeil_->height != now.height ||
                !beneathVeilCalls_ || veilHash_ != now.calls[veil].hash ||
                beneathVeilCalls_->width != now.width || beneathVeilCalls_->height != now.height;
    std::vector<PixelBox> areas;
    if (!anew) {
        areas = damage(*beneathVeilCalls_, *beneath);
        anew = wholeIsCheaper(areas, output);
    }
    // A base is made anew in a frame drawn whole, of what mostly stayed as it was beneath the same veil in
    // the last frame: what changes all over beneath the veil costs less drawn with the rest, and so does a
    // frame drawn in parts. What moves a little beneath, as a scrolling line does, is then kept up to date
    // in the base like any damage.
    const auto mostlyStayed = [&] {
        const uint64_t veilHash = now.calls[veil].hash;
        const auto last = std::find_if(shown_->calls.rbegin(), shown_->calls.rend(),
                                       [veilHash](const DrawCall& call) { return call.hash == veilHash; });
        if (last == shown_->calls.rend()) return false;
        const auto before = static_cast<size_t>(std::distance(shown_->calls.begin(), std::prev(last.base())));
        return !wholeIsCheaper(damage(shown_->firstCalls(before), *beneath), output);
    };
    if (anew && (!whole || !mostlyStayed())) {
        beneathVeilCalls_.reset();
        return 0;
    }
    if (anew) keepPicture(beneathVeil_, now.width, now.height);
    if (!beneathVeil_) return 0;
    if (anew || !areas.empty()) {
        Picture* const target = target_;
        setTarget(beneathVeil_.get());
        drawAll(*beneath, areas, anew);
        setTarget(target);
    }
    veilHash_ = now.calls[veil].hash;
    beneathVeilCalls_ = std::move(beneath);
    return veil;
}

void Renderer::add(DrawCall& call, std::span<const Vertex> vertices, Texture* texture) {
    call.clip = clips_.back();
    seal(call, vertices, canvas_->drawsPartsExactly());
    if (!recording_) {
        canvas_->draw(call, vertices, call.clip);
        return;
    }
    call.firstVertex = static_cast<uint32_t>(frame_->vertices.size());
    call.vertexCount = static_cast<uint32_t>(vertices.size());
    frame_->vertices.insert(frame_->vertices.end(), vertices.begin(), vertices.end());
    // A nine-slice draws one picture nine times over; it is held once.
    if (texture && (frame_->kept.empty() || frame_->kept.back().get() != texture)) {
        if (TexturePtr alive = texture->weak_from_this().lock()) frame_->kept.push_back(std::move(alive));
    }
    frame_->calls.push_back(call);
}

bool Renderer::coversOutput(size_t place) const {
    if (!recording_ || place >= frame_->calls.size()) return false;
    const DrawCall& call = frame_->calls[place];
    return call.hides() && encloses(call.bounds, frame_->output());
}

bool Renderer::keepPicture(std::shared_ptr<Picture>& picture, int width, int height) {
    if (picture && picture->width == width && picture->height == height) return false;
    picture = canvas_->makePicture(width, height);
    return true;
}

// A scaled copy that a way of drawing samples from where its clipped part begins must be drawn whole: a large
// scaled picture under a small animation would cost its whole area in every frame. Kept at its scale, it is
// an unscaled copy that can be drawn in part.
void Renderer::prescale(DrawCall& call) {
    if (!recording_ || !(outputKeepsPicture_ || picture_)) return;
    // The same part of the same picture at the same size, wherever it lies.
    const uint64_t key = scaleKey(call);
    auto found = scaled_.find(key);
    if (found == scaled_.end()) {
        const int64_t pixels = call.to.area();
        const int64_t most = kMostScaledOutputs * frame_->width * frame_->height;
        // Only a scale that lasts: one that changes in every frame would make a picture in every frame.
        if (!scaledBefore_.contains(key) || scaledPixels_ + pixels > most) {
            scaledNow_.insert(key);
            return;
        }
        // With the picture's alpha, which the copy from it blends by.
        std::shared_ptr<Picture> made =
            canvas_->makePicture(call.to.width, call.to.height, call.picture->opaque);
        if (!made) return;
        Picture* const target = target_;
        setTarget(made.get());
        DrawCall copy = call;
        copy.mix = Mix::Replace;
        copy.color = kWhite;
        copy.to = copy.clip = copy.bounds = {0, 0, call.to.width, call.to.height};
        canvas_->draw(copy, {}, copy.to);
        setTarget(target);
        static uint64_t count = 0;
        found = scaled_.emplace(key, ScaledCopy{std::move(made), (1ULL << 63) | ++count, false}).first;
        scaledPixels_ += pixels;
    }
    found->second.used = true;
    call.picture = found->second.picture.get();
    call.pictureId = found->second.id;
    call.from = {0, 0, call.to.width, call.to.height};
}

void Renderer::dropUnusedScaled() {
    for (auto entry = scaled_.begin(); entry != scaled_.end();) {
        if (std::exchange(entry->second.used, false)) {
            ++entry;
            continue;
        }
        scaledPixels_ -= static_cast<int64_t>(entry->second.picture->width) * entry->second.picture->height;
        entry = scaled_.erase(entry);
    }
    scaledBefore_ = std::exchange(scaledNow_, {});
}

void Renderer::compareWithFullDrawing(std::function<void(const Image&, const Image&)> onDifference) {
    onDifference_ = std::move(onDifference);
}

void Renderer::takeAsReference() {
    if (!recording_ || !onDifference_) return;
    if (!reference_) reference_ = std::make_unique<RecordedFrame>();
    std::swap(reference_, frame_);
    frame_->clear(reference_->width, reference_->height);
    clips_.resize(1);
}

void Renderer::present() {
    // Only what was drawn again goes to the screen.
    canvas_->present(presented_);
}

Picture* Renderer::upload(Texture& texture) {
    if (texture.picture_ && !texture.pixels_.valid() && texture.image_.pixels.empty())
        return texture.canvas_ == canvasNumber_ ? texture.picture_.get() : nullptr;
    if (texture.pixels_.valid()) {
        constexpr auto kReady = std::future_status::ready;
        bool made = texture.pixels_.wait_for(std::chrono::seconds(0)) == kReady;
        // A frame is held back for pixels still being made for as long as they take: the workers always get
        // through them, and a frame that waited would wait for threads that a busy machine may not let run.
        const bool mayHold = hold_.mayHold();
        // An icon is worth a short wait, within the frame's time for preparations, and one that no worker
        // has begun is made here; on a busy machine the workers may not run for milliseconds, and the
        // frame is then held back as for a large picture.
        if (!made && texture.waited_ && mayHold) {
            if (hold_.withinPreparingTime()) workers::runHereUnlessBegun(texture.job_);
            made = texture.pixels_.wait_until(hold_.preparingEnds()) == kReady;
        }
        if (!made && mayHold) {
            hold_.holdThisFrame();
            captureMissed_ = true;
            return nullptr;
        }
        // A whole frame is asked for: it waits for its pixels, and makes them itself when no worker has
        // begun them.
        if (!made) workers::runHereUnlessBegun(texture.job_);
        texture.image_ = texture.pixels_.get();
        texture.opaque_ = texture.image_.isOpaque();
    }
    if (!texture.image_.pixels.empty()) {
        // The canvas takes the decoded pixels themselves: each picture is kept once.
        texture.picture_ = canvas_->upload(std::exchange(texture.image_, {}), texture.opaque_);
        if (texture.picture_) texture.canvas_ = canvasNumber_;
    }
    return texture.picture_ && texture.canvas_ == canvasNumber_ ? texture.picture_.get() : nullptr;
}

TexturePtr Renderer::textureOf(std::shared_ptr<Picture> picture) {
    if (!picture) return nullptr;
    auto texture = std::make_shared<Texture>(Image());
    texture->size_ = {picture->width, picture->height};
    texture->opaque_ = true;
    texture->picture_ = std::move(picture);
    texture->canvas_ = canvasNumber_;
    return texture;
}

void Renderer::drawTexture(const Transform& transform, Texture& texture, const Rect& source,
                           const Rect& target, Color tint, Blend blend) {
    const Rect box = transform.bounds(target);
    if (tint.a == 0 || source.empty() || box.intersection(rectOf(clips_.back())).empty()) return;

    if (!isUpright(transform)) {
        drawFan(transform, &texture, corners(target, source), tint, blend);
        return;
    }
    // The common case; a copy costs less than triangles, and its edges fall on whole pixels as those of the
    // pictures beside it do, mirrored or not. The output's y runs down.
    DrawCall call;
    call.kind = DrawCall::Kind::Copy;
    call.mirroredX = transform.a < 0;
    call.mirroredY = transform.d > 0;
    call.from = snapped(source);
    call.to = snapped(box);
    call.picture = upload(texture);
    if (!call.picture || call.from.empty() || call.to.empty()) return;
    call.pictureId = texture.id_;
    call.mix = mixOf(texture.opaque_, tint, blend);
    call.color = tint;
    if (call.scaled() && !call.mirrored() && !canvas_->drawsPartsExactly()) prescale(call);
    add(call, {}, &texture);
}

void Renderer::drawFan(const Transform& transform, Texture* texture, std::span<const Vertex> vertices,
                       Color tint, Blend blend) {
    DrawCall call;
    call.kind = DrawCall::Kind::Fan;
    call.picture = texture ? upload(*texture) : nullptr;
    if (vertices.size() < 3 || clips_.back().empty() || (texture && !call.picture)) return;

    std::vector<Vertex>& triangles = fanTriangles_;
    triangles.clear();
    for (size_t i = 2; i < vertices.size(); ++i) {
        for (const Vertex& vertex : {vertices[0], vertices[i - 1], vertices[i]})
            triangles.push_back({transform.apply(vertex.position), vertex.texel});
    }
    call.color = tint;
    call.mix = Mix::Over;
    if (texture) {
        call.pictureId = texture->id_;
        call.mix = mixOf(texture->opaque_, tint, blend);
    }
    add(call, triangles, texture);
}

void Renderer::fillRect(const Transform& transform, const Rect& rect, Color color) {
    if (color.a == 0 || rect.empty()) return;
    // A line along either axis, as a frame's edge, stays a fill of whole pixels: sharp, not smoothed.
    if (!keepsRectanglesUpright(transform)) {
        drawFan(transform, nullptr, corners(rect, {}), color);
        return;
    }
    DrawCall call;
    call.kind = DrawCall::Kind::Fill;
    call.to = snapped(transform.bounds(rect).intersection(rectOf(clips_.back())));
    if (call.to.empty()) return;
    call.mix = color.a == 255 ? Mix::Replace : Mix::Over;
    call.color = color;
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
    clips_.push_back(snapped(transform.bounds(rect).intersection(rectOf(clips_.back()))));
}

void Renderer::popClip() {
    clips_.pop_back();
}

TexturePtr Renderer::capture(const std::function<void()>& draw) {
    const PixelBox output = clips_.front();
    TexturePtr texture = textureOf(canvas_->makePicture(output.width, output.height));
    if (!texture) return nullptr;

    // Drawn at once, not written down with the frame. In a frame that may be held back, a picture still being
    // made holds it back rather than making the game wait, and the picture is taken in a later frame.
    captureMissed_ = false;
    const bool recording = std::exchange(recording_, false);
    Picture* const target = target_;
    setTarget(texture->picture_.get());
    fillRect({}, rectOf(clips_.front()), kBlack);
    draw();
    setTarget(target);
    recording_ = recording;
    return std::exchange(captureMissed_, false) ? nullptr : texture;
}

TexturePtr Renderer::captureShown() {
    const PixelBox output = canvas_->output();
    if (redrawAll_ || !shown_ || shown_->width != output.width || shown_->height != output.height)
        return nullptr;
    if (outputKeepsPicture_) return textureOf(canvas_->copyOfOutput());
    if (!picture_) return nullptr;
    TexturePtr texture = textureOf(canvas_->makePicture(output.width, output.height));
    if (!texture) return nullptr;
    Picture* const target = target_;
    setTarget(texture->picture_.get());
    copyArea(*picture_, output);
    setTarget(target);
    return texture;
}

Image Renderer::readPixels() {
    const PixelBox output = canvas_->output();
    Image image(output.width, output.height);
    canvas_->read(outputKeepsPicture_ ? nullptr : picture_.get(), image.pixels);
    image.pixels.resize(static_cast<size_t>(output.area()));
    return image;
}

}  // namespace engine
