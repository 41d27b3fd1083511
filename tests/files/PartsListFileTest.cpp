#include "files/PartsListFile.h"

#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace korvan {
namespace {

TEST(PartsListFile, IsKnownByItsExtension) {
    const std::pair<const char*, bool> cases[] = {
        {"list.csv", true},         {"LIST.TSV", true},     {"/home/a/List.Txt", true},
        {"Data.kvn", false},        {"csv", false},         {"/home/a.csv/Data", false},
        {"C:\\a.csv\\Data", false}, {"list.csv.kvn", false}};
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(IsPartsListName(path), expected) << path;
}

TEST(PartsListFile, IsKnownByItsHeaderLine) {
    const std::pair<const char*, bool> cases[] = {
        {"Aantal;Lengte;Breedte;Omschrijving\r\n2;600;400;Deur\r\n", true},
        {"\xEF\xBB\xBFquantity,length,width\n", true},
        {"\"Name\"\t\"Width\"\t\"Length\"\n", true},
        {"Part, Quantity , Note", true},
        {"Anzahl;L\xC3\xA4nge (cm);Breite (cm)\n", true},
        {"sep=;\nAantal;Lengte;Breedte\n", true},
        {"\xFF\xFEQ\0u\0", true},
        {"\"0\"\r\n\"5\"\r\n\"1500\"\r\n", false}, // a layout file
        {"Quantity\n2\n", false},                  // one value: nothing separated
        {"a,b,c\n1,2,3\n", false},                 // no column named
        {"", false}};
    for (const auto& [start, expected] : cases)
        EXPECT_EQ(StartsLikePartsList(start), expected) << start;
}

// The plate list written as a parts list reads back as the same list.
TEST(PartsListFile, WrittenListReadsBack) {
    PlateTable plates;
    const int rows[][3] = {{2, 600, 400}, {1, 300, 200}, {-1, 32767, 1}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            plates.set(row, column, static_cast<std::int16_t>(rows[row][column]));
    // After the empty row: not part of the list.
    plates.set(5, PlateTable::YSize, 100);
    const std::string csv = PartsListCsv(plates);
    EXPECT_EQ(csv, "Quantity,Length,Width\r\n2,600,400\r\n1,300,200\r\n1,32767,1\r\n");
    const auto read = ReadPartsList(csv);
    ASSERT_TRUE(std::holds_alternative<PartsList>(read));
    const PlateTable back = std::get<PartsList>(read).plates();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(back.at(row, column), std::max(rows[row][column], 1));
}

// Names and grain read from a list are written so that the reader gives the
// very same parts back: names that need quoting, names beyond ASCII, empty
// names and parts that differ only by name or grain.
TEST(PartsListFile, NamesAndGrainReadBack) {
    const PartsList list{{{"Side panel", Grain::Fixed, 2, 720, 560},
                          {"Shelf, adjustable", Grain::Free, 4, 300, 560},
                          {"Plinth \"front\"", Grain::Free, 1, 100, 1200},
                          {"Rear", Grain::Fixed, 1, 720, 1200},
                          {"", Grain::Fixed, 3, 300, 560},
                          {"T\xC3\xBCr;links", Grain::Free, 1, 720, 400},
                          {"x", Grain::Free, 2, 720, 560}},
                         true,
                         true,
                         {}};
    const std::string csv = PartsListCsv(list.plates(), LabelsOf(list));
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBFQuantity,Length,Width,Name,Grain\r\n"
                                "2,720,560,Side panel,yes\r\n"
                                "4,300,560,\"Shelf, adjustable\",no\r\n"
                                "1,100,1200,\"Plinth \"\"front\"\"\",no\r\n"
                                "1,720,1200,Rear,yes\r\n"
                                "3,300,560,,yes\r\n"))
        << csv;
    const auto read = ReadPartsList(csv);
    ASSERT_TRUE(std::holds_alternative<PartsList>(read)) << std::get<PartsListProblem>(read).reason;
    EXPECT_EQ(std::get<PartsList>(read), list);

    // Only the columns the labels have; plain ASCII needs no byte order mark.
    const PartsList named{{{"Door", Grain::Free, 2, 600, 400}}, true, false, {}};
    EXPECT_EQ(PartsListCsv(named.plates(), LabelsOf(named)),
              "Quantity,Length,Width,Name\r\n2,600,400,Door\r\n");
    const PartsList grained{{{"", Grain::Fixed, 2, 600, 400}}, false, true, {}};
    EXPECT_EQ(PartsListCsv(grained.plates(), LabelsOf(grained)),
              "Quantity,Length,Width,Grain\r\n2,600,400,yes\r\n");
}

// The material column goes with the rows and reads back; one size in two
// materials stays two parts.
TEST(PartsListFile, MaterialsReadBack) {
    PartsList list{{{"Side", Grain::Fixed, 2, 720, 560, "Eiche 19"},
                    {"Back", Grain::Free, 1, 720, 560, "HDF 3"},
                    {"Shelf", Grain::Free, 3, 300, 560, ""}},
                   true,
                   true,
                   {}};
    list.hasMaterials = true;
    const std::string csv = PartsListCsv(list.plates(), LabelsOf(list));
    EXPECT_TRUE(csv.starts_with("Quantity,Length,Width,Name,Grain,Material\r\n"
                                "2,720,560,Side,yes,Eiche 19\r\n"))
        << csv;
    const auto read = ReadPartsList(csv);
    ASSERT_TRUE(std::holds_alternative<PartsList>(read)) << std::get<PartsListProblem>(read).reason;
    EXPECT_EQ(std::get<PartsList>(read), list);
}

// A row that would not read back is refused by row, and nothing is written.
TEST(PartsListFile, UnreadableRowIsNotWritten) {
    PlateTable plates;
    plates.set(0, PlateTable::Quantity, 1);
    plates.set(0, PlateTable::YSize, 300);
    plates.set(0, PlateTable::XSize, 200);
    plates.set(1, PlateTable::Quantity, 1);
    plates.set(1, PlateTable::YSize, 300); // X size 0
    const test::TempDir folder;
    const auto path = folder / "unwritten.csv";
    const auto message = SavePartsListFile(path, plates);
    ASSERT_TRUE(message);
    EXPECT_NE(message->text.find("Row 2"), std::string::npos) << message->text;
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
} // namespace korvan
