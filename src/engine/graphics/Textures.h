#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/graphics/Beside.h"
#include "engine/graphics/Image.h"

namespace engine {

class Canvas;
struct Picture;

/// A picture that can be drawn. Its pixels move to the renderer when it is first drawn.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Image image);
    /// For pixels that another thread is still making, of `size`. A frame that would draw them before they
    /// are made is held back for a while, see `Renderer::endFrame`; with `waited` it first waits for them
    /// within its time for preparations. `job` is their work beside the game, which such a frame does itself
    /// when no worker has begun it.
    Texture(Size size, std::future<Image> pixels, bool waited = false, beside::Ticket job = 0);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Size size() const { return size_; }
    Rect whole() const { return {{}, size_}; }

private:
    friend class Renderer;

    Size size_;
    uint64_t id_;  // never reused, unlike the address
    bool opaque_;
    bool waited_ = false;  // its pixels are waited for rather than the frame held back
    Image image_;
    std::future<Image> pixels_;  // valid until they are taken
    beside::Ticket job_ = 0;
    std::shared_ptr<Picture> picture_;  // its pixels as the canvas that drew it first keeps them
    std::weak_ptr<Canvas> canvas_;
};

using TexturePtr = std::shared_ptr<Texture>;

/// The frame cache and the texture cache. A frame is a short name for a picture file; a file is decoded
/// when it is first asked for, and kept, beside the game (see `beside`): the frames that would draw a large
/// one before its pixels are made are held back, and those that would draw an icon wait for it a little.
namespace textures {

/// The picture of the loaded frame `name`, else of the file `name` (absolute, or among the assets).
/// A missing or broken one gives null and is logged once; a large one whose pixels prove damaged only once
/// decoded draws nothing.
TexturePtr find(const std::string& name);
/// The same without complaint, for a picture that came from outside and may well be broken.
TexturePtr tryFind(const std::string& name);

/// Does nothing when a frame of that name is loaded.
void addFrame(const std::string& name, const std::string& file);
void removeFrame(const std::string& name);
bool hasFrame(const std::string& name);

/// Drops the files that are neither frames nor on any sprite; done between scenes.
void dropUnused();
void clear();

/// Hears every name that `find` could not supply.
void setMissingListener(std::function<void(const std::string& name)> listener);

}  // namespace textures
}  // namespace engine
