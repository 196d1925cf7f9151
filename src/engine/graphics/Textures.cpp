#include "engine/graphics/Textures.h"

#include <atomic>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/graphics/Beside.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

struct Frame {
    std::string file;
    TexturePtr texture;
};

struct Cache {
    std::unordered_map<std::string, Frame> frames;
    std::unordered_map<std::string, TexturePtr> files;  // null: known to be missing
    /// By file. A picture that was unloaded while something still holds it need not be decoded again.
    std::unordered_map<std::string, std::weak_ptr<Texture>> alive;
    std::unordered_set<std::string> reported;
    std::function<void(const std::string&)> missingListener;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

TexturePtr decodeNow(const std::string& bytes) {
    auto image = decodeImage(bytes);
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

beside::Job<Image> decodeBeside(const std::string& file, std::string bytes, beside::Urgency urgency) {
    return beside::run(
        [file, bytes = std::move(bytes)] {
            std::optional<Image> image = decodeImage(bytes);
            if (!image) log::warning("missing or broken picture: %s", file);
            return std::move(image).value_or(Image());
        },
        urgency);
}

// A screen needs only a picture's size to lay itself out, so its pictures are decoded side by side
// meanwhile: a panel that opens in the middle of play would otherwise decode dozens of them in one frame.
// Only a frame that draws one at once waits for it. An icon takes no longer to decode than a frame held
// back for it would take, so the frame waits for it, and shows what it would have shown without the wait;
// unless its work has not run by the end of the frame's time for preparations, as on a busy machine.
TexturePtr decode(const std::string& file, std::string bytes) {
    constexpr float kLargePixels = 100 * 100;
    const std::optional<Size> size = pictureSize(bytes);
    if (!size) return decodeNow(bytes);
    const bool icon = size->width * size->height < kLargePixels;
    beside::Job<Image> job =
        decodeBeside(file, std::move(bytes), icon ? beside::Urgency::Urgent : beside::Urgency::Normal);
    return std::make_shared<Texture>(*size, std::move(job.result), icon, job.ticket);
}

TexturePtr load(const std::string& file) {
    std::weak_ptr<Texture>& alive = cache().alive[file];
    if (TexturePtr texture = alive.lock()) return texture;
    TexturePtr texture = decode(file, files::read(files::fullPath(file)).value_or(""));
    alive = texture;
    return texture;
}

}  // namespace

namespace {

uint64_t nextTextureId() {
    static std::atomic<uint64_t> count = 0;
    return ++count;
}

}  // namespace

Texture::Texture(Image image)
    : size_(image.width, image.height),
      id_(nextTextureId()),
      opaque_(image.isOpaque()),
      image_(std::move(image)) {}

Texture::Texture(Size size, std::future<Image> pixels, bool waited, beside::Ticket job)
    : size_(size),
      id_(nextTextureId()),
      opaque_(false),
      waited_(waited),
      pixels_(std::move(pixels)),
      job_(job) {}

Texture::~Texture() = default;

void forgetPicture(const std::string& path) {
    cache().files.erase(path);
    cache().alive.erase(path);
}

namespace textures {

TexturePtr tryFind(const std::string& name) {
    if (const auto found = cache().frames.find(name); found != cache().frames.end()) {
        Frame& frame = found->second;
        if (!frame.texture) frame.texture = load(frame.file);
        return frame.texture;
    }
    const auto [entry, isNew] = cache().files.try_emplace(name);
    if (isNew) entry->second = load(name);
    return entry->second;
}

TexturePtr find(const std::string& name) {
    TexturePtr texture = tryFind(name);
    if (!texture) {
        if (cache().reported.insert(name).second) log::warning("missing or broken picture: %s", name);
        if (cache().missingListener) cache().missingListener(name);
    }
    return texture;
}

void addFrame(const std::string& name, const std::string& file) {
    cache().frames.try_emplace(name, Frame{file, nullptr});
}

void removeFrame(const std::string& name) {
    cache().frames.erase(name);
}

bool hasFrame(const std::string& name) {
    return cache().frames.contains(name);
}

void dropUnused() {
    std::erase_if(cache().files, [](const auto& entry) { return entry.second.use_count() <= 1; });
    std::erase_if(cache().alive, [](const auto& entry) { return entry.second.expired(); });
}

void clear() {
    cache().frames.clear();
    cache().files.clear();
    cache().reported.clear();
}

void setMissingListener(std::function<void(const std::string&)> listener) {
    cache().missingListener = std::move(listener);
}

}  // namespace textures
}  // namespace engine
