/*
 * Shows numbers as sprites cut from a strip picture. The setters turn values into characters, and
 * DigitRow::showCells rebuilds the child sprites from them, one per character. The last values
 * shown are remembered so that an unchanged one costs no rebuild.
 */
#include "toolkit/BaseNumber.h"

#include "engine/core/Format.h"
#include "engine/scene/Build.h"
#include "toolkit/BaseUtil.h"
#include "toolkit/BaseUtilNodes.h"

namespace jinhua {

using namespace engine;

DigitRow::DigitRow(std::string stripFile, int cells) : stripFile_(std::move(stripFile)) {
    const Size strip = BaseUtil::GetImageSize(stripFile_);
    digitSize_ = {strip.width / cells, strip.height};
}

void DigitRow::showCells(std::string_view cells) {
    // Without a usable cell width the existing children stay as they are.
    if (digitSize_.width <= 0) return;
    removeAllChildren();
    for (size_t i = 0; i < cells.size(); ++i) {
        // With cells 20 wide, the character 7 is cut at x = 140.
        addSprite(this, stripFile_, {i * digitSize_.width, 0})
            ->setTextureRect({{(cells[i] - '0') * digitSize_.width, 0}, digitSize_});
    }
}

BaseNumber::BaseNumber(int64_t number, std::string stripFile) : DigitRow(std::move(stripFile), 10) {
    // Forced because number_ starts at 0, and a first value of 0 would otherwise count as
    // unchanged and draw nothing.
    SetNumber(number, true);
}

void BaseNumber::SetNumber(int64_t number, bool force) {
    if (number < 0 || (number == number_ && !force)) return;
    number_ = number;
    showCells(std::to_string(number));
}

void BaseNumber::SetNumberByStr(std::string_view text, bool force) {
    SetNumber(BaseUtil::strToInt(text), force);
}

BaseNumberRator::BaseNumberRator(int first, int second, std::string stripFile)
    : DigitRow(std::move(stripFile), 12) {
    SetNumberRator(first, second, true);
}

void BaseNumberRator::SetNumberRator(int first, int second, bool force) {
    // The character after 9 maps to cell index 10, so 3 and 5 become three cells: 3, 10, 5.
    constexpr char kSeparator = '0' + 10;
    if (first < 0 || second < 0 || (first == first_ && second == second_ && !force)) return;
    first_ = first;
    second_ = second;
    showCells(format("%d%c%d", first, kSeparator, second));
}

void BaseNumberRator::SetNumberRatorByStr(std::string_view text) {
    SetNumberRator(BaseUtil::strToInt(text), 0);
}

}  // namespace jinhua
