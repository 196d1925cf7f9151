#include "engine/graphics/Textures.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/graphics/Workers.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

struct Frame {
    std::string file;
    TexturePtr texture;
};

struct File {
    TexturePtr texture;  // null: known to be missing
    uint64_t lastUse = 0;
};

struct Cache {
    std::unordered_map<std::string, Frame> frames;
    std::unordered_map<std::string, File> files;
    /// By file. A picture that was unloaded while something still holds it need not be decoded again.
    std::unordered_map<std::string, std::weak_ptr<Texture>> alive;
    std::unordered_set<std::string> reported;
    std::function<void(const std::string&)> missingListener;
    uint64_t uses = 0;
    Vec2 pixelScale{1, 1};
};

Cache& cache() {
    static Cache instance;
    return instance;
}

size_t bytesOf(const TexturePtr& texture) {
    return texture ? static_cast<size_t>(texture->size().width) *
                         static_cast<size_t>(texture->size().height) * sizeof(uint32_t)
                   : 0;
}

// Whether a kept picture is as large as one asked for; without `largest` it is asked for whole.
bool isLargeEnough(const Texture& texture, Size largest) {
    const Size wanted = decodedSize(texture.pictureSize(), largest);
    return wanted.width <= texture.size().width && wanted.height <= texture.size().height;
}

workers::Job<Image> decodeByWorkers(const std::string& file, std::string bytes, Size size,
                                    workers::Urgency urgency,
                                    std::shared_ptr<std::atomic<Decoding>> decoding) {
    return workers::run(
        [file, bytes = std::move(bytes), size, decoding = std::move(decoding)] {
            std::optional<Image> image = decodeImage(bytes, size);
            if (!image) log::warning("missing or broken picture: %s", file);
            *decoding = image ? Decoding::Whole : Decoding::Broken;
            return std::move(image).value_or(Image());
        },
        urgency);
}

// A screen needs only a picture's size to lay itself out, so its pictures are decoded side by side
// meanwhile: a panel that opens in the middle of play would otherwise decode dozens of them in one frame.
// Only a frame that draws one at once waits for it. An icon takes no longer to decode than a frame held
// back for it would take, so the frame waits for it, and shows what it would have shown without the wait;
// unless its work has not run by the end of the frame's time for preparations, as on a busy machine.
TexturePtr decode(const std::string& file, std::string bytes, Size largest) {
    constexpr float kLargePixels = 100 * 100;
    const std::optional<Size> picture = pictureSize(bytes);
    if (!picture) return nullptr;
    const Size size = decodedSize(*picture, largest);
    const bool icon = size.width * size.height < kLargePixels;
    auto decoding = std::make_shared<std::atomic<Decoding>>(Decoding::Under);
    workers::Job<Image> job = decodeByWorkers(
        file, std::move(bytes), size, icon ? workers::Urgency::Urgent : workers::Urgency::Normal, decoding);
    return std::make_shared<Texture>(size, std::move(job.result), icon, job.id, *picture,
                                     std::move(decoding));
}

TexturePtr load(const std::string& file, Size largest) {
    std::weak_ptr<Texture>& alive = cache().alive[file];
    const TexturePtr held = alive.lock();
    if (held && !held->broken() && isLargeEnough(*held, largest)) return held;
    // Never smaller than it is shown elsewhere.
    if (held && largest.width > 0 && largest.height > 0) {
        largest = {std::max(largest.width, held->size().width),
                   std::max(largest.height, held->size().height)};
    }
    TexturePtr texture = decode(file, files::read(files::fullPath(file)).value_or(""), largest);
    alive = texture;
    return texture;
}

// Those that only the cache holds go, the least recently used first, until the rest fit. One still to be
// decoded goes at once: nobody waits for it, and its work is dropped with it.
void keepWithinBudget() {
    std::erase_if(cache().files, [](const auto& entry) {
        const TexturePtr& texture = entry.second.texture;
        return texture && texture.use_count() == 1 && texture->decoding();
    });
    using Entry = decltype(cache().files)::iterator;
    std::vector<std::pair<uint64_t, Entry>> unused;
    size_t unusedBytes = 0;
    for (auto entry = cache().files.begin(); entry != cache().files.end(); ++entry) {
        if (!entry->second.texture || entry->second.texture.use_count() > 1) continue;
        unused.emplace_back(entry->second.lastUse, entry);
        unusedBytes += bytesOf(entry->second.texture);
    }
    if (unusedBytes <= textures::kKeptBytes) return;
    std::sort(unused.begin(), unused.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [lastUse, entry] : unused) {
        unusedBytes -= bytesOf(entry->second.texture);
        cache().files.erase(entry);
        if (unusedBytes <= textures::kKeptBytes) break;
    }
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
      pictureSize_(size_),
      id_(nextTextureId()),
      opaque_(image.isOpaque()),
      image_(std::move(image)) {}

Texture::Texture(Size size, std::future<Image> pixels, bool waited, workers::JobId job, Size picture,
                 std::shared_ptr<const std::atomic<Decoding>> decoding)
    : size_(size),
      pictureSize_(picture.width > 0 && picture.height > 0 ? picture : size),
      id_(nextTextureId()),
      opaque_(false),
      waited_(waited),
      pixels_(std::move(pixels)),
      job_(job),
      decoding_(std::move(decoding)) {}

Texture::~Texture() {
    // Nobody waits for pixels not yet taken any more: work that no worker has begun is dropped, so that the
    // pictures of a panel that closed do not hold up those of the next.
    if (pixels_.valid()) workers::drop(job_);
}

void forgetPicture(const std::string& path) {
    cache().files.erase(path);
    cache().alive.erase(path);
}

namespace textures {

TexturePtr tryFind(const std::string& name, Size largest) {
    if (const auto found = cache().frames.find(name); found != cache().frames.end()) {
        Frame& frame = found->second;
        if (!frame.texture) frame.texture = load(frame.file, {});
        return frame.texture;
    }
    const auto [entry, isNew] = cache().files.try_emplace(name);
    File& file = entry->second;
    if (file.texture && file.texture->broken()) file.texture = nullptr;  // missing from now on
    if (isNew || (file.texture && !isLargeEnough(*file.texture, largest))) file.texture = load(name, largest);
    file.lastUse = ++cache().uses;
    TexturePtr texture = file.texture;
    if (isNew) keepWithinBudget();
    return texture;
}

TexturePtr find(const std::string& name, Size largest) {
    TexturePtr texture = tryFind(name, largest);
    if (!texture) {
        if (cache().reported.insert(name).second) log::warning("missing or broken picture: %s", name);
        if (cache().missingListener) cache().missingListener(name);
    }
    return texture;
}

TexturePtr kept(const std::string& name) {
    if (const auto found = cache().frames.find(name); found != cache().frames.end())
        return found->second.texture;
    if (const auto found = cache().files.find(name); found != cache().files.end())
        return found->second.texture;
    if (const auto found = cache().alive.find(name); found != cache().alive.end())
        return found->second.lock();
    return nullptr;
}

void setPixelScale(Vec2 scale) {
    cache().pixelScale = scale;
}

Vec2 pixelScale() {
    return cache().pixelScale;
}

size_t keptBytes() {
    size_t bytes = 0;
    for (const auto& [name, file] : cache().files) bytes += bytesOf(file.texture);
    for (const auto& [name, frame] : cache().frames) bytes += bytesOf(frame.texture);
    return bytes;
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
    std::erase_if(cache().files, [](const auto& entry) { return !entry.second.texture; });
    keepWithinBudget();
    std::erase_if(cache().alive, [](const auto& entry) { return entry.second.expired(); });
}

void clear() {
    cache().frames.clear();
    cache().files.clear();
    cache().reported.clear();
    cache().pixelScale = {1, 1};
}

void setMissingListener(std::function<void(const std::string&)> listener) {
    cache().missingListener = std::move(listener);
}

}  // namespace textures
}  // namespace engine
