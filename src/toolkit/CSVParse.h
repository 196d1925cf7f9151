#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jinhua {

/// One table of separated values. There is no header row, and fields are not trimmed.
class CSVParse {
public:
    explicit CSVParse(char separator = ',') : separator_(separator) {}

    /// Reads an asset. When it cannot be read the table is empty, the log names it and the result is false.
    bool openFile(const std::string& file);
    void parse(std::string_view text);

    /// "" outside the table.
    const std::string& getData(int row, int col) const;
    int getRowMax() const { return static_cast<int>(rows_.size()); }

private:
    char separator_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace jinhua
