#include "engine/graphics/Glyphs.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/graphics/SdlHandles.h"
#include "engine/graphics/Workers.h"

namespace engine::glyphs {
namespace {

constexpr const char* kFamily = "Noto Sans CJK SC";
constexpr char32_t kSampleCharacter = U'金';
constexpr int kMeasuringSize = 1000;
constexpr size_t kMostCachedBytes = 2 << 20;

using Pattern = std::unique_ptr<FcPattern, sdl::Deleter<FcPatternDestroy>>;
using CharacterSet = std::unique_ptr<FcCharSet, sdl::Deleter<FcCharSetDestroy>>;
using Face = std::unique_ptr<TTF_Font, sdl::Deleter<TTF_CloseFont>>;

class Library;

/// The faces that one thread at a time uses: they keep the size last set.
class Faces {
public:
    explicit Faces(Library& library);

    /// The Chinese face, or any other that has a character which it lacks.
    TTF_Font* faceFor(char32_t character, bool bold, int pixelSize);
    bool available() { return chineseFace(false) && chineseFace(true); }

    std::mutex lock;

private:
    // Opened when first needed: a face takes a few megabytes.
    TTF_Font* chineseFace(bool bold);

    Library& library_;
    std::map<std::pair<std::string, int>, Face> faces_;
    TTF_Font* chinese_[2] = {};
    bool opened_[2] = {};
};

class Library {
public:
    Library() {
        TTF_Init();
        game_ = std::make_unique<Faces>(*this);
    }
    ~Library() {
        game_.reset();
        workerFaces_.reset();
        TTF_Quit();
        FcConfigDestroy(config_);
    }

    bool available() {
        const std::lock_guard held(game_->lock);
        return game_->available();
    }

    /// The main thread has faces of its own, so that measuring and short texts never wait for a long text
    /// that is rasterised by the workers. The threads that do that share the other faces.
    Faces& facesHere() {
        if (!workers::onWorkerThread()) return *game_;
        std::call_once(workerFacesMade_, [this] { workerFaces_ = std::make_unique<Faces>(*this); });
        return *workerFaces_;
    }

    /// The face that has `character`, opened once for each set of `faces`; null for none.
    TTF_Font* open(std::map<std::pair<std::string, int>, Face>& faces, char32_t character, bool bold) {
        const std::lock_guard held(opening_);
        const std::optional<std::pair<std::string, int>> file = match(character, bold);
        if (!file) return nullptr;
        Face& face = faces[*file];
        if (!face) face.reset(TTF_OpenFontIndex(file->first.c_str(), kMeasuringSize, file->second));
        if (!face || !TTF_GlyphIsProvided32(face.get(), character)) return nullptr;
        TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
        return face.get();
    }

    // What was measured and rasterised, whatever the faces that did it.
    std::mutex cacheLock;
    std::unordered_map<uint64_t, float> advances;
    std::unordered_map<uint64_t, std::shared_ptr<const Bitmap>> bitmaps;
    size_t bitmapBytes = 0;

private:
    std::optional<std::pair<std::string, int>> match(char32_t character, bool bold) {
        const CharacterSet wanted(FcCharSetCreate());
        FcCharSetAddChar(wanted.get(), character);
        const Pattern pattern(FcPatternCreate());
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
        FcPatternAddBool(pattern.get(), FC_COLOR, FcFalse);
        FcConfigSubstitute(config_, pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());

        FcResult result = FcResultNoMatch;
        const Pattern best(FcFontMatch(config_, pattern.get(), &result));
        FcChar8* file = nullptr;
        int index = 0;
        FcBool outline = FcFalse;
        if (!best || FcPatternGetString(best.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
        FcPatternGetInteger(best.get(), FC_INDEX, 0, &index);
        FcPatternGetBool(best.get(), FC_OUTLINE, 0, &outline);
        if (!outline) return std::nullopt;
        return std::pair(std::string(reinterpret_cast<const char*>(file)), index);
    }

    // The font library is one for the process: faces are opened one at a time, as is the font
    // configuration asked.
    std::mutex opening_;
    FcConfig* config_ = FcInitLoadConfigAndFonts();
    std::unique_ptr<Faces> game_;
    std::once_flag workerFacesMade_;
    std::unique_ptr<Faces> workerFaces_;
};

Faces::Faces(Library& library) : library_(library) {}

TTF_Font* Faces::chineseFace(bool bold) {
    if (!std::exchange(opened_[bold], true)) chinese_[bold] = library_.open(faces_, kSampleCharacter, bold);
    return chinese_[bold];
}

TTF_Font* Faces::faceFor(char32_t character, bool bold, int pixelSize) {
    TTF_Font* face = chineseFace(bold);
    if (face && !TTF_GlyphIsProvided32(face, character)) {
        if (TTF_Font* const other = library_.open(faces_, character, bold)) face = other;
    }
    if (face) TTF_SetFontSize(face, pixelSize);
    return face;
}

Library& library() {
    static Library instance;
    return instance;
}

uint64_t keyOf(char32_t character, int pixelSize, bool bold) {
    return static_cast<uint64_t>(character) << 32 | static_cast<uint32_t>(pixelSize) << 1 | bold;
}

Bitmap rasterise(char32_t character, int pixelSize, bool bold) {
    Faces& faces = library().facesHere();
    const std::lock_guard held(faces.lock);
    TTF_Font* const face = faces.faceFor(character, bold, pixelSize);
    int minX = 0;
    int maxY = 0;
    if (!face || TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr) != 0) return {};
    // A shaded surface is one byte a pixel, and that byte is the coverage.
    const sdl::Surface line(TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!line) return {};

    Bitmap bitmap{std::min(minX, 0), std::max(TTF_FontAscent(face), maxY), line->w, line->h};
    for (int y = 0; y < line->h; ++y) {
        const uint8_t* const row = static_cast<const uint8_t*>(line->pixels) + y * line->pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + line->w);
    }
    return bitmap;
}

float measure(char32_t character, bool bold) {
    Faces& faces = library().facesHere();
    const std::lock_guard held(faces.lock);
    int units = 0;
    if (TTF_Font* const face = faces.faceFor(character, bold, kMeasuringSize)) {
        TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &units);
    }
    return static_cast<float>(units) / kMeasuringSize;
}

}  // namespace

bool available() {
    return library().available();
}

float advance(char32_t character, bool bold) {
    Library& fonts = library();
    const uint64_t key = keyOf(character, 0, bold);
    {
        const std::lock_guard held(fonts.cacheLock);
        if (const auto found = fonts.advances.find(key); found != fonts.advances.end()) return found->second;
    }
    const float advance = measure(character, bold);
    const std::lock_guard held(fonts.cacheLock);
    return fonts.advances.try_emplace(key, advance).first->second;
}

// Two threads may rasterise one character at once; the first to finish gives it to both.
std::shared_ptr<const Bitmap> bitmap(char32_t character, int pixelSize, bool bold) {
    Library& fonts = library();
    const uint64_t key = keyOf(character, pixelSize, bold);
    {
        const std::lock_guard held(fonts.cacheLock);
        if (const auto found = fonts.bitmaps.find(key); found != fonts.bitmaps.end()) return found->second;
    }
    auto made = std::make_shared<const Bitmap>(rasterise(character, pixelSize, bold));
    const std::lock_guard held(fonts.cacheLock);
    if (fonts.bitmapBytes > kMostCachedBytes) {
        fonts.bitmaps.clear();
        fonts.bitmapBytes = 0;
    }
    const auto [entry, isNew] = fonts.bitmaps.try_emplace(key, std::move(made));
    if (isNew) fonts.bitmapBytes += entry->second->coverage.size();
    return entry->second;
}

}  // namespace engine::glyphs
