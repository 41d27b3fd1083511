#include "files/BandList.h"
#include "files/JobBands.h"
#include "files/JobMapping.h"
#include "files/PartsList.h"
#include "files/PartsListFile.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace korvan {
namespace {

// The edges of the list's parts as "L1/L2/W1/W2;" per part, or the refusal.
std::string EdgesRead(std::string_view csv) {
    const auto read = ReadPartsList(csv);
    if (const auto* problem = std::get_if<PartsListProblem>(&read))
        return "line " + std::to_string(problem->line) + ": " + problem->reason;
    std::string text;
    for (const Part& part : std::get<PartsList>(read).parts)
        text += part.edges.length1 + "/" + part.edges.length2 + "/" + part.edges.width1 + "/" +
                part.edges.width2 + ";";
    return text;
}

// Each header names its edge in the words spreadsheets use; the row below
// puts the band "b" under it.
TEST(EdgeBanding, TellsTheEdgeColumnsByTheirWords) {
    const std::pair<const char*, const char*> headers[] = {
        {"Edge L1", "b///;"},
        {"Kante L2", "/b//;"},
        {"Kant W1", "//b/;"},
        {"Band W2", "///b;"},
        {"L1", "b///;"},
        {"edge_w2", "///b;"},
        {"Edge length 1", "b///;"},
        {"Edge width 2", "///b;"},
        {"Kante Breite 1", "//b/;"},
        {"kant lengte 2", "/b//;"},
        {"Kantenband L1", "b///;"},
        {"Chant largeur 2", "///b;"},
        {"Kante B1", "//b/;"},
    };
    for (const auto& [header, expected] : headers)
        EXPECT_EQ(EdgesRead(std::string("Qty,Length,Width,") + header + "\n1,600,400,b\n"),
                  expected)
            << header;
    // "Edge length" without its digit is still a second length column.
    EXPECT_EQ(EdgesRead("Qty,Length,Width,Edge length\n").substr(0, 47),
              "line 1: the header row has two columns for the ");
}

// A cell names a band, marks the job's default band or says there is none;
// parts whose edges differ stay apart.
TEST(EdgeBanding, ReadsBandsMarksAndEmptyEdges) {
    EXPECT_EQ(EdgesRead("Qty;Length;Width;Edge L1;Edge L2;Edge W1;Edge W2\n"
                        "1;600;400;x;JA;✓;*\n"
                        "1;600;400;0;no;-;\n"
                        "1;600;400;Oak 2;\"Oak; 2\";1;nee\n"
                        "2;600;400;Oak 2;\"Oak; 2\";1;nee\n"),
              "default/default/default/default;///;Oak 2/Oak; 2/default/;");
}

// The bands as "name:thickness:overlength:cost;", or the refusal.
std::string BandsRead(std::string_view csv) {
    const auto read = ReadBandList(csv);
    if (const auto* problem = std::get_if<PartsListProblem>(&read))
        return "line " + std::to_string(problem->line) + ": " + problem->reason;
    std::ostringstream text;
    for (const EdgeBand& band : std::get<std::vector<EdgeBand>>(read))
        text << band.name << ':' << band.thickness << ':' << band.overlength << ':'
             << band.costPerMetre << ';';
    return text.str();
}

TEST(EdgeBanding, ReadsBandListsAndRefusesBadOnes) {
    const std::pair<const char*, const char*> lists[] = {
        {"Name,Thickness,Overlength,Cost per metre\nOak 2,2,30,1.25\nWhite,0.4,,\n",
         "Oak 2:2:30:1.25;White:0.4:0:0;"},
        {"Naam;Dikte (mm);Overmaat;Prijs per meter\r\nEik;0,8;25;0,95\r\n", "Eik:0.8:25:0.95;"},
        {"Bezeichnung\tStärke\tÜberstand\tPreis\nBuche\t1\t20\t2\n", "Buche:1:20:2;"},
        {"Thickness,Cost\n2,1\n", "line 1: a band list starts with a header row naming its "
                                  "columns: name, thickness, overlength and cost per metre, "
                                  "or naam, dikte, overmaat and prijs per meter. It says: the "
                                  "header row has no column for the name among \"Thickness\", "
                                  "\"Cost\"."},
        {"Name,Thickness\nOak,2\nOak,1\n",
         "line 3: the name \"Oak\" stands on an earlier row too; every band needs its own name."},
        {"Name,Thickness\nOak,200\n", "line 2: the thickness 200 mm is more than a band's 100 mm."},
        {"Name,Thickness\nOak,thin\n",
         "line 2: the thickness \"thin\" is not a number of 0 or more."},
        {"Name,Thickness\n", "line 0: the band list holds no band; give at least one row with a "
                             "name."},
    };
    for (const auto& [csv, expected] : lists)
        EXPECT_EQ(BandsRead(csv).substr(0, std::string(expected).size()), expected) << csv;
}

Job JobOfEdges(std::vector<PartEdges> edges) {
    Job job;
    for (PartEdges& each : edges)
        job.parts.push_back({"Side", 2, 720, 560, Grain::Free, "", std::move(each), ""});
    return job;
}

// A mark's default band is the first of the list unless the list has a
// "default"; without a list each name becomes a band of its own, said so; a
// name the list lacks is refused with the part and the band.
TEST(EdgeBanding, ResolvesTheJobsBandsAndRefusesUnknownOnes) {
    Job job = JobOfEdges({{"default", "White", "", ""}});
    job.bands = {{"Oak", 2, 30, 1}, {"White", 0.4, 20, 0.5}};
    ASSERT_EQ(ResolveBands(job), std::nullopt);
    EXPECT_EQ(job.parts[0].edges, (PartEdges{"Oak", "White", "", ""}));

    job = JobOfEdges({{"default", "", "", ""}});
    job.bands = {{"Oak", 2, 30, 1}, {"default", 1, 0, 0}};
    ASSERT_EQ(ResolveBands(job), std::nullopt);
    EXPECT_EQ(job.parts[0].edges.length1, "default");

    job = JobOfEdges({{"default", "Walnut", "", "Walnut"}});
    std::vector<std::string> unlisted;
    ASSERT_EQ(ResolveBands(job, &unlisted), std::nullopt);
    EXPECT_EQ(unlisted, (std::vector<std::string>{"default", "Walnut"}));
    EXPECT_EQ(job.bands, (std::vector<EdgeBand>{{"default", 0, 0, 0}, {"Walnut", 0, 0, 0}}));

    job = JobOfEdges({{"Oak", "", "", ""}, {"", "", "", "Oka"}});
    job.bands = {{"Oak", 2, 30, 1}};
    const Job before = job;
    EXPECT_EQ(ResolveBands(job), "the part \"Side\" has the band \"Oka\" on its edge W2, which "
                                 "the band list does not hold; add the band to the list or "
                                 "correct its name");
    EXPECT_EQ(job, before);
    EXPECT_EQ(std::get<std::string>(EngineJobOf(job)).substr(0, 37),
              "the part \"Side\" has the band \"Oka\" on");
}

// Each banded edge takes its band's thickness off the size across it, and a
// fraction rounds the cut size up so the finished part is never too small.
TEST(EdgeBanding, CutsFinishedSizesSmallerByTheBands) {
    const std::vector<EdgeBand> bands{{"2", 2, 0, 0},
                                      {"0.4", 0.4, 0, 0},
                                      {"0.3", 0.3, 0, 0},
                                      {"0.7", 0.7, 0, 0},
                                      {"thick", 100, 0, 0}};
    const struct {
        PartEdges edges;
        PartSize cut;
    } cases[] = {
        {{}, {600, 400}},
        {{"2", "", "", ""}, {600, 398}},      // a length edge shortens the width
        {{"2", "2", "2", ""}, {598, 396}},    // a width edge the length
        {{"", "", "0.4", "0.4"}, {600, 400}}, // 599.2 rounds up: 600.8 finished
        {{
             "0.3",
             "0.7",
             "0.3",
             "",
         },
         {600, 399}}, // 399 exactly, no hair above it
        {{"", "", "thick", "thick"}, {400, 400}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutSizeOf({600, 400}, c.edges, bands), c.cut)
            << c.edges.length1 << "/" << c.edges.length2 << "/" << c.edges.width1;

    // Planned as a job: the plate list holds the sizes to cut, the banding
    // the sizes asked for; a part its bands leave nothing of is refused.
    Job job = JobOfEdges({{"2", "2", "0.4", ""}});
    job.bands = bands;
    job.settings.finishedSizes = true;
    const auto engine = std::get<EngineJob>(EngineJobOf(job));
    EXPECT_EQ(engine.data.plates.at(0, PlateTable::YSize), 720);
    EXPECT_EQ(engine.data.plates.at(0, PlateTable::XSize), 556);
    EXPECT_EQ(engine.labels.banding.sizes, (std::vector<PartSize>{{720, 560}}));
    EXPECT_EQ(engine.labels.banding.cutSize(0), (PartSize{720, 556}));
    job.parts[0].width = 4;
    EXPECT_EQ(std::get<std::string>(EngineJobOf(job)).substr(0, 40),
              "the part \"Side\" 720 x 4 mm is no larger ");
}

// The parts-list writer keeps the edges, and reading its list gives them back.
TEST(EdgeBanding, PartsListWriterKeepsTheEdges) {
    const std::string csv = "Name,Qty,Length,Width,Edge L1,Edge W2\nSide,2,720,560,Oak,x\n"
                            "Shelf,3,560,400,,\"Eik, wit\"\n";
    const PartsList list = std::get<PartsList>(ReadPartsList(csv));
    const std::string written = PartsListCsv(list.plates(), LabelsOf(list));
    EXPECT_EQ(written, "Quantity,Length,Width,Name,Edge L1,Edge L2,Edge W1,Edge W2\r\n"
                       "2,720,560,Side,Oak,,,default\r\n3,560,400,Shelf,,,,\"Eik, wit\"\r\n");
    EXPECT_EQ(std::get<PartsList>(ReadPartsList(written)).parts, list.parts);
}

} // namespace
} // namespace korvan
