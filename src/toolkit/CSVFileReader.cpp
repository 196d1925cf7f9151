/*
 * Holds parsed tables in the fixed slots of one shared instance and hands out their cells as text
 * or numbers. A table must be loaded before it is read; reads go through find, whose null for a
 * bad or empty slot turns into no rows or no text.
 */
#include "toolkit/CSVFileReader.h"

#include "toolkit/BaseUtil.h"

namespace jinhua {
namespace {

// The enum can carry any int, so this check must come before any indexing of `tables_`.
bool isSlot(CSVTable table) {
    return table >= 0 && table < CSV_TABLE_COUNT;
}

}  // namespace

CSVFileReader* CSVFileReader::Instance() {
    static CSVFileReader instance;
    return &instance;
}

void CSVFileReader::LoadTable(CSVTable table, const std::string& file) {
    // Loading into a used slot replaces its table. A file that cannot be read still fills the
    // slot, with a table of 0 rows.
    if (isSlot(table)) tables_[table].emplace(',').openFile(file);
}

void CSVFileReader::FreeTable(CSVTable table) {
    if (isSlot(table)) tables_[table].reset();
}

void CSVFileReader::FreeAll() {
    tables_.fill(std::nullopt);
}

int CSVFileReader::GetTableRow(CSVTable table) const {
    const CSVParse* parsed = find(table);
    return parsed ? parsed->getRowMax() : 0;
}

std::optional<std::string> CSVFileReader::GetTableData(CSVTable table, int row, int col) const {
    const CSVParse* parsed = find(table);
    if (!parsed) return std::nullopt;
    return parsed->getData(row, col);
}

int CSVFileReader::GetTableDataInt(CSVTable table, int row, int col) const {
    return BaseUtil::strToInt(GetTableData(table, row, col).value_or(""));
}

float CSVFileReader::GetTableDataFloat(CSVTable table, int row, int col) const {
    return BaseUtil::strToFloat(GetTableData(table, row, col).value_or(""));
}

const CSVParse* CSVFileReader::find(CSVTable table) const {
    return isSlot(table) && tables_[table] ? &*tables_[table] : nullptr;
}

}  // namespace jinhua
