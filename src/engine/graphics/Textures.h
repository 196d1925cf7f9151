#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/graphics/Image.h"
#include "engine/graphics/Workers.h"

namespace engine {

class Canvas;
struct Picture;

/// How the decoding of a picture by the workers has gone.
enum class Decoding { Under, Whole, Broken };

/// A picture that can be drawn. Its pixels move to the renderer when it is first drawn.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Image image);
    /// For pixels that another thread is still making, of `size`. A frame that would draw them before they
    /// are made is held back for a while, see `Renderer::endFrame`; with `waited` it first waits for them
    /// within its time for preparations. `job` is their work on the workers, which such a frame does itself
    /// when no worker has begun it. `picture` is the size of the picture that they are decoded from, when
    /// they are shrunk; `decoding` is set by the work that decodes them.
    Texture(Size size, std::future<Image> pixels, bool waited = false, workers::JobId job = 0,
            Size picture = {}, std::shared_ptr<const std::atomic<Decoding>> decoding = nullptr);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Size size() const { return size_; }
    Rect whole() const { return {{}, size_}; }
    /// The size of the picture that the pixels were decoded from: larger than `size` when it was shrunk to
    /// the size at which it is shown.
    Size pictureSize() const { return pictureSize_; }
    bool shrunk() const { return pictureSize_ != size_; }
    /// Whether its pixels are still being decoded by the workers, and whether they proved broken then; a
    /// broken one draws nothing.
    bool decoding() const { return decoding_ && *decoding_ == Decoding::Under; }
    bool broken() const { return decoding_ && *decoding_ == Decoding::Broken; }

private:
    friend class Renderer;

    Size size_;
    Size pictureSize_;
    uint64_t id_;  // never reused, unlike the address
    bool opaque_;
    bool waited_ = false;  // its pixels are waited for rather than the frame held back
    Image image_;
    std::future<Image> pixels_;  // valid until they are taken
    workers::JobId job_ = 0;
    std::shared_ptr<const std::atomic<Decoding>> decoding_;
    std::shared_ptr<Picture> picture_;  // its pixels as the canvas that drew it first keeps them
    uint64_t canvas_ = 0;               // the renderer whose canvas that is, by a number never reused
};

using TexturePtr = std::shared_ptr<Texture>;

/// The frame cache and the texture cache. A frame is a short name for a picture file; a file is decoded
/// when it is first asked for, by the workers (see `workers`): the frames that would draw a large one
/// before its pixels are made are held back, and those that would draw an icon wait for it a little.
///
/// Each file is decoded once, and kept at the largest size at which it has been asked for: a photo of
/// twelve megapixels shown as a face of 100 points takes the memory of that face, not of the photo. What no
/// sprite shows any longer stays decoded, the least recently used going first, within `kKeptBytes`.
namespace textures {

/// What the pictures that no sprite shows may take in memory, for a screen that is entered again.
inline constexpr size_t kKeptBytes = 8 << 20;

/// The picture of the loaded frame `name`, else of the file `name` (absolute, or among the assets).
/// A missing or broken one gives null and is logged once; a large one whose pixels prove damaged only once
/// decoded draws nothing. With `largest`, for a picture stretched to the size at which it is shown, a file
/// is decoded at no more than that many pixels in either direction, unless it is kept larger already;
/// without, it is whole.
TexturePtr find(const std::string& name, Size largest = {});
/// The same without complaint, for a picture that came from outside and may well be broken.
TexturePtr tryFind(const std::string& name, Size largest = {});
/// What is kept under `name`, at whatever size, or null; decodes nothing.
TexturePtr kept(const std::string& name);

/// The window's pixels per point at which pictures were last shown; for the size that a new one is decoded
/// at before it is first drawn.
void setPixelScale(Vec2 scale);
Vec2 pixelScale();
/// The bytes that the cache keeps decoded, shown or not.
size_t keptBytes();

/// Does nothing when a frame of that name is loaded.
void addFrame(const std::string& name, const std::string& file);
void removeFrame(const std::string& name);
bool hasFrame(const std::string& name);

/// Drops the files that are neither frames nor on any sprite, beyond `kKeptBytes`; done between scenes.
void dropUnused();
void clear();

/// Hears every name that `find` could not supply.
void setMissingListener(std::function<void(const std::string& name)> listener);

}  // namespace textures
}  // namespace engine
