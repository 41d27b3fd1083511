#include "PartsListFile.h"

#include "shared/FileAccess.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace korvan {

// From PartsListColumns.h, which brings in libcsv's header that builds without
// parts lists lack: whether a value is one of a header row's column words.
bool IsHeaderWord(std::string_view value);

namespace {

// 10000 rows of a spreadsheet with a few columns of text fit many times over.
constexpr std::size_t LargestPartsList = 16 * 1024 * 1024;

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lowered;
}

// A header value without its quotes and surrounding blanks.
std::string_view Bare(std::string_view value) {
    const auto blank = [](char c) { return c == ' ' || c == '"' || c == '\'' || c == '\r'; };
    while (!value.empty() && blank(value.front())) {
        value.remove_prefix(1);
    }
    while (!value.empty() && blank(value.back())) {
        value.remove_suffix(1);
    }
    return value;
}

// A name as a spreadsheet writes a cell: quoted, its quotes doubled, when it
// holds a separator, a quote or a line break.
std::string CsvCell(const std::string& text) {
    if (text.find_first_of(",;\t\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + '"';
}

bool BeyondAscii(const std::vector<std::string>& names) {
    return std::any_of(names.begin(), names.end(), [](const std::string& name) {
        return std::any_of(name.begin(), name.end(),
                           [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    });
}

} // namespace

bool IsPartsListName(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || path.find_first_of("/\\", dot) != std::string_view::npos) {
        return false;
    }
    const std::string extension = Lowered(path.substr(dot + 1));
    return extension == "csv" || extension == "tsv" || extension == "txt";
}

bool StartsLikePartsList(std::string_view bytes) {
    // Spreadsheets' own marks: UTF-16, or a first line naming the separator.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return true;
    }
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(ByteOrderMark)) {
        bytes.remove_prefix(ByteOrderMark.size());
    }
    const std::string_view line = bytes.substr(0, bytes.find('\n'));
    if (Lowered(line.substr(0, 4)) == "sep=") {
        return true;
    }
    std::size_t start = 0;
    bool separated = false;
    bool named = false;
    while (start <= line.size()) {
        const std::size_t end = std::min(line.find_first_of(",;\t", start), line.size());
        separated = separated || end < line.size();
        named = named || IsHeaderWord(Bare(line.substr(start, end - start)));
        start = end + 1;
    }
    return separated && named;
}

bool IsPartsListFile(const std::filesystem::path& path) {
    if (IsPartsListName(path.string())) {
        return true;
    }
    constexpr std::size_t FirstLineRoom = 4096;
    const FileStart start = ReadFileStart(path, FirstLineRoom);
    return !start.problem && StartsLikePartsList(start.bytes);
}

std::variant<PartsList, UserMessage> LoadPartsListFile(const std::filesystem::path& path) {
    const std::string title = "Korvan File Loading";
    const std::string file = "File " + PathText(path) + "\r\n";
    const auto bytes = ReadWholeFile(path, LargestPartsList);
    if (!bytes) {
        return UserMessage{"Cannot read the parts list\r\n" + file +
                               "It is missing, unreadable, not a file or larger than 16 MB.",
                           title};
    }
    auto read = ReadPartsList(*bytes);
    if (const auto* problem = std::get_if<PartsListProblem>(&read)) {
        const std::string where =
            problem->line > 0 ? "Line " + std::to_string(problem->line) + ": " : std::string();
        return UserMessage{"Cannot use the parts list\r\n" + file + where + problem->reason +
                               "\r\nCorrect the parts list and try again; the plate list was "
                               "left as it was.",
                           title};
    }
    return std::get<PartsList>(std::move(read));
}

std::string PartsListCsv(const PlateTable& plates, const PartLabels& labels) {
    std::vector<std::string> texts = labels.names;
    texts.insert(texts.end(), labels.materials.begin(), labels.materials.end());
    for (const PartEdges& edges : labels.banding.edges)
        texts.insert(texts.end(), {edges.length1, edges.length2, edges.width1, edges.width2});
    std::string csv = BeyondAscii(texts) ? "\xEF\xBB\xBF" : "";
    csv += "Quantity,Length,Width";
    csv += labels.hasNames() ? ",Name" : "";
    csv += labels.hasGrain() ? ",Grain" : "";
    csv += labels.hasMaterials() ? ",Material" : "";
    csv += labels.banding.empty() ? "" : ",Edge L1,Edge L2,Edge W1,Edge W2";
    csv += "\r\n";
    for (int row = 0; row < plates.rows() && plates.at(row, PlateTable::YSize) != 0; ++row) {
        // A negative quantity places one piece, as PROCESS reads it.
        const int quantity = std::max<int>(plates.at(row, PlateTable::Quantity), -1);
        csv += std::to_string(quantity < 0 ? 1 : quantity) + ',' +
               std::to_string(plates.at(row, PlateTable::YSize)) + ',' +
               std::to_string(plates.at(row, PlateTable::XSize));
        if (labels.hasNames()) {
            csv += ',' + CsvCell(labels.name(row));
        }
        if (labels.hasGrain()) {
            csv += labels.mayTurn(row) ? ",no" : ",yes";
        }
        if (labels.hasMaterials())
            csv += ',' + CsvCell(labels.material(row));
        if (!labels.banding.empty()) {
            const PartEdges& edges = labels.banding.edgesOf(row);
            for (const std::string* band :
                 {&edges.length1, &edges.length2, &edges.width1, &edges.width2})
                csv += ',' + CsvCell(*band);
        }
        csv += "\r\n";
    }
    return csv;
}

std::optional<UserMessage> SavePartsListFile(const std::filesystem::path& path,
                                             const PlateTable& plates, const PartLabels& labels) {
    const std::string csv = PartsListCsv(plates, labels);
    // Only a list that reads back is written (where this build can read one).
    const auto read = CanReadPartsLists() ? ReadPartsList(csv)
                                          : std::variant<PartsList, PartsListProblem>{PartsList{}};
    if (const auto* problem = std::get_if<PartsListProblem>(&read)) {
        return UserMessage{"Cannot save the plate list as a parts list\r\nRow " +
                               std::to_string(problem->line - 1) + ": " + problem->reason +
                               "\r\nCorrect the row and save again; nothing was written.",
                           "Korvan File Saving"};
    }
    if (const auto problem = ReplaceFileSafely(path, csv)) {
        return UserMessage{"Cannot save the parts list\r\nFile " + PathText(path) + "\r\n" +
                               ReasonLine(*problem) +
                               "\r\nAny file of that name was left as it was; choose another "
                               "place or name.",
                           "Korvan File Saving"};
    }
    return std::nullopt;
}

} // namespace korvan
