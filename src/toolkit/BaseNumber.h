#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace jinhua {

/// A row of cells cut from one strip picture. The first cell is centred on the node's position.
class DigitRow : public engine::Node {
public:
    engine::Size digitSize() const { return digitSize_; }

protected:
    DigitRow(std::string stripFile, int cells);
    /// '0' stands for the first cell, and so on up the character table.
    void showCells(std::string_view cells);

private:
    std::string stripFile_;
    engine::Size digitSize_;
};

/// A number from a strip of the digits 0 to 9. A negative one is ignored.
class BaseNumber : public DigitRow {
public:
    BaseNumber(int64_t number, std::string stripFile);

    void SetNumber(int64_t number, bool force = false);
    void SetNumberByStr(std::string_view text, bool force = false);
    int64_t GetNumber() const { return number_; }

private:
    int64_t number_ = 0;
};

/// Two numbers and a separator, from a strip of twelve cells whose eleventh is the separator.
class BaseNumberRator : public DigitRow {
public:
    BaseNumberRator(int first, int second, std::string stripFile);

    void SetNumberRator(int first, int second, bool force = false);
    /// Shows the text's value over 0.
    void SetNumberRatorByStr(std::string_view text);

private:
    int first_ = 0;
    int second_ = 0;
};

}  // namespace jinhua
