#include "engine/graphics/Glyphs.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/graphics/SdlHandles.h"

namespace engine::glyphs {
namespace {

constexpr const char* kFamily = "Noto Sans CJK SC";
constexpr char32_t kSampleCharacter = U'金';
constexpr int kMeasuringSize = 1000;
constexpr size_t kMostCachedBytes = 2 << 20;

using Pattern = std::unique_ptr<FcPattern, sdl::Deleter<FcPatternDestroy>>;
using CharacterSet = std::unique_ptr<FcCharSet, sdl::Deleter<FcCharSetDestroy>>;
using Face = std::unique_ptr<TTF_Font, sdl::Deleter<TTF_CloseFont>>;

class Library {
public:
    Library() {
        TTF_Init();
        for (const bool bold : {false, true}) main_[bold] = match(kSampleCharacter, bold);
    }
    ~Library() {
        faces_.clear();
        TTF_Quit();
        FcConfigDestroy(config_);
    }

    bool available() const { return main_[0] && main_[1]; }

    /// The Chinese face, or any other that has a character which it lacks.
    TTF_Font* faceFor(char32_t character, bool bold, int pixelSize) {
        TTF_Font* face = main_[bold];
        if (face && !TTF_GlyphIsProvided32(face, character)) {
            if (TTF_Font* const other = match(character, bold)) face = other;
        }
        if (face) TTF_SetFontSize(face, pixelSize);
        return face;
    }

    // The font library is one for the process, and its faces keep the size last set, so one thread at a
    // time uses them.
    std::mutex lock;
    std::unordered_map<uint64_t, float> advances;
    std::unordered_map<uint64_t, std::shared_ptr<const Bitmap>> bitmaps;
    size_t bitmapBytes = 0;

private:
    TTF_Font* match(char32_t character, bool bold) {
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
        if (!best || FcPatternGetString(best.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
        FcPatternGetInteger(best.get(), FC_INDEX, 0, &index);
        FcPatternGetBool(best.get(), FC_OUTLINE, 0, &outline);
        if (!outline) return nullptr;

        const std::string path = reinterpret_cast<const char*>(file);
        Face& face = faces_[{path, index}];
        if (!face) face.reset(TTF_OpenFontIndex(path.c_str(), kMeasuringSize, index));
        if (!face || !TTF_GlyphIsProvided32(face.get(), character)) return nullptr;
        TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
        return face.get();
    }

    FcConfig* config_ = FcInitLoadConfigAndFonts();
    std::map<std::pair<std::string, int>, Face> faces_;
    TTF_Font* main_[2] = {};
};

Library& library() {
    static Library instance;
    return instance;
}

uint64_t keyOf(char32_t character, int pixelSize, bool bold) {
    return static_cast<uint64_t>(character) << 32 | static_cast<uint32_t>(pixelSize) << 1 | bold;
}

Bitmap rasterise(char32_t character, int pixelSize, bool bold) {
    TTF_Font* const face = library().faceFor(character, bold, pixelSize);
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

}  // namespace

bool available() {
    return library().available();
}

float advance(char32_t character, bool bold) {
    const std::lock_guard held(library().lock);
    const auto [entry, isNew] = library().advances.try_emplace(keyOf(character, 0, bold));
    if (isNew) {
        int units = 0;
        if (TTF_Font* const face = library().faceFor(character, bold, kMeasuringSize)) {
            TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &units);
        }
        entry->second = static_cast<float>(units) / kMeasuringSize;
    }
    return entry->second;
}

std::shared_ptr<const Bitmap> bitmap(char32_t character, int pixelSize, bool bold) {
    Library& fonts = library();
    const std::lock_guard held(fonts.lock);
    if (fonts.bitmapBytes > kMostCachedBytes) {
        fonts.bitmaps.clear();
        fonts.bitmapBytes = 0;
    }
    const auto [entry, isNew] = fonts.bitmaps.try_emplace(keyOf(character, pixelSize, bold));
    if (isNew) {
        entry->second = std::make_shared<const Bitmap>(rasterise(character, pixelSize, bold));
        fonts.bitmapBytes += entry->second->coverage.size();
    }
    return entry->second;
}

}  // namespace engine::glyphs
