#pragma once

#include <array>
#include <optional>
#include <string>

#include "toolkit/CSVParse.h"

namespace jinhua {

/// A slot of the reader, 0 to 8. Any other number is a slot that stays empty.
enum CSVTable : int { CSV_FRUIT_MACHINE_SPINS = 8, CSV_TABLE_COUNT };

/// The comma-separated tables that are packed with the application.
class CSVFileReader {
public:
    static CSVFileReader* Instance();

    void LoadTable(CSVTable table, const std::string& file);
    void FreeTable(CSVTable table);
    void FreeAll();

    int GetTableRow(CSVTable table) const;
    /// Nothing for an empty slot; "" outside the table.
    std::optional<std::string> GetTableData(CSVTable table, int row, int col) const;
    /// 0 where there is no number.
    int GetTableDataInt(CSVTable table, int row, int col) const;
    float GetTableDataFloat(CSVTable table, int row, int col) const;

private:
    CSVFileReader() = default;

    const CSVParse* find(CSVTable table) const;

    std::array<std::optional<CSVParse>, CSV_TABLE_COUNT> tables_;
};

}  // namespace jinhua
