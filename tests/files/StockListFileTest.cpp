#include "files/StockListFile.h"

#include "shared/FileAccess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace korvan {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// The rows as typed: names that need quoting, a decimal comma, empty
// quantities and costs, a blank row between.
const std::vector<StockRowTexts> Typed = {
    {"standard", "", "2440", "1220", "30"},
    {"offcut 3-1 of sheet 3 (2440x1220), \"oak\"", "1", "500", "300", "0"},
    {"", " ", "", "", ""},
    {"large", "2", "2800", "2070", "12,5"},
    {"area priced", "", "1000", "500", ""},
};

TEST(StockListFile, TypedRowsReadAsTheReaderReadsThem) {
    const auto read = ReadStockRows(Typed);
    ASSERT_TRUE(std::holds_alternative<StockList>(read));
    const StockList expected = {{"standard", std::nullopt, 2440, 1220, 30},
                                {"offcut 3-1 of sheet 3 (2440x1220), \"oak\"", 1, 500, 300, 0},
                                {"large", 2, 2800, 2070, 12.5},
                                {"area priced", std::nullopt, 1000, 500, 0.5}};
    EXPECT_EQ(std::get<StockList>(read), expected);
    // Back as rows to edit: the area's cost stays empty, the comma a point.
    std::vector<StockRowTexts> back = Typed;
    back.erase(back.begin() + 2);
    back[2].cost = "12.5";
    EXPECT_EQ(StockRowsOf(expected), back);
    // No rows, or blank ones only: no stock, the master plate size is used.
    EXPECT_EQ(std::get<StockList>(ReadStockRows({})), StockList{});
    EXPECT_EQ(std::get<StockList>(ReadStockRows({{}, {" ", "", "", "", ""}})), StockList{});
}

// The kind column is written when a row has a kind, and reads back.
TEST(StockListFile, KindsAreWrittenOnlyWhenARowHasOne) {
    EXPECT_EQ(StockListCsv({{"a", "", "100", "100", ""}}),
              "name,quantity,length,width,cost\r\na,,100,100,\r\n");
    const StockList rack = {{"board", std::nullopt, 2440, 1220, 30},
                            {"rest", 2, 800, 600, 0, "", StockKind::Offcut}};
    const std::string csv = StockListCsv(StockRowsOf(rack));
    EXPECT_EQ(csv, "name,quantity,length,width,cost,kind\r\nboard,,2440,1220,30,\r\n"
                   "rest,2,800,600,0,offcut\r\n");
    EXPECT_EQ(std::get<StockList>(ReadStockRows(StockRowsOf(rack))), rack);
}

// With both, the material comes before the kind, and a rack of two materials
// whose offcuts share a name reads back as it was.
TEST(StockListFile, MaterialAndKindColumnsTogether) {
    const StockList rack = {{"full", std::nullopt, 2800, 2070, 95, "Oak 19"},
                            {"rest", 1, 900, 600, 0, "Oak 19", StockKind::Offcut},
                            {"rest", 2, 800, 600, 0, "HDF 3", StockKind::Offcut}};
    const std::string csv = StockListCsv(StockRowsOf(rack));
    EXPECT_EQ(csv, "name,quantity,length,width,cost,material,kind\r\n"
                   "full,,2800,2070,95,Oak 19,\r\n"
                   "rest,1,900,600,0,Oak 19,offcut\r\n"
                   "rest,2,800,600,0,HDF 3,offcut\r\n");
    EXPECT_EQ(std::get<StockList>(ReadStockRows(StockRowsOf(rack))), rack);
}

// A material typed for any row gives the list its material column, and each
// material's boards may share a name; without one the list keeps its columns.
TEST(StockListFile, MaterialsGoWithTheirRows) {
    const std::vector<StockRowTexts> rows = {{"full", "", "2800", "2070", "95", "Oak 19"},
                                             {"full", "", "2440", "1220", "14", "HDF 3"},
                                             {"offcut", "1", "600", "400", "0", ""}};
    EXPECT_EQ(StockListCsv(rows), "name,quantity,length,width,cost,material\r\n"
                                  "full,,2800,2070,95,Oak 19\r\n"
                                  "full,,2440,1220,14,HDF 3\r\n"
                                  "offcut,1,600,400,0,\r\n");
    const auto read = ReadStockRows(rows);
    ASSERT_TRUE(std::holds_alternative<StockList>(read));
    EXPECT_EQ(StockRowsOf(std::get<StockList>(read)), rows);
    EXPECT_EQ(StockListCsv({{"full", "", "2800", "2070", "95"}}),
              "name,quantity,length,width,cost\r\nfull,,2800,2070,95\r\n");
}

// A cost loaded from a file goes back into the table, and from there into
// the stock file, as text the reader takes again (1.234 is no thousands).
TEST(StockListFile, EveryCostReadsBackAsTheSameNumber) {
    for (const double cost : {0.00001, 1e-9, 0.1, 2.5, 1e21, 1.234, 1234.5}) {
        const StockList list = {{"sheet", std::nullopt, 2440, 1220, cost}};
        const auto read = ReadStockRows(StockRowsOf(list));
        ASSERT_TRUE(std::holds_alternative<StockList>(read))
            << StockRowsOf(list)[0].cost << ": " << std::get<PartsListProblem>(read).reason;
        EXPECT_EQ(std::get<StockList>(read), list) << StockRowsOf(list)[0].cost;
    }
}

// The row of the table, blank rows counted, not the line of the text read.
TEST(StockListFile, RefusalNamesTheTablesRow) {
    const std::pair<std::vector<StockRowTexts>, PartsListProblem> cases[] = {
        {{{"a", "", "100", "100", ""}, {}, {"b", "", "100", "", ""}}, {3, "the width is missing."}},
        {{{}, {"a", "", "100", "100", ""}, {"a", "", "200", "200", ""}},
         {3, "the name \"a\" stands on an earlier row too; every kind of stock needs its own "
             "name."}},
        {{{"", "2", "100", "100", ""}}, {1, "the name is missing; every kind of stock needs one."}},
        {{{"a", "", "100", "100", "1,200"}},
         {1, "\"1,200\" could be 1200 or 1.2; write it without a thousands separator."}},
    };
    for (const auto& [rows, expected] : cases) {
        const auto read = ReadStockRows(rows);
        ASSERT_TRUE(std::holds_alternative<PartsListProblem>(read)) << expected.reason;
        EXPECT_EQ(std::get<PartsListProblem>(read), expected);
    }
}

// Saved whole; a list that would not read back, or none, leaves the old file.
TEST(StockListFile, SavedListLoadsBackAndRefusalsLeaveTheOldFile) {
    TempDir dir;
    const auto path = dir / StockFileName;
    ASSERT_FALSE(SaveStockListFile(path, Typed));
    const auto loaded = LoadStockListFile(path, "");
    ASSERT_TRUE(std::holds_alternative<StockList>(loaded));
    EXPECT_EQ(std::get<StockList>(loaded), std::get<StockList>(ReadStockRows(Typed)));

    const std::string before = ReadFile(path);
    const auto refused = SaveStockListFile(path, {{"a", "", "100", "", ""}});
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->text.find("Row 1: the width is missing."), std::string::npos);
    const auto empty = SaveStockListFile(path, {{}});
    ASSERT_TRUE(empty);
    EXPECT_NE(empty->text.find("no rows"), std::string::npos);
    EXPECT_EQ(ReadFile(path), before);
}

TEST(StockListFile, RefusedFileNamesItsLineAndLeavesItAlone) {
    TempDir dir;
    const auto path = dir / StockFileName;
    const std::string bad = "name,length,width\nstandard,2440,1220\nsmall,600\n";
    WriteFile(path, bad);
    const auto read = LoadStockListFile(path, "The file was left as it is.");
    ASSERT_TRUE(std::holds_alternative<UserMessage>(read));
    const std::string& text = std::get<UserMessage>(read).text;
    EXPECT_NE(text.find("File " + PathText(path)), std::string::npos) << text;
    EXPECT_NE(text.find("Line 3: the width is missing.\r\nThe file was left as it is."),
              std::string::npos)
        << text;
    EXPECT_EQ(ReadFile(path), bad);
    const auto missing = LoadStockListFile(dir / "none.csv", "");
    ASSERT_TRUE(std::holds_alternative<UserMessage>(missing));
}

} // namespace
} // namespace korvan
