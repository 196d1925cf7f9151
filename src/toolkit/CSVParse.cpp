#include "toolkit/CSVParse.h"

#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace jinhua {
namespace {

constexpr char kQuote = '"';

/// Takes the text before the next `end` off the front, or all of it when there is none.
std::string_view takeUntil(std::string_view& text, char end) {
    const std::string_view taken = text.substr(0, text.find(end));
    text.remove_prefix(taken.size());
    return taken;
}

/// Takes `c` off the front, if it is there.
bool skip(std::string_view& text, char c) {
    if (!text.starts_with(c)) return false;
    text.remove_prefix(1);
    return true;
}

std::string takeField(std::string_view& line, char separator) {
    std::string field;
    if (skip(line, kQuote)) {
        field = takeUntil(line, kQuote);
        while (skip(line, kQuote)) {
            if (!skip(line, kQuote)) break;  // a single quote closes; two in a row stand for one
            field += kQuote;
            field += takeUntil(line, kQuote);
        }
    }
    field += takeUntil(line, separator);
    return field;
}

std::vector<std::string> splitLine(std::string_view line, char separator) {
    std::vector<std::string> fields;
    if (line.empty()) return fields;
    do {
        fields.push_back(takeField(line, separator));
    } while (skip(line, separator));
    return fields;
}

}  // namespace

bool CSVParse::openFile(const std::string& file) {
    const auto text = engine::files::read(file);
    if (!text) engine::log::error("table %s: cannot be read", file);
    parse(text.value_or(""));
    return text.has_value();
}

void CSVParse::parse(std::string_view text) {
    rows_.clear();
    while (!text.empty()) {
        rows_.push_back(splitLine(takeUntil(text, '\n'), separator_));
        skip(text, '\n');
    }
}

const std::string& CSVParse::getData(int row, int col) const {
    static const std::string kOutside;
    if (row < 0 || row >= getRowMax() || col < 0 || col >= std::ssize(rows_[row])) return kOutside;
    return rows_[row][col];
}

}  // namespace jinhua
