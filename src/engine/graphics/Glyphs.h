#pragma once

#include <cstdint>
#include <memory>
#include <vector>

/// The system's Chinese font, one character at a time. Everything is measured and rasterised once.
/// Callable from any thread.
namespace engine::glyphs {

struct Bitmap {
    int left = 0;  ///< from the pen
    int top = 0;   ///< above the baseline
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

/// False when the machine has no font with Chinese characters.
bool available();
/// How far the pen moves, as a fraction of the font size.
float advance(char32_t character, bool bold);
std::shared_ptr<const Bitmap> bitmap(char32_t character, int pixelSize, bool bold);

}  // namespace engine::glyphs
