#include "output_qt/Export.h"

#include "TestLayouts.h"
#include "support/TempDir.h"

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace korvan {
namespace {

using namespace test;
namespace fs = std::filesystem;

class Export : public testing::Test {
protected:
    // A folder of its own: other runs of the suite may be at work at once.
    TempDir temp;
    const fs::path folder = temp.path();

    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    std::unique_ptr<Layout> twoSheets =
        MakeLayout(1500, 1000, {{0, 0, 600, 400}, {605, 0, 300, 200}, {0, 0, 500, 500}}, 2);
};

TEST_F(Export, PdfHasOnePagePerMasterPlate) {
    const fs::path pdf = folder / "out.pdf";
    EXPECT_EQ(ExportPdf(*twoSheets, "/plates/Data.kvn", pdf), std::nullopt);
    const std::string bytes = Contents(pdf);
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_NE(bytes.find("/Count 2"), std::string::npos);
    EXPECT_EQ(fs::directory_iterator(folder)->path(), pdf) << "no temporary file left";
}

TEST_F(Export, PicturesPerMasterPlateNamedAfterTheLayoutFile) {
    EXPECT_EQ(ExportPng(*twoSheets, "/plates/Data.kvn", folder / "png"), std::nullopt);
#ifdef KORVAN_HAVE_SVG
    EXPECT_EQ(ExportSvg(*twoSheets, "/plates/Data.kvn", folder / "svg"), std::nullopt);
    for (const char* name : {"Data-1.svg", "Data-2.svg"}) {
        SCOPED_TRACE(name);
        QFile file(QString::fromStdString((folder / "svg" / name).string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        bool hasText = false;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
                hasText = true;
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_TRUE(hasText);
    }
#else
    // A build without QtSvg says so and writes nothing, not even the folder.
    const auto svg = ExportSvg(*twoSheets, "/plates/Data.kvn", folder / "svg");
    ASSERT_TRUE(svg.has_value());
    EXPECT_NE(svg->text.find("SVG export is not in this build"), std::string::npos) << svg->text;
    EXPECT_FALSE(fs::exists(folder / "svg"));
#endif
    for (const char* name : {"Data-1.png", "Data-2.png"}) {
        SCOPED_TRACE(name);
        const QImage image(QString::fromStdString((folder / "png" / name).string()));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(744, 840));
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
        // The outline's top-left corner: twips (790, 200) at 192 DPI.
        EXPECT_EQ(image.pixel(105, 27), qRgb(0, 0, 0));
    }
    EXPECT_EQ(PictureFileName("", 3, "svg"), "Korvan-3.svg");
}

// A master plate whose piece list is longer than the list column goes on
// over further pages: every piece is on paper, the later pages headed
// "continued".
// The PDF's text as pdftotext reads it, one entry per page.
std::vector<std::string> PdfPages(const fs::path& pdf, const char* options = "-layout") {
    const std::string command = std::string("pdftotext ") + options + " '" + pdf.string() + "' -";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string text;
    char buffer[4096];
    for (std::size_t got; pipe && (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, got);
    if (pipe == nullptr || ::pclose(pipe) != 0)
        return {};
    std::vector<std::string> pages;
    // Pages end with a form feed.
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\f', start);
        if (end == std::string::npos)
            end = text.size();
        pages.push_back(text.substr(start, end - start));
    }
    return pages;
}

// A job of 2000 pieces on two boards, each piece a part of its own named
// "Onderdeel N": every page names its board and size, and the pages name
// every part whole, once, however narrow the list column.
TEST_F(Export, PdfOfTwoBoardsNamesTheBoardAndEveryPartWhole) {
    constexpr int PerSheet = 1000;
    auto layout = std::make_unique<Layout>();
    for (int row = 0; row < 2 * PerSheet; ++row) {
        const int onSheet = row % PerSheet;
        layout->pieces.set(row, PieceTable::XPosition,
                           static_cast<std::int16_t>(onSheet % 25 * 45));
        layout->pieces.set(row, PieceTable::YPosition,
                           static_cast<std::int16_t>(onSheet / 25 * 55));
        layout->pieces.set(row, PieceTable::XSize, 40);
        layout->pieces.set(row, PieceTable::YSize, 50);
        layout->parts.push_back(static_cast<std::int16_t>(row));
        layout->labels.names.push_back("Onderdeel " + std::to_string(row + 1));
    }
    layout->SheetCount = 2;
    layout->masterHeight = 2440;
    layout->masterWidth = 1220;
    layout->kerf = 5;
    layout->stock = {{"standard", 1220, 2440, 30}, {"large", 2070, 2800, 45}};

    const fs::path pdf = folder / "boards.pdf";
    ASSERT_EQ(ExportPdf(*layout, "/plates/Kast.kvn", pdf), std::nullopt);
    const std::vector<std::string> pages = PdfPages(pdf, "");
    ASSERT_GT(pages.size(), 2u);
    std::map<int, int> named;
    std::set<std::string> boards;
    const std::regex name("Onderdeel\\s+(\\d+)");
    for (const std::string& page : pages) {
        const bool standard = page.find("standard 1220 x 2440 mm") != std::string::npos;
        const bool large = page.find("large 2070 x 2800 mm") != std::string::npos;
        EXPECT_TRUE(standard != large) << page.substr(0, 200);
        boards.insert(standard ? "standard" : "large");
        EXPECT_NE(page.find("Job: Kast - blade 5 mm"), std::string::npos);
        for (std::sregex_iterator it(page.begin(), page.end(), name), end; it != end; ++it)
            ++named[std::stoi((*it)[1])];
    }
    EXPECT_EQ(boards.size(), 2u);
    ASSERT_EQ(named.size(), std::size_t{2 * PerSheet});
    for (const auto& [number, times] : named)
        EXPECT_EQ(times, 1) << "Onderdeel " << number;
    EXPECT_EQ(named.begin()->first, 1);
    EXPECT_EQ(named.rbegin()->first, 2 * PerSheet);
}

TEST_F(Export, PdfContinuesALongPieceListOnFurtherPages) {
    auto layout = std::make_unique<Layout>();
    constexpr int Pieces = 200;
    for (int row = 0; row < Pieces; ++row) {
        layout->pieces.set(row, PieceTable::XPosition, static_cast<std::int16_t>(row % 20 * 50));
        layout->pieces.set(row, PieceTable::YPosition, static_cast<std::int16_t>(row / 20 * 50));
        layout->pieces.set(row, PieceTable::XSize, 40);
        layout->pieces.set(row, PieceTable::YSize, 45);
    }
    // Row 0 starts the master plate at (0, 0); so does the next master
    // plate, which has one piece.
    layout->pieces.set(Pieces, PieceTable::XSize, 70);
    layout->pieces.set(Pieces, PieceTable::YSize, 80);
    layout->SheetCount = 2;
    layout->masterHeight = 1500;
    layout->masterWidth = 1000;

    const fs::path pdf = folder / "long.pdf";
    ASSERT_EQ(ExportPdf(*layout, "/plates/Long.kvn", pdf), std::nullopt);
    const std::vector<std::string> pages = PdfPages(pdf);
    std::string text;
    for (const std::string& page : pages)
        text += page + '\f';
    ASSERT_EQ(pages.size(), 4u) << text;
    for (int row = 0; row <= Pieces; ++row) {
        const std::regex line("(^|\\s)" + std::to_string(row) +
                              (row == Pieces ? " - +70 +80" : " - +40 +45"));
        EXPECT_TRUE(std::regex_search(text, line)) << "no line for piece " << row;
    }
    // The first page holds the drawing's labels, the later pages of the same
    // master plate only the header, the heading and the list.
    EXPECT_EQ(pages[0].find("continued"), std::string::npos);
    for (const std::size_t page : {1, 2}) {
        EXPECT_NE(pages[page].find("continued"), std::string::npos) << page;
        EXPECT_NE(pages[page].find("/plates/Long.kvn"), std::string::npos) << page;
    }
    EXPECT_NE(pages[3].find(std::to_string(Pieces) + " -"), std::string::npos)
        << "the next master plate starts on a page of its own";
    EXPECT_EQ(pages[3].find("continued"), std::string::npos);
}

TEST_F(Export, RefusalsAndWriteFailuresLeaveNoFile) {
    auto noWidth = MakeLayout(1500, 0, {{0, 0, 600, 400}}, 1);
    const auto unprocessed = std::make_unique<Layout>();
    for (const Layout* layout : {noWidth.get(), unprocessed.get()}) {
        EXPECT_TRUE(ExportPdf(*layout, "Data.kvn", folder / "out.pdf").has_value());
        EXPECT_TRUE(ExportSvg(*layout, "Data.kvn", folder / "svg").has_value());
        EXPECT_TRUE(ExportPng(*layout, "Data.kvn", folder / "png").has_value());
    }
    EXPECT_TRUE(fs::is_empty(folder));

    std::ofstream(folder / "plain") << "a file, not a folder";
    const auto pdf = ExportPdf(*twoSheets, "Data.kvn", folder / "missing" / "out.pdf");
    ASSERT_TRUE(pdf.has_value());
    EXPECT_NE(pdf->text.find("out.pdf"), std::string::npos) << pdf->text;
    EXPECT_TRUE(ExportSvg(*twoSheets, "Data.kvn", folder / "plain").has_value());
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

} // namespace
} // namespace korvan
