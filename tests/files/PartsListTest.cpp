#include "files/PartsList.h"

#include "files/LayoutFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace korvan {
namespace {

using Plate = std::tuple<int, int, int>; // quantity, Y size, X size

// The layout file a parts list becomes with rotation off, kerf 5, 1500 x 1000.
std::string LayoutFileOf(const std::vector<Plate>& plates) {
    std::string file = "\"0\"\r\n\"5\"\r\n\"1500\"\r\n\"1000\"\r\n";
    for (const auto& [quantity, y, x] : plates)
        for (int value : {quantity, y, x})
            file += "\"" + std::to_string(value) + "\"\r\n";
    return file + "\"0\"\r\n\"0\"\r\n\"0\"\r\n";
}

std::string Imported(std::string_view csv) {
    const auto read = ReadPartsList(csv);
    if (const auto* problem = std::get_if<PartsListProblem>(&read))
        return "line " + std::to_string(problem->line) + ": " + problem->reason;
    LayoutData data{false, "5", "1500", "1000", std::get<PartsList>(read).plates()};
    return WriteLayout(data).bytes;
}

struct Export {
    const char* what;
    std::string csv;
    std::vector<Plate> plates;
};

TEST(PartsList, ReadsWhatSpreadsheetsExport) {
    const Export exports[] = {
        {"comma, English header, LF",
         "quantity,length,width\n2,800,500\n1,390,300\n",
         {{2, 800, 500}, {1, 390, 300}}},
        {"semicolon, Dutch header, decimal comma, CR LF, byte order mark",
         "\xEF\xBB\xBF"
         "Aantal;Lengte;Breedte\r\n2;800,4;500,5\r\n1;390,6;501,5\r\n",
         {{2, 800, 500}, {1, 391, 502}}},
        {"tab, no header, no line end at the end",
         "2\t800\t500\n3\t390\t300",
         {{2, 800, 500}, {3, 390, 300}}},
        {"Windows-1252, columns in another order among others",
         "Naam;Breedte;Aantal;Lengte\r\nPlaat \xE9\xE9n;500;2;800\r\n\"Kast; "
         "zijkant\";300;4;720\r\n",
         {{2, 800, 500}, {4, 720, 300}}},
        {"quoted decimal commas in a comma-separated file, blanks around names",
         " QUANTITY , Length ,\"Width\"\n\"2\",\"800,5\",\" 300 \"\n",
         {{2, 800, 300}}},
        {"blank lines, empty spreadsheet rows, quantity 0, merged sizes in first order",
         "\n1,100,100\n,,\n2,200,200\n\n0,300,300\n3,100,100\n2.0,200.2,200\n",
         {{4, 100, 100}, {4, 200, 200}}},
        {"decimal point rounded half to even", "1,100.5,101.5\n", {{1, 100, 102}}},
    };
    for (const Export& e : exports)
        EXPECT_EQ(Imported(e.csv), LayoutFileOf(e.plates)) << e.what;
}

// A list longer than the grid is read whole: its plate list grows past the
// 101 rows, one a part and an empty row after them; a layout file cannot hold it.
TEST(PartsList, ReadsMorePartsThanTheGridHolds) {
    std::string sizes;
    for (int k = 1; k <= 150; ++k)
        sizes += "1," + std::to_string(k) + ",10\n";
    const auto read = ReadPartsList(sizes);
    ASSERT_TRUE(std::holds_alternative<PartsList>(read));
    const PlateTable plates = std::get<PartsList>(read).plates();
    ASSERT_EQ(plates.rows(), 151);
    EXPECT_EQ(plates.at(149, PlateTable::YSize), 150);
    EXPECT_EQ(plates.at(150, PlateTable::YSize), 0);
    EXPECT_EQ(PartsList{}.plates().rows(), PlateTable::Rows)
        << "a short list keeps the grid's rows";
    EXPECT_TRUE(WriteLayout({false, "5", "1500", "1000", plates}).error);
}

TEST(PartsList, RefusesWithTheLineAndTheReason) {
    const std::pair<std::string, std::string> refused[] = {
        {"quantity,length,width\n2,800,abc\n", "line 2: the width \"abc\" is not a number."},
        {"\n\n2;0,4;500\n", "line 3: the length 0,4 does not round to a size of 1 to 32767 mm."},
        {"2,32767.5,500\n",
         "line 1: the length 32767.5 does not round to a size of 1 to 32767 mm."},
        {"-1,800,500\n", "line 1: the quantity \"-1\" is not a whole number of 0 or more."},
        {"2.5,800,500\n", "line 1: the quantity \"2.5\" is not a whole number of 0 or more."},
        {"2,800,500\n2,800\n", "line 2: the width is missing."},
        {"2,800,500,9\n", "line 1: the row has more than three values. Without a header row the "
                          "columns are quantity, length (Y) and width (X)."},
        {"1,800,500\n2,\"800,500\n",
         "line 2: the row cannot be read: a quoted value is not closed or has text after its "
         "closing quote."},
        {"number,length,width\n1,2,3\n",
         "line 1: the header row has no column for the quantity among \"number\", \"length\", "
         "\"width\". A quantity column is headed quantity, qty, pcs, pieces, count, no., aantal, "
         "stuks, Anzahl, Stück, Stückzahl, Stk, Menge, quantité, qté, nombre de pièces, "
         "cantidad, unidades, piezas, quantità, pezzi, ilość, liczba, szt or sztuk. A unit or "
         "other words may stand around the word; length is the Y size, width the X size."},
        {"aantal,lengte,breedte,Aantal\n",
         "line 1: the header row names the column \"aantal\" twice."},
        {"Part,Description,Qty,Length,Width\n",
         "line 1: the header row has two columns for the name, \"Part\" and \"Description\"; "
         "rename or remove one of them."},
        {"qty,length,width\n\"1,000\",800,500\n",
         "line 2: \"1,000\" could be 1000 or 1; write it without a thousands separator."},
        {"2;1.2.3;400\n",
         "line 1: \"1.2.3\" has more than one point; write it without a thousands separator."},
        {"9999,10,10\n1,10,10\n1,20,20\n",
         "line 3: the list reaches 10001 pieces here; at most 10000 can be placed."},
        {"10001,10,10\n",
         "line 1: the quantity 10001 is more than the 10000 pieces that can be placed."},
        {"", "line 0: the parts list holds no rows."},
        {"quantity,length,width\n0,10,10\n", "line 0: the parts list holds no piece to place."},
        {std::string("\xFF\xFE", 2) + "q\0", "line 1: the file starts as UTF-16 text but is not "
                                             "UTF-16 throughout. Save the parts list again from "
                                             "the spreadsheet."},
    };
    for (const auto& [csv, message] : refused)
        EXPECT_EQ(Imported(csv), message) << csv;
}

// "2 x 720 x 560 'Side panel' grain; ..." or the refusal as the user sees it.
std::string Described(const std::string& bytes) {
    const auto read = ReadPartsList(bytes);
    if (const auto* problem = std::get_if<PartsListProblem>(&read))
        return "line " + std::to_string(problem->line) + ": " + problem->reason;
    std::string described;
    for (const Part& part : std::get<PartsList>(read).parts) {
        described += described.empty() ? "" : "; ";
        described += std::to_string(part.quantity) + " x " + std::to_string(part.length) + " x " +
                     std::to_string(part.width);
        described += part.name.empty() ? "" : " '" + part.name + "'";
        described += part.grain == Grain::Fixed ? " grain" : "";
        described += part.material.empty() ? "" : " of " + part.material;
    }
    return described;
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Header cells as spreadsheets and people head their columns: a known word
// among units and qualifiers, in each language the columns take, or the
// refusal of a cell whose words cannot be placed.
TEST(PartsList, TellsColumnsByTheirWords) {
    const std::pair<std::string, std::string> headers[] = {
        {"Name,Qty,Length (mm),Width (mm),Grain direction\nDoor,2,720,400,yes\n",
         "2 x 720 x 400 'Door' grain"},
        {"Bezeichnung;Stückzahl;Länge in mm;Breite in mm;Faserrichtung\nTür;2;720;400;ja\n",
         "2 x 720 x 400 'Tür' grain"},
        {"Bezeichnung;Anzahl;Länge;Breite;Holzmaserung\nTür;2;720;400;ja\n",
         "2 x 720 x 400 'Tür' grain"},
        {"Désignation;Nombre de pièces;Longueur (cm);Largeur (cm);Sens du fil\nPorte;2;72;40;oui\n",
         "2 x 720 x 400 'Porte' grain"},
        {"Nombre;Cantidad;Largo;Ancho;Dirección de la veta\nPuerta;2;720;400;sí\n",
         "2 x 720 x 400 'Puerta' grain"},
        {"Descrizione;Quantità;Lunghezza mm;Larghezza mm;Verso venatura\nAnta;2;720;400;sì\n",
         "2 x 720 x 400 'Anta' grain"},
        {"Nazwa;Ilość szt.;Długość [mm];Szerokość [mm];Kierunek słojów\nDrzwi;2;720;400;tak\n",
         "2 x 720 x 400 'Drzwi' grain"},
        {"Omschrijving;Aantal stuks;Lengte (m);Breedte (m);Nerfrichting\nDeur;2;0,72;0,4;ja\n",
         "2 x 720 x 400 'Deur' grain"},
        // "Part" qualifies the other words; "No." is a quantity only alone.
        {"Part name,Part qty,Part length,Part width,Grain (yes/no)\nDoor,2,720,400,yes\n",
         "2 x 720 x 400 'Door' grain"},
        {"Part no.,Item no.,Qty,Length,Width\nA-1,7,2,720,400\n", "2 x 720 x 400 'A-1'"},
        // A part's price changes nothing, and a column of the user's own stays
        // the user's.
        {"No.,Length,Width,Price,Colour\n2,720,400,12.50,oak\n", "2 x 720 x 400"},
        {"Qty;Länge × Breite;Länge;Breite\n",
         "line 1: the column \"Länge × Breite\" could be the length or the width; rename it so "
         "that it names one of them."},
        {"Qty,Length,Width,Price per length\n",
         "line 1: the column \"Price per length\" could be the cost or the length; rename it so "
         "that it names one of them."},
        {"Qty,Length,Width,Edge length\n",
         "line 1: the header row has two columns for the length, \"Length\" and \"Edge "
         "length\"; rename or remove one of them."},
        {"Name,Qty,Length,Width,Grain,Grain direction\n",
         "line 1: the header row has two columns for the grain, \"Grain\" and \"Grain "
         "direction\"; rename or remove one of them."},
        {"Qty,Length (mm/cm),Width\n",
         "line 1: the column \"Length (mm/cm)\" names two units, mm and cm; name one of them."},
        {"Qty,Length in inches,Width\n", "line 1: the column \"Length in inches\" gives sizes in "
                                         "inches; give them in mm, cm or m."},
    };
    for (const auto& [csv, expected] : headers)
        EXPECT_EQ(Described(csv), expected) << csv;
}

// The material column in the languages of the other columns, any case and
// accents; "Board" and "Plaat" name it alone and qualify other words. Rows of
// one size in two materials are two parts.
TEST(PartsList, TellsTheMaterialColumnByItsWords) {
    const std::pair<std::string, std::string> headers[] = {
        {"Qty,Length,Width,Material\n2,720,400,Oak 19\n", "2 x 720 x 400 of Oak 19"},
        {"Aantal;Lengte;Breedte;Materiaal\n2;720;400;eik\n", "2 x 720 x 400 of eik"},
        {"Aantal;Lengte;Breedte;Plaat\n2;720;400;MDF\n", "2 x 720 x 400 of MDF"},
        {"Anzahl;Länge;Breite;Werkstoff\n2;720;400;Eiche\n", "2 x 720 x 400 of Eiche"},
        {"Anzahl;Länge;Breite;PLATTENMATERIAL\n2;720;400;Eiche\n", "2 x 720 x 400 of Eiche"},
        {"Quantité;Longueur;Largeur;Materiau\n2;720;400;chêne\n", "2 x 720 x 400 of chêne"},
        {"Quantità;Lunghezza;Larghezza;Materiale\n2;720;400;rovere\n", "2 x 720 x 400 of rovere"},
        {"Qty,Length,Width,Board\n2,720,400,birch\n", "2 x 720 x 400 of birch"},
        {"Qty,Length,Width,Board material,Board name\n2,720,400,birch,Door\n",
         "2 x 720 x 400 'Door' of birch"},
        {"Qty,Length,Width,Material\n2,720,400,oak\n1,720,400,HDF\n1,720,400,oak\n",
         "3 x 720 x 400 of oak; 1 x 720 x 400 of HDF"},
        {"Qty,Length,Width,Material,Werkstoff\n",
         "line 1: the header row has two columns for the material, \"Material\" and "
         "\"Werkstoff\"; rename or remove one of them."},
    };
    for (const auto& [csv, expected] : headers)
        EXPECT_EQ(Described(csv), expected) << csv;
}

// The decimal mark a list's numbers show sets off fractions, and the other
// mark then groups thousands; a list that shows none takes the comma where
// semicolons separate its values and the point where commas do. Values its
// mark leaves open are refused.
TEST(PartsList, ReadsThousandsAsTheListsDecimalMarkHasThem) {
    const std::pair<std::string, std::string> lists[] = {
        {"Name;Anzahl;Länge;Breite;Maserung\nRückwand;2;2.400;1.200;nein\n",
         "2 x 2400 x 1200 'Rückwand'"},
        {"Name;Anzahl;Länge;Breite\nBoden;1;1.200,5;400\nSeite;1;718,5;2.400\n",
         "1 x 1200 x 400 'Boden'; 1 x 718 x 2400 'Seite'"},
        {"Name,Qty,Length,Width\nTop,1,\"1.200,5\",600\nShelf,2,2.400,\"560,5\"\n",
         "1 x 1200 x 600 'Top'; 2 x 2400 x 560 'Shelf'"},
        {"Name\tQty\tLength\tWidth\nTop\t1\t1,200.5\t600\nShelf\t2\t2,400\t560.5\n",
         "1 x 1200 x 600 'Top'; 2 x 2400 x 560 'Shelf'"},
        // Commas separate the values where the point is the decimal mark.
        {"Name,Qty,Length,Width\nShelf,2,718.500,400\n", "2 x 718 x 400 'Shelf'"},
        {"Name\tQty\tLength\tWidth\nBack\t1\t2.400\t1200\n",
         "line 2: \"2.400\" could be 2400 or 2.4; write it without a thousands separator."},
        {"Name;Qty;Length;Width\nA;1;718,5;400\nB;1;1168.5;400\nC;1;2.400;400\n",
         "line 4: \"2.400\" could be 2400 or 2.4; write it without a thousands separator."},
        // Where commas separate the values, a comma never groups thousands.
        {"Name,Qty,Length,Width\nTop,1,1168.5,600\nBack,1,\"1,200\",600\n",
         "line 3: \"1,200\" could be 1200 or 1.2; write it without a thousands separator."},
        {"Name,Qty,Length,Width\nTop,1,\"1,200.5\",600\n",
         "line 2: \"1,200.5\" has both a point and a comma; write it without a thousands "
         "separator."},
    };
    for (const auto& [csv, expected] : lists)
        EXPECT_EQ(Described(csv), expected) << csv;
}

// A part under 10 mm on a side is most often a size in cm or m without its
// unit: the list is taken, with a note for each such part.
TEST(PartsList, NotesPartsUnder10MmOnASide) {
    const auto read = ReadPartsList("Name,Qty,Length,Width\nStrip,2,720,8\nShelf,1,720,400\n"
                                    "Strip,1,720,8\nPin,1,0.6,0.6 cm\n");
    ASSERT_TRUE(std::holds_alternative<PartsList>(read));
    const PartsList& list = std::get<PartsList>(read);
    EXPECT_EQ(list.pieces(), 5);
    EXPECT_EQ(list.notes,
              (std::vector<PartsListNote>{
                  {2, "'Strip' is 720 x 8 mm, under 10 mm on a side; check that its sizes are "
                      "in mm."},
                  {5, "'Pin' is 1 x 6 mm, under 10 mm on a side; check that its sizes are in "
                      "mm."}}));
    const auto plain = ReadPartsList("1;720;8\n");
    ASSERT_TRUE(std::holds_alternative<PartsList>(plain));
    EXPECT_EQ(std::get<PartsList>(plain).notes,
              (std::vector<PartsListNote>{{1, "the part 720 x 8 mm is under 10 mm on a side; check "
                                              "that its sizes are in mm."}}));
}

// Parts lists written as the common spreadsheets save them, each with the
// parts it gives or the refusal it gets. Every file in the folder is listed.
TEST(PartsList, ReadsTheSpreadsheetsFolder) {
    const std::map<std::string, std::string> expected{
        {"excel-english.csv",
         "2 x 720 x 560 'Side panel' grain of Oak veneer; 4 x 720 x 560 'Shelf' of Oak veneer; "
         "1 x 1200 x 600 'Top, wide' grain of Oak veneer; 1 x 1168 x 700 'Back' of HDF 3 mm"},
        {"excel-dutch.csv", "2 x 720 x 560 'Zijwand' grain; 6 x 718 x 540 'Legplank'; "
                            "1 x 396 x 140 'Lade voorkant één' grain"},
        {"excel-german.csv", "2 x 720 x 560 'Seitenwand' grain; 1 x 764 x 560 'Boden'; "
                             "1 x 750 x 764 'Rückwand'"},
        {"libreoffice-spanish.csv", "2 x 720 x 560 'Costado' grain; 3 x 718 x 540 'Estante'; "
                                    "2 x 716 x 396 'Puerta' grain"},
        {"google-sheets-polish.csv", "1 x 720 x 560 'Bok lewy' grain; 3 x 718 x 540 'Półka'"},
        {"excel-unicode-french.txt", "1 x 715 x 396 'Porte gauche' grain; 3 x 718 x 540 "
                                     "'Étagère'; 1 x 715 x 396 'Porte droite'"},
        {"utf16-big-endian-italian.tsv", "2 x 720 x 560 'Fianco' grain; 2 x 718 x 540 'Ripiano'"},
        {"no-header.tsv", "2 x 800 x 500; 3 x 390 x 300"},
        {"refused-thousands-comma.csv",
         "line 2: \"1,200\" could be 1200 or 1.2; write it without a thousands separator."},
        {"german-thousands-point.csv", "2 x 1200 x 400 'Boden'"},
        {"refused-spaced-digits.csv", "line 2: \"1\u00A0200\" has a blank between digits; write it "
                                      "without a thousands separator."},
        {"refused-unquoted-comma.csv",
         "line 2: the row has more values than the header row names columns (\"400\" stands in "
         "the 5th); a value holding the separator must be quoted."},
        {"refused-no-header-exponent.csv", "line 1: the length \"6e2\" is not a number."},
        {"refused-multiline-row.csv", "line 3: the width \"abc\" is not a number."},
        {"refused-inches-header.csv",
         "line 1: the column \"Length (in)\" gives sizes in in; give them in mm, cm or m."},
        {"refused-inches-value.csv",
         "line 2: the length \"28 in\" is in in; write sizes in mm, cm or m."},
        {"refused-unknown-header.csv",
         "line 1: the header row has no column for the quantity, the length or the width among "
         "\"Stuk\", \"Lang\", \"Breed\". A quantity column is headed quantity, qty, pcs, pieces, "
         "count, no., aantal, stuks, Anzahl, Stück, Stückzahl, Stk, Menge, quantité, qté, "
         "nombre de pièces, cantidad, unidades, piezas, quantità, pezzi, ilość, liczba, szt or "
         "sztuk. A length column is headed length, lengte, Länge, Laenge, longueur, largo, "
         "longitud, lunghezza or długość. A width column is headed width, breedte, Breite, "
         "largeur, ancho, anchura, larghezza or szerokość. A unit or other words may stand "
         "around the word; length is the Y size, width the X size."},
        {"refused-grain.csv", "line 2: the grain \"diagonal\" is not understood; write yes (or "
                              "length, fixed) when the part must not turn, and leave it empty (or "
                              "write no, none, free) when it may."},
    };
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KORVAN_PARTS_LISTS)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("."))
            continue;
        ++files;
        ASSERT_TRUE(expected.contains(name)) << name << " has no expected parts";
        EXPECT_EQ(Described(FileBytes(entry.path())), expected.at(name)) << name;
    }
    EXPECT_EQ(files, expected.size());
}

} // namespace
} // namespace korvan
