/*
 * Reads the bytes of a job file into a Job, or into one sentence telling what is wrong and where.
 * ReadJobText parses the JSON, checks format and version, then lets JobReader walk the document.
 * Small functions fetch a field, check its type and range and throw a Fault through Refuse at the
 * first wrong value; ReadJobText catches it and returns its text, so no half-read job comes out.
 * Lists that others refer to are read before the lists naming them, and the plan comes last,
 * checked against a Layout made from its pieces.
 */
#include "JobBands.h"
#include "JobFile.h"
#include "JobFileWords.h"
#include "JobMapping.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

namespace korvan {

namespace {

using Json = nlohmann::json;
using namespace jobwords;

// What is wrong and where; thrown from deep in the document to its reader.
struct Fault {
    std::string text;
};

// Never returns, which lets Choice end in a call to it without a value to give back.
[[noreturn]] void Refuse(std::string text) {
    throw Fault{std::move(text)};
}

// A value as the message quotes it, cut short when long.
std::string Quoted(const Json& value) {
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Counted in bytes: 41 or more become the first 37 and three dots, 40 in all.
    if (text.size() > 40)
        text = text.substr(0, 37) + "...";
    return text;
}

// A field of an object; nothing when it is left out or null.
const Json* Field(const Json& object, const char* name) {
    // The pointer leads into `object`, which has to outlive it. Since null counts as left out, a
    // field written as null gets the same default, or the same refusal, as one that is not there.
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// Hands back the very value it was given, so that a caller can check and name it in one step; the
// value must not be a temporary.
const Json& Object(const Json& value, const std::string& at) {
    if (!value.is_object())
        Refuse(at + " is " + Quoted(value) + "; it must be an object of named fields, {...}");
    return value;
}

const Json& List(const Json* value, const std::string& at) {
    // Static, because the reference returned for a missing list has to stay valid after the call.
    static const Json Empty = Json::array();
    if (value == nullptr)
        return Empty;
    if (!value->is_array())
        Refuse(at + " is " + Quoted(*value) + "; it must be a list, [...]");
    return *value;
}

// A whole number from `least` to `most`, called `what` with its unit in
// messages ("a size", " mm").
int Whole(const Json& object, const char* name, const std::string& at, int least, int most,
          const char* what, const char* unit, std::optional<int> otherwise = std::nullopt) {
    const Json* value = Field(object, name);
    const std::string place = at + "." + name;
    // Left out, the field takes `otherwise` when the caller gives one; without it, as for a part's
    // length, the field must be in the file.
    if (value == nullptr) {
        if (otherwise)
            return *otherwise;
        Refuse(place + " is missing; give " + what + " from " + std::to_string(least) + " to " +
               std::to_string(most) + unit);
    }
    // A number written with a fraction or an exponent is refused even when it is whole: 600.0 is
    // no integer to the parser.
    if (!value->is_number_integer())
        Refuse(place + " is " + Quoted(*value) + "; give " + what + " as a whole number from " +
               std::to_string(least) + " to " + std::to_string(most) + unit);
    // Compared in 64 bits before the cast to int, so 5000000000 is refused as too large instead of
    // being narrowed first. A width of 40000 gives "parts[0].width is 40000; give a size of at
    // most 32767 mm".
    const auto number = value->get<std::int64_t>();
    if (number < least)
        Refuse(place + " is " + Quoted(*value) + "; give " + what + " of at least " +
               std::to_string(least) + unit);
    if (number > most)
        Refuse(place + " is " + Quoted(*value) + "; give " + what + " of at most " +
               std::to_string(most) + unit);
    return static_cast<int>(number);
}

// A number of 0 or more, up to `most`; 0 when left out.
double Amount(const Json& object, const char* name, const std::string& at, const char* what,
              double most = 1e15) {
    const Json* value = Field(object, name);
    if (value == nullptr)
        return 0;
    const std::string place = at + "." + name;
    // Written as not >= 0 so that a NaN, which compares with nothing, would be refused too. The
    // message names the upper limit only where a caller sets one below 1e15: a trim of 20000 is
    // answered with "0 or more and at most 16383".
    if (!value->is_number() || !(value->get<double>() >= 0) || value->get<double>() > most)
        Refuse(place + " is " + Quoted(*value) + "; give " + what + " of 0 or more" +
               (most < 1e15 ? " and at most " + std::to_string(static_cast<long>(most))
                            : std::string()));
    return value->get<double>();
}

// The fallback is only for a field left out or null; an empty text in the file stays empty.
std::string Text(const Json& object, const char* name, const std::string& at,
                 const char* otherwise = "") {
    const Json* value = Field(object, name);
    if (value == nullptr)
        return otherwise;
    if (!value->is_string())
        Refuse(at + "." + name + " is " + Quoted(*value) + "; it must be a text in double quotes");
    return value->get<std::string>();
}

bool Flag(const Json& object, const char* name, const std::string& at) {
    const Json* value = Field(object, name);
    if (value == nullptr)
        return false;
    // Nothing is converted: the number 1 or a quoted "true" is refused.
    if (!value->is_boolean())
        Refuse(at + "." + name + " is " + Quoted(*value) + "; give true or false");
    return value->get<bool>();
}

template <class Value, std::size_t Count>
Value Choice(const Json& object, const char* name, const std::string& at,
             const std::array<std::pair<Value, std::string_view>, Count>& words) {
    const Json* value = Field(object, name);
    // The first entry of a word table is thus the default of its field, so the order in
    // JobFileWords.h matters: a part without a grain is Grain::Free, a stock without a kind
    // StockKind::Board.
    if (value == nullptr)
        return words.front().first;
    // A value that is no text skips the search and ends in the refusal below; asking it for a
    // std::string would throw an exception that is no Fault.
    if (value->is_string())
        for (const auto& [each, word] : words)
            if (value->get<std::string>() == word)
                return each;
    // For GrainWords this gives "free or fixed".
    std::string choices;
    for (const auto& [each, word] : words)
        choices += (choices.empty() ? "" : " or ") + std::string(word);
    Refuse(at + "." + name + " is " + Quoted(*value) + "; give " + choices);
}

// The index counts from 0: "parts" and 12 give "parts[12]".
std::string Place(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// A name unique in its list and given.
void Register(std::set<std::string>& names, const std::string& name, const std::string& at,
              const char* what) {
    // Known takes an empty name as none given, so a listed material or band must have one to be
    // referred to at all.
    if (name.empty())
        Refuse(at + ".name is empty; every " + what + " needs a name");
    // insert tells whether the name was new. Names are compared exactly: "Oak" and "oak" are two.
    if (!names.insert(name).second)
        Refuse(at + ".name \"" + name + "\" is given to another " + what +
               " too; every one needs its own name");
}

// A name that must stand in a list of the job, when given.
void Known(const std::set<std::string>& names, const std::string& name, const std::string& at,
           const char* list) {
    // An empty name passes as none given. `names` must be filled before this is called, or a
    // correct name would be refused.
    if (!name.empty() && !names.contains(name))
        Refuse(at + " is \"" + name + "\", which the job's " + list + " do not list; add it to " +
               list + " or correct the name");
}

CutStyle StyleOf(const Json* value, const std::string& at) {
    CutStyle style;
    if (value == nullptr)
        return style;
    const Json& object = Object(*value, at);
    style.stages = Whole(object, "stages", at, 0, 3, "a number of stages", "", 0);
    // The range above has to let 1 through to allow both 0 and 2, so it is refused by itself.
    if (style.stages == 1)
        Refuse(at + ".stages is 1; give 2, 3 or 0 for any number of stages");
    style.firstCut = Choice(object, "first_cut", at, FirstCutWords);
    style.trim = Amount(object, "trim", at, "a trim in mm", 16383);
    return style;
}

// Without a settings object the job keeps the defaults of JobSettings; within one, a missing size
// gets the text given here. The sizes stay texts and are not parsed as numbers at this point.
JobSettings SettingsOf(const Json* value) {
    JobSettings settings;
    if (value == nullptr)
        return settings;
    const std::string at = "settings";
    const Json& object = Object(*value, at);
    settings.MasterHeight = Text(object, "master_height", at, "1500");
    settings.MasterWidth = Text(object, "master_width", at, "1000");
    settings.CutThickness = Text(object, "cut_thickness", at, "5");
    settings.rotatable = Flag(object, "rotatable", at);
    settings.planner = Choice(object, "planner", at, PlannerWords);
    settings.effort = Whole(object, "effort", at, 0, 10, "an effort", "", 0);
    settings.style = StyleOf(Field(object, "style"), at + ".style");
    settings.finishedSizes = Flag(object, "finished_sizes", at);
    return settings;
}

class JobReader {
public:
    // Keeps only a reference: the document must live as long as the reader.
    explicit JobReader(const Json& document) : document_(document) {}

    Job read() {
        Job job;
        job.settings = SettingsOf(Field(document_, "settings"));
        if (const Json* print = Field(document_, "print")) {
            const Json& object = Object(*print, "print");
            job.print.patternsOnce = Flag(object, "patterns_once", "print");
            job.print.cutLists = Flag(object, "cut_lists", "print");
        }
        // These two fill materials_ and bands_, in which readStock and partOf look names up. Read
        // any later, a correct material or band of a part would be refused as unlisted.
        readMaterials(job);
        readBands(job);
        readStock(job);
        if (const Json* columns = Field(document_, "part_columns")) {
            const Json& object = Object(*columns, "part_columns");
            job.columns = {Flag(object, "names", "part_columns"),
                           Flag(object, "grain", "part_columns")};
        }
        readParts(job);
        // After the parts, because BandingOf takes the plan's bands from them. A plan of null
        // leaves job.plan as it is.
        if (const Json* plan = Field(document_, "plan"))
            job.plan = PlanOf(*plan, job);
        return job;
    }

private:
    void readMaterials(Job& job) {
        const Json& list = List(Field(document_, "materials"), "materials");
        for (std::size_t k = 0; k < list.size(); ++k) {
            const std::string at = Place("materials", k);
            const Json& object = Object(list[k], at);
            JobMaterial material{Text(object, "name", at),
                                 Choice(object, "grain", at, BoardGrainWords)};
            // Copies the name into the set, so it has to come before the move below, after which
            // material.name can no longer be relied on.
            Register(materials_, material.name, at, "material");
            job.materials.push_back(std::move(material));
        }
    }

    void readBands(Job& job) {
        const Json& list = List(Field(document_, "edge_bands"), "edge_bands");
        for (std::size_t k = 0; k < list.size(); ++k) {
            const std::string at = Place("edge_bands", k);
            const Json& object = Object(list[k], at);
            // Braces are evaluated from left to right, so of several wrong fields in one band the
            // first in this order is reported.
            EdgeBand band{Text(object, "name", at),
                          Amount(object, "thickness", at, "a thickness in mm", 100),
                          Amount(object, "overlength", at, "an overlength in mm", 1000),
                          Amount(object, "cost_per_metre", at, "a cost per metre")};
            Register(bands_, band.name, at, "edge band");
            job.bands.push_back(std::move(band));
        }
    }

    void readStock(Job& job) {
        const Json& list = List(Field(document_, "stock"), "stock");
        // Names are each material's own: two materials may both have a "full sheet".
        std::map<std::string, std::set<std::string>> names;
        for (std::size_t k = 0; k < list.size(); ++k) {
            const std::string at = Place("stock", k);
            const Json& object = Object(list[k], at);
            JobStock stock;
            stock.material = Text(object, "material", at);
            Known(materials_, stock.material, at + ".material", "materials");
            stock.sheet.kind = Choice(object, "kind", at, StockKindWords);
            stock.sheet.name = Text(object, "name", at);
            // The index makes an empty set the first time a material comes up; boards without a
            // material share the one under the empty name.
            Register(names[stock.material], stock.sheet.name, at, "board of the stock");
            // Left out or null, the quantity stays empty, which is not the same as 0, and
            // JobFileText writes it as null again.
            if (Field(object, "quantity") != nullptr)
                stock.sheet.quantity =
                    Whole(object, "quantity", at, 0, 10000, "a quantity", " boards");
            stock.sheet.length = Whole(object, "length", at, 1, 32767, "a size", " mm");
            stock.sheet.width = Whole(object, "width", at, 1, 32767, "a size", " mm");
            stock.sheet.cost = Amount(object, "cost", at, "a cost");
            job.stock.push_back(std::move(stock));
        }
    }

    void readParts(Job& job) {
        const Json* parts = Field(document_, "parts");
        // Materials, stock and edge bands may be left out and read as empty, but the parts may
        // not, and null counts as missing.
        if (parts == nullptr)
            Refuse("parts is missing; a job file lists its parts, [] for none");
        const Json& list = List(parts, "parts");
        // Checked before any part is read, so that an overlong list is refused as a whole and not
        // for a fault in one of its parts.
        if (list.size() > std::size_t{MaxParts})
            Refuse("parts lists " + std::to_string(list.size()) + " parts; a job holds at most " +
                   std::to_string(MaxParts));
        job.parts.reserve(list.size());
        for (std::size_t k = 0; k < list.size(); ++k)
            job.parts.push_back(partOf(list[k], Place("parts", k)));
    }

    // `at` is the part's place, such as parts[12], and heads the messages about its fields. A
    // quantity of 0 is taken, while sizes start at 1 mm.
    JobPart partOf(const Json& value, const std::string& at) const {
        const Json& object = Object(value, at);
        JobPart part;
        part.name = Text(object, "name", at);
        part.quantity = Whole(object, "quantity", at, 0, 10000, "a quantity", " pieces");
        part.length = Whole(object, "length", at, 1, 32767, "a size", " mm");
        part.width = Whole(object, "width", at, 1, 32767, "a size", " mm");
        part.grain = Choice(object, "grain", at, GrainWords);
        part.material = Text(object, "material", at);
        Known(materials_, part.material, at + ".material", "materials");
        if (const Json* edges = Field(object, "edges")) {
            const std::string edgesAt = at + ".edges";
            const Json& edgeObject = Object(*edges, edgesAt);
            // An edge left out gives an empty name, which Known lets pass: no band on that edge.
            const auto band = [&](const char* name) {
                std::string text = Text(edgeObject, name, edgesAt);
                Known(bands_, text, edgesAt + "." + name, "edge_bands");
                return text;
            };
            part.edges = {band("length_1"), band("length_2"), band("width_1"), band("width_2")};
        }
        part.note = Text(object, "note", at);
        return part;
    }

    // Static, as it uses the job read so far and none of the reader's own sets; defined below,
    // after the helpers it calls.
    static JobPlan PlanOf(const Json& value, const Job& job);

    const Json& document_;
    // The names registered so far, for finding duplicates and for checking the names that later
    // lists use.
    std::set<std::string> materials_;
    std::set<std::string> bands_;
};

// A list of texts, each in double quotes, of at most `most`.
std::vector<std::string> Texts(const Json* value, const std::string& at, std::size_t most,
                               const std::string& tooMany) {
    const Json& list = List(value, at);
    // The caller words this refusal, since each list has its own limit to explain.
    if (list.size() > most)
        Refuse(tooMany);
    std::vector<std::string> texts;
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (!list[k].is_string())
            Refuse(Place(at.c_str(), k) + " is " + Quoted(list[k]) +
                   "; it must be a text in double quotes");
        texts.push_back(list[k].get<std::string>());
    }
    return texts;
}

// Reads the names, materials and grain of the plan's rows. The banding is left to PlanOf, which
// takes it from the job.
PartLabels PlanLabelsOf(const Json* value, const std::string& at) {
    PartLabels labels;
    if (value == nullptr)
        return labels;
    const Json& object = Object(*value, at);
    // One row a part, and the grid's rows for a plan of fewer parts.
    constexpr std::size_t MostRows = MaxParts + 1;
    const std::string tooMany =
        at + " has more rows than a job's " + std::to_string(MostRows) + " plate rows";
    labels.names = Texts(Field(object, "names"), at + ".names", MostRows, tooMany);
    labels.materials = Texts(Field(object, "materials"), at + ".materials", MostRows, tooMany);
    const Json& grain = List(Field(object, "grain"), at + ".grain");
    if (grain.size() > MostRows)
        Refuse(tooMany);
    for (std::size_t k = 0; k < grain.size(); ++k) {
        // Choice looks a field up by its name, so the bare word is wrapped in an object of one
        // field. A wrong word in the third row is reported at plan.labels[2].grain, and null reads
        // as free.
        const Json row = {{"grain", grain[k]}};
        labels.grain.push_back(Choice(row, "grain", Place((at).c_str(), k), GrainWords));
    }
    return labels;
}

std::vector<SheetStock> SheetsOf(const Json* value, const std::string& at) {
    std::vector<SheetStock> sheets;
    const Json& list = List(value, at);
    for (std::size_t k = 0; k < list.size(); ++k) {
        const std::string place = Place(at.c_str(), k);
        const Json& object = Object(list[k], place);
        SheetStock sheet{Text(object, "name", place), Amount(object, "x_size", place, "a size"),
                         Amount(object, "y_size", place, "a size"),
                         Amount(object, "cost", place, "a cost")};
        // Amount lets 0 pass, also for a size left out, and values far above 32767, so the real
        // range is checked here. Fractions are kept: 2440.5 is taken.
        if (sheet.xSize < 1 || sheet.ySize < 1 || sheet.xSize > 32767 || sheet.ySize > 32767)
            Refuse(place + " is " + Quoted(list[k]) + "; give sizes from 1 to 32767 mm");
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

// An array of numbers, each within [least, most].
std::vector<double> Numbers(const Json& value, const std::string& at, std::size_t count,
                            double least, double most) {
    if (!value.is_array() || value.size() != count)
        Refuse(at + " is " + Quoted(value) + "; it must be a list of " + std::to_string(count) +
               " numbers");
    std::vector<double> numbers;
    for (const Json& each : value) {
        // The message quotes the whole list rather than the one number, and the limits print as
        // decimals: "from -1.0 to 32767.0".
        if (!each.is_number() || !(each.get<double>() >= least) || each.get<double>() > most)
            Refuse(at + " is " + Quoted(value) + "; its numbers must lie from " +
                   Quoted(Json(least)) + " to " + Quoted(Json(most)));
        numbers.push_back(each.get<double>());
    }
    return numbers;
}

// Holds the plan against itself: TakePlan puts its pieces into a Layout, and the number of sheets
// found there has to equal sheet_count. PlanOf calls it last, when pieces and places have passed
// their own checks.
void CheckSheets(const JobPlan& plan) {
    auto layout = std::make_unique<Layout>();
    TakePlan(plan, *layout);
    // Without pieces there is nothing to count, so sheet_count is taken as it stands and the lists
    // below are measured against it. With pieces that make 2 sheets, a sheet_count of 3 is
    // refused.
    const auto sheets =
        plan.pieces.empty() ? plan.SheetCount : static_cast<int>(layout->sheets().size());
    if (sheets != plan.SheetCount)
        Refuse("plan.sheet_count is " + std::to_string(plan.SheetCount) + ", but its pieces make " +
               std::to_string(sheets) + "; plan the job again");
    // An empty list passes, as the boards may be left out; otherwise there has to be one for each
    // master plate. The materials below follow the same rule.
    if (!plan.stock.empty() && plan.stock.size() != static_cast<std::size_t>(sheets))
        Refuse("plan.sheets lists " + std::to_string(plan.stock.size()) + " boards for " +
               std::to_string(sheets) + " master plates; plan the job again");
    if (!plan.materials.empty() && plan.materials.size() != static_cast<std::size_t>(sheets))
        Refuse("plan.sheet_materials lists " + std::to_string(plan.materials.size()) +
               " materials for " + std::to_string(sheets) + " master plates; plan the job again");
}

JobPlan JobReader::PlanOf(const Json& value, const Job& job) {
    const std::string at = "plan";
    const Json& object = Object(value, at);
    JobPlan plan;
    // The plan carries sizes of its own, as numbers, apart from the texts in the job's settings.
    plan.settings.masterHeight = Amount(object, "master_height", at, "a size", 32767);
    plan.settings.masterWidth = Amount(object, "master_width", at, "a size", 32767);
    plan.settings.kerf = Amount(object, "kerf", at, "a cutting thickness", 32767);
    plan.settings.rotatable = Flag(object, "rotatable", at);
    plan.style = StyleOf(Field(object, "style"), at + ".style");
    plan.labels = PlanLabelsOf(Field(object, "labels"), at + ".labels");
    // The plan was made from the job's parts: their bands are its own.
    plan.labels.banding = BandingOf(job);
    plan.SheetCount =
        Whole(object, "sheet_count", at, 0, PieceTable::Rows, "a number of sheets", "", 0);
    // The length is not limited here; CheckSheets later holds the list to one board a master
    // plate.
    plan.stock = SheetsOf(Field(object, "sheets"), at + ".sheets");
    plan.materials =
        Texts(Field(object, "sheet_materials"), at + ".sheet_materials", PieceTable::Rows,
              "plan.sheet_materials lists more master plates "
              "than a plan holds");
    const Json& pieces = List(Field(object, "pieces"), at + ".pieces");
    // The limit is one below the table's rows, so a list as long as the table is refused already.
    if (pieces.size() >= PieceTable::Rows)
        Refuse("plan.pieces lists " + std::to_string(pieces.size()) +
               " pieces; a plan holds at most " + std::to_string(PieceTable::Rows - 1));
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        // One range has to serve all five numbers, so -1 passes here in any place; the test below
        // then leaves it to the part alone. [-1, 0, 500, 400, 300] is taken, while [3, -1, 500,
        // 400, 300] gets past this line and is refused below.
        const auto n = Numbers(pieces[k], Place("plan.pieces", k), 5, -1, 32767);
        const auto whole = [&](double number) { return number == std::floor(number); };
        // A part number may equal MaxParts, which fits the MaxParts + 1 rows that PlanLabelsOf
        // allows. Whole numbers in these ranges also make the casts to int below exact.
        if (!std::all_of(n.begin(), n.end(), whole) || n[0] > MaxParts || n[1] < 0 || n[2] < 0 ||
            n[3] < 1 || n[4] < 1)
            Refuse(Place("plan.pieces", k) + " is " + Quoted(pieces[k]) +
                   "; give [part, x, y, x size, y size] in whole mm, sizes of at least 1");
        plan.pieces.push_back({static_cast<int>(n[0]), static_cast<int>(n[1]),
                               static_cast<int>(n[2]), static_cast<int>(n[3]),
                               static_cast<int>(n[4])});
    }
    // A plan names the part of every piece or of none (a table made by hand).
    const auto numbered = [](const PlannedPiece& piece) { return piece.part >= 0; };
    // True only for a mixture: parts 3 and -1 are refused, -1 and -1 pass since none is numbered,
    // and an empty list passes because all_of holds for it.
    if (!std::all_of(plan.pieces.begin(), plan.pieces.end(), numbered) &&
        std::any_of(plan.pieces.begin(), plan.pieces.end(), numbered))
        Refuse("plan.pieces name the parts of some pieces only (part -1: none); give every "
               "piece its part, or none");
    const Json& places = List(Field(object, "exact_places"), at + ".exact_places");
    // Place k belongs to piece k, so the list is either empty or as long as the pieces. Unlike the
    // pieces, places may have fractions.
    if (!places.empty() && places.size() != pieces.size())
        Refuse("plan.exact_places lists " + std::to_string(places.size()) + " places for " +
               std::to_string(pieces.size()) + " pieces; plan the job again");
    for (std::size_t k = 0; k < places.size(); ++k) {
        const auto xy = Numbers(places[k], Place("plan.exact_places", k), 2, 0, 32767);
        plan.exactPlaces.push_back({xy[0], xy[1]});
    }
    CheckSheets(plan);
    return plan;
}

int VersionOf(const Json& document) {
    const Json* version = Field(document, "version");
    // The order of the tests matters: the number may be fetched only once the value is there and
    // known to be an integer. A version of 1.0 or a quoted "1" is refused.
    if (version == nullptr || !version->is_number_integer() || version->get<std::int64_t>() < 1)
        Refuse("its version is " + (version ? Quoted(*version) : std::string("missing")) +
               "; a job file has a version from 1 up");
    const auto number = version->get<std::int64_t>();
    if (number > JobFileVersion)
        Refuse("it was made by a newer Korvan (job version " + std::to_string(number) +
               "); this Korvan reads version " + std::to_string(JobFileVersion) +
               ". Open it with a newer Korvan");
    return static_cast<int>(number);
}

} // namespace

std::variant<Job, std::string> ReadJobText(std::string_view bytes) {
    // Stands outside the first try because the reader in the second one still refers to it.
    Json document;
    try {
        document = Json::parse(bytes);
    } catch (const Json::parse_error& error) {
        // parse_error derives from Json::exception, so its handler has to come first, or the byte
        // would never be told.
        return "it is no JSON document: it breaks off or goes wrong at byte " +
               std::to_string(error.byte);
    } catch (const Json::exception&) {
        // The parser's other fault: a number past what a double holds.
        return std::string("it is no JSON document Korvan reads: a number in it is too large");
    }
    try {
        // A list or a bare number is valid JSON too and gets the same answer as a wrong format.
        const Json* format = document.is_object() ? Field(document, "format") : nullptr;
        if (format == nullptr || *format != "korvan-job")
            return std::string("it is no Korvan job file: its \"format\" is not \"korvan-job\"");
        // Called for its refusals; the number itself is not needed. It comes before the other
        // fields so that a newer file is named as such and not refused for a field whose form has
        // changed.
        VersionOf(document);
        return JobReader(document).read();
    } catch (const Fault& fault) {
        return fault.text;
    }
}

} // namespace korvan
