#include "files/PastedCells.h"

#include "files/PartCellReader.h"
#include "files/PartCells.h"

#include <gtest/gtest.h>
#include <string>

namespace korvan {
namespace {

JobPart Part(std::string name, int quantity, int length, int width, Grain grain = Grain::Free) {
    JobPart part;
    part.name = std::move(name);
    part.quantity = quantity;
    part.length = length;
    part.width = width;
    part.grain = grain;
    return part;
}

// Two parts with every column filled, so that a paste shows what it keeps.
std::vector<JobPart> Table() {
    JobPart door = Part("Door", 2, 720, 400, Grain::Fixed);
    door.material = "Oak";
    door.edges = {"PVC", "PVC", "", ""};
    door.note = "hinges left";
    JobPart shelf = Part("Shelf", 3, 560, 300);
    shelf.material = "Birch";
    return {door, shelf};
}

PastedParts Pasted(const std::vector<JobPart>& parts, std::size_t row, PartField column,
                   std::string_view text) {
    auto pasted = PasteCells(parts, row, column, text);
    if (auto* problem = std::get_if<PartsListProblem>(&pasted))
        ADD_FAILURE() << "row " << problem->line << ": " << problem->reason;
    return std::get_if<PastedParts>(&pasted) ? std::get<PastedParts>(pasted) : PastedParts{};
}

// Without a header the values fill the columns from the one pasted at, an
// empty value empties its cell, a short line leaves the cells past its end,
// and rows past the last part are new parts.
TEST(PastedCells, ValuesFillTheColumnsFromTheCurrentOne) {
    const auto pasted = Pasted(Table(), 0, PartField::Quantity,
                               "4\t600\t350\tno\t\r\n"
                               "5\t610\r\n"
                               "1\t300\t200\t\tMDF\r\n");
    std::vector<JobPart> expected = Table();
    expected[0].quantity = 4;
    expected[0].length = 600;
    expected[0].width = 350;
    expected[0].grain = Grain::Free;
    expected[0].material = ""; // the copied cell was empty
    expected[1].quantity = 5;
    expected[1].length = 610;
    expected.push_back(Part("", 1, 300, 200));
    expected.back().material = "MDF";
    EXPECT_EQ(pasted.parts, expected);
    EXPECT_EQ(pasted.firstRow, 0u);
    EXPECT_EQ(pasted.rows, 3u);
    EXPECT_EQ(pasted.fields, (std::vector{PartField::Quantity, PartField::Length, PartField::Width,
                                          PartField::Grain, PartField::Material}));
}

// A header row is read as importing reads it: the columns it names, in its
// own order and units, whatever the column pasted at; the table's own
// headings name the columns import does not read; the others are kept, and
// the header's columns without a place are told.
TEST(PastedCells, HeaderRowNamesTheColumns) {
    const auto pasted = Pasted(Table(), 0, PartField::Note,
                               "Width (cm)\tSupplier\tNaam\tAantal\tLengte (cm)\tNerf\tNote\n"
                               "45\tHout & Co\tDeur\t2\t72\tja\tleft\n"
                               "30,5\t\tPlank\t6\t56\t\t\n"
                               "20\t\tLat\t1\t100\tnee\t\n");
    std::vector<JobPart> expected = Table();
    expected[0].name = "Deur";
    expected[0].width = 450;
    expected[0].note = "left";
    expected[1].name = "Plank";
    expected[1].quantity = 6;
    expected[1].width = 305;
    expected.push_back(Part("Lat", 1, 1000, 200));
    EXPECT_EQ(pasted.parts, expected);
    EXPECT_EQ(pasted.fields, (std::vector{PartField::Name, PartField::Quantity, PartField::Length,
                                          PartField::Width, PartField::Grain, PartField::Note}));
    EXPECT_EQ(pasted.leftOut, std::vector<std::string>{"Supplier"});
}

// Copied cells paste back as they were, quotes, tabs and line breaks too,
// and a number both marks read takes the mark the block shows elsewhere.
TEST(PastedCells, CopiedCellsPasteBackAndTheBlockTellsTheDecimalMark) {
    std::vector<JobPart> parts = Table();
    parts[0].name = "Door \"left\"\twide";
    parts[1].note = "two lines\r\nof note";
    const std::string copied = PartCellsText(parts, 0, 2, PartField::Name, PartFieldCount);
    std::vector<JobPart> empty;
    EXPECT_EQ(Pasted(empty, 0, PartField::Name, copied).parts, parts);

    const auto marked = Pasted({}, 0, PartField::Quantity, "1\t2.400\t718,5\n");
    ASSERT_EQ(marked.parts.size(), 1u);
    EXPECT_EQ(marked.parts[0].length, 2400); // the comma sets off fractions here
    EXPECT_EQ(marked.parts[0].width, 718);
}

// One bad cell refuses the whole paste, naming the table's row it would go in.
TEST(PastedCells, BadCellsRefuseThePaste) {
    struct Case {
        std::size_t row;
        PartField column;
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {0, PartField::Quantity, "2\nabc\n", 2, "the quantity \"abc\" is not a whole number"},
        {1, PartField::Length, "0\t300\n", 2, "does not round to a size of 1 to 32767 mm"},
        {0, PartField::Width, "32768\n", 1, "does not round to a size of 1 to 32767 mm"},
        {0, PartField::Quantity, "2\t\t300\n", 1, "the length is missing"},
        {0, PartField::Grain, "maybe\n", 1, "the grain \"maybe\" is not understood"},
        {1, PartField::Name, "Top\nBottom\n", 3, "do not give the quantity, the length or"},
        {0, PartField::EdgeW1, "a\tb\tc\td\n", 0, "would reach past the last column, Note"},
        {0, PartField::Name, "Name\tGrain\nDoor\tyes\n", 0, "has no column for the quantity"},
        {0, PartField::Name, "\"Door\tyes\n", 0, "is not closed"},
        {0, PartField::Name, "\r\n\t\r\n", 0, "there are no cells to paste"},
    };
    for (const Case& c : cases) {
        const auto pasted = PasteCells(Table(), c.row, c.column, c.text);
        const auto* problem = std::get_if<PartsListProblem>(&pasted);
        ASSERT_NE(problem, nullptr) << c.text;
        EXPECT_EQ(problem->line, c.line) << c.text;
        EXPECT_NE(problem->reason.find(c.says), std::string::npos) << problem->reason;
    }
}

// A typed cell is read as a pasted one; a refused text leaves the part.
TEST(PartCellReader, TypedCellsReadAsAPartsListsValues) {
    const PartCellReader reader;
    JobPart part = Table()[0];
    EXPECT_EQ(reader.set(part, PartField::Length, " 60 cm "), std::nullopt);
    EXPECT_EQ(part.length, 600);
    EXPECT_EQ(reader.set(part, PartField::Name, "Door\nleft"), std::nullopt);
    EXPECT_EQ(part.name, "Door left");
    // An edge's mark is the job's default band, "no" none, a name that band.
    EXPECT_EQ(reader.set(part, PartField::EdgeL1, "x"), std::nullopt);
    EXPECT_EQ(reader.set(part, PartField::EdgeL2, "no"), std::nullopt);
    EXPECT_EQ(reader.set(part, PartField::EdgeW1, " ABS 2 "), std::nullopt);
    EXPECT_EQ(part.edges, (PartEdges{DefaultBandName, "", "ABS 2", ""}));
    const JobPart before = part;
    EXPECT_NE(reader.set(part, PartField::Quantity, "2.400"), std::nullopt); // 2400 or 2.4
    EXPECT_NE(reader.set(part, PartField::Quantity, "-1"), std::nullopt);
    EXPECT_EQ(part, before);
}

// Numbers sort by value, texts as words (case and accents aside), ties keep
// their order both ways.
TEST(PartCells, SortKeepsTiesInOrder) {
    std::vector<JobPart> parts = {Part("b", 1, 900, 1), Part("Ä", 2, 1000, 2), Part("a", 3, 900, 3),
                                  Part("c", 4, 80, 4)};
    const auto widths = [&parts] {
        std::vector<int> order;
        for (const JobPart& part : parts)
            order.push_back(part.width);
        return order;
    };
    SortParts(parts, PartField::Length, false);
    EXPECT_EQ(widths(), (std::vector{4, 1, 3, 2}));
    SortParts(parts, PartField::Length, true);
    EXPECT_EQ(widths(), (std::vector{2, 1, 3, 4}));
    SortParts(parts, PartField::Name, false);
    EXPECT_EQ(widths(), (std::vector{2, 3, 1, 4})); // Ä and a fold alike: the earlier first
}

} // namespace
} // namespace korvan
