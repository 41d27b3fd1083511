#include "files/StockList.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace korvan {
namespace {

// The list as "name:quantity:length:width:cost" per kind, "*" for as many as
// needed, or the refusal as "line N: reason".
std::string Read(std::string_view csv) {
    const auto read = ReadStockList(csv);
    if (const auto* problem = std::get_if<PartsListProblem>(&read))
        return "line " + std::to_string(problem->line) + ": " + problem->reason;
    std::ostringstream text;
    for (const StockSheet& s : std::get<StockList>(read))
        text << s.name << ':' << (s.quantity ? std::to_string(*s.quantity) : "*") << ':' << s.length
             << ':' << s.width << ':' << s.cost << (s.material.empty() ? "" : "@" + s.material)
             << ';';
    return text.str();
}

TEST(StockList, ReadsTheDialectsOfPartsLists) {
    const std::pair<std::string, std::string> lists[] = {
        {"name,quantity,length,width,cost\nstandard,,2440,1220,30\nlarge,2,2800,2070,45.5\n",
         "standard:*:2440:1220:30;large:2:2800:2070:45.5;"},
        // Dutch words, semicolons, decimal commas, a byte order mark, CR LF
        // and the columns in another order; an empty cost is the area in m².
        {"\xEF\xBB\xBFLengte (cm);Breedte;Naam;Aantal;Prijs\r\n244;1220;plaat;3;12,5\r\n"
         "305;1530;groot;;\r\n",
         "plaat:3:2440:1220:12.5;groot:*:3050:1530:4.6665;"},
        // Windows-1252 names, tabs, blank lines, no cost column.
        {"naam\tlengte\tbreedte\taantal\n\nrest \xE9\xE9n\t600\t400\t1\n",
         "rest één:1:600:400:0.24;"},
        {"name,length,width,kosten\noffcut 3-1 of sheet 3 (2440x1220),500,300,0\n",
         "offcut 3-1 of sheet 3 (2440x1220):*:500:300:0;"},
        // Thousands as the list's decimal mark has them; commas separate the
        // values of a list whose decimal mark is the point.
        {"name;length;width;cost\na;2.440;1.220;1.000,5\n", "a:*:2440:1220:1000.5;"},
        {"name,length,width,cost\na,2440,1220,1.234\n", "a:*:2440:1220:1.234;"},
    };
    for (const auto& [csv, expected] : lists)
        EXPECT_EQ(Read(csv), expected) << csv;
}

// The columns of a stock list are told by their words as a parts list's are,
// the cost's among them; a grain column would change the result and is
// refused, as is a price per area.
TEST(StockList, TellsColumnsByTheirWords) {
    const std::pair<std::string, std::string> lists[] = {
        {"Bezeichnung;Anzahl;Länge;Breite;Preis\nSpan;;2800;2070;45,50\nMDF;2;2440;1220;19\n",
         "Span:*:2800:2070:45.5;MDF:2:2440:1220:19;"},
        {"Désignation;Quantité;Longueur (cm);Largeur (cm);Prix\nagglo;1;244;122;30\n",
         "agglo:1:2440:1220:30;"},
        {"nombre,cantidad,largo,ancho,precio\ntablero,,2440,1220,30\n", "tablero:*:2440:1220:30;"},
        {"descrizione;quantità;lunghezza;larghezza;prezzo\npannello;;2440;1220;30\n",
         "pannello:*:2440:1220:30;"},
        {"nazwa;ilość;długość;szerokość;cena\npłyta;;2440;1220;30\n", "płyta:*:2440:1220:30;"},
        {"Board name,Length (mm),Width (mm),cost EUR\nbirch,2500,1250,62\n",
         "birch:*:2500:1250:62;"},
        {"name,length,width,price per sheet\nbirch,2500,1250,62\n", "birch:*:2500:1250:62;"},
        {"name,length,width,grain direction\nbirch,2500,1250,yes\n",
         "line 1: the column \"grain direction\" cannot be used: a stock list has no grain "
         "column, as a board's grain runs along its length (Y). Remove the column, and give a "
         "board whose grain runs across with its length and width swapped."},
        {"name;length;width;Preis/m²\nbirch;2500;1250;20\n",
         "line 1: the column \"Preis/m²\" gives a price per area; give the price of one sheet."},
        {"name,length,width,cost,price\n",
         "line 1: the header row has two columns for the cost, \"cost\" and \"price\"; rename "
         "or remove one of them."},
        // Each material's boards have names of their own.
        {"naam;lengte;breedte;materiaal\nvol;2800;2070;eik\nvol;2440;1220;HDF\n",
         "vol:*:2800:2070:5.796@eik;vol:*:2440:1220:2.9768@HDF;"},
        {"name,length,width,material\nfull,2800,2070,oak\nfull,2440,1220,oak\n",
         "line 3: the name \"full\" stands on an earlier row too for the material \"oak\"; "
         "every kind of stock needs its own name."},
    };
    for (const auto& [csv, expected] : lists)
        EXPECT_EQ(Read(csv), expected) << csv;
}

// The kind column tells the offcuts from the bought boards, in the words of
// the list's language; empty, or no column at all, is a bought board.
TEST(StockList, ReadsTheKindOfEachBoard) {
    const auto kinds = [](std::string_view csv) {
        std::string text;
        const auto read = ReadStockList(csv);
        if (const auto* problem = std::get_if<PartsListProblem>(&read))
            return "line " + std::to_string(problem->line) + ": " + problem->reason;
        for (const StockSheet& s : std::get<StockList>(read))
            text += s.kind == StockKind::Offcut ? 'O' : 'B';
        return text;
    };
    const std::pair<std::string, std::string> lists[] = {
        {"name,length,width,kind\na,100,100,offcut\nb,100,100,\nc,100,100,Board\n", "OBB"},
        {"naam;lengte;breedte;soort\na;100;100;restant\nb;100;100;plaat\nc;100;100;Rest\n", "OBO"},
        {"Bezeichnung;Länge;Breite;Sorte\na;100;100;Reststück\nb;100;100;Platte\n", "OB"},
        {"name,length,width\na,100,100\n", "B"},
        // A column of the user's own stays so: "Type" often names the material.
        {"name,length,width,type\na,100,100,MDF\n", "B"},
        {"name,length,width,kind\na,100,100,scrap\n",
         "line 2: the kind \"scrap\" is not understood; write offcut for a board left over from "
         "an earlier job, and board (or leave it empty) for one bought."},
    };
    for (const auto& [csv, expected] : lists)
        EXPECT_EQ(kinds(csv), expected) << csv;
}

TEST(StockList, RefusesWithTheLineAndTheReason) {
    const std::pair<std::string, std::string> refused[] = {
        {"name,length,width\na,100,100\n\na,200,200\n",
         "line 4: the name \"a\" stands on an earlier row too; every kind of stock needs its "
         "own name."},
        {"name,length,width\n,100,100\n",
         "line 2: the name is missing; every kind of stock needs one."},
        {"name,length,width\na,100,\n", "line 2: the width is missing."},
        {"name;length;width;cost\na;100;100;-3\n",
         "line 2: the cost \"-3\" is not a number of 0 or more."},
        {"name\tlength\twidth\tcost\na\t2.440\t1220\t30\n",
         "line 2: \"2.440\" could be 2440 or 2.44; write it without a thousands separator."},
        {"name,quantity,length,width\na,2.5,100,100\n",
         "line 2: the quantity \"2.5\" is not a whole number of 0 or more."},
        {"name,quantity,length,width\na,20000,100,100\n",
         "line 2: the quantity 20000 is more than the 10000 sheets a plan can use; leave it "
         "empty for as many as needed."},
        {"name,length,width\na,100,40000\n",
         "line 2: the width 40000 does not round to a size of 1 to 32767 mm."},
        {"quantity,length,width\n2,100,100\n",
         "line 1: a stock list starts with a header row naming its columns: name, quantity, "
         "length (Y), width (X) and cost, or naam, aantal, lengte, breedte and kosten. The "
         "name column is missing."},
        {"name,length,width\n", "line 0: the stock list holds no stock; give at least one row "
                                "with a name, a length and a width."},
        {"name,length,width\n\"a,100,100\n",
         "line 2: the row cannot be read: a quoted value is not closed or has text after its "
         "closing quote."},
    };
    for (const auto& [csv, expected] : refused)
        EXPECT_EQ(Read(csv), expected) << csv;
    // Without a header the columns cannot be told apart.
    EXPECT_EQ(Read("a,2,100,100\n").substr(0, 40), "line 1: a stock list starts with a heade");
}

} // namespace
} // namespace korvan
