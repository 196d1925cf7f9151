/*
 * Checks the splitting of comma-separated lines and the shared reader that keeps parsed files in
 * numbered slots. The first test gives single lines straight to the parser, and the second loads,
 * reads and frees whole files through the reader. The reader outlives a test, so its slots are
 * emptied at the end.
 */
#include <gtest/gtest.h>

#include "support/basics/LogCapture.h"
#include "support/basics/TempDir.h"
#include "toolkit/CSVFileReader.h"

namespace jinhua {
namespace {

TEST(CSVTest, SplitsPlainAndQuotedFields) {
    // Quotes matter only at the start of a field, where a doubled one stands for one. Text after
    // the closing quote is kept as it is, and an unclosed field runs to the end.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"(a,"b,c",d)", {"a", "b,c", "d"}}, {R"("x""y"z"",w)", {R"(x"yz"")", "w"}},
        {R"("""","",e)", {"\"", "", "e"}},   {R"(a"b,"open,end)", {"a\"b", "open,end"}},
        {", a ,b\r\n", {"", " a ", "b\r"}},
    };
    for (const auto& [line, fields] : cases) {
        CSVParse table;
        table.parse(line);
        EXPECT_EQ(table.getRowMax(), 1) << line;
        int col = 0;
        for (const auto& field : fields) EXPECT_EQ(table.getData(0, col++), field) << line;
        EXPECT_EQ(table.getData(0, col), "") << line;
    }
}

TEST(CSVTest, ASlotHoldsTheRowsOfItsFile) {
    const support::TempDir dir;
    CSVFileReader* reader = CSVFileReader::Instance();
    const CSVTable slot{0};
    // The blank line counts as a row, so the last line has index 2.
    reader->LoadTable(slot, dir.write("table.csv", "1,2\r\n\nnull,0.25"));

    EXPECT_EQ(reader->GetTableRow(slot), 3);
    EXPECT_EQ(reader->GetTableDataInt(slot, 0, 1), 2);
    EXPECT_EQ(reader->GetTableDataInt(slot, 2, 0), 0);
    EXPECT_EQ(reader->GetTableDataFloat(slot, 2, 1), 0.25f);
    // In a loaded table a bad position yields an empty text; a slot without a table yields null.
    for (const auto& [row, col] : {std::pair{-1, 0}, {0, -1}, {1, 0}, {3, 0}})
        EXPECT_EQ(reader->GetTableData(slot, row, col), "");

    reader->FreeTable(slot);
    // Slot 9 lies outside the reader's range, so loading into it has no effect.
    reader->LoadTable(CSVTable{9}, dir.path("table.csv"));
    for (const CSVTable empty : {slot, CSVTable{9}, CSVTable{-1}}) {
        EXPECT_EQ(reader->GetTableRow(empty), 0);
        EXPECT_FALSE(reader->GetTableData(empty, 0, 0));
    }

    const support::LogCapture log;
    reader->LoadTable(slot, "absent.csv");
    EXPECT_EQ(reader->GetTableRow(slot), 0);
    EXPECT_TRUE(log.contains("absent.csv"));
    reader->FreeAll();
}

}  // namespace
}  // namespace jinhua
