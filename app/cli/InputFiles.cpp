#include "InputFiles.h"

#include "files/BandList.h"
#include "files/JobBands.h"
#include "files/JobFile.h"
#include "files/PartsList.h"
#include "files/StockList.h"
#include "shared/FileAccess.h"

#include <istream>
#include <ostream>
#include <string>
#include <unordered_map>

namespace korvan::cli {

namespace {

// 10000 rows of a spreadsheet with a few columns of text fit many times over.
constexpr std::size_t LargestPartsList = 16 * 1024 * 1024;

// Reads standard input up to `largest` bytes. A longer input is nothing when
// the whole is needed, and its start otherwise (a layout file ends at its
// terminating row, whatever follows it).
std::optional<std::string> ReadStandardInput(std::istream& in, std::size_t largest,
                                             bool startIsEnough = false) {
    std::string bytes;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > largest) {
            if (!startIsEnough)
                return std::nullopt;
            bytes.resize(largest);
            return bytes;
        }
    }
    if (in.bad())
        return std::nullopt;
    return bytes;
}

} // namespace

// Messages carry the window's CR LF line breaks; a terminal wants plain ones.
void Report(std::ostream& err, const UserMessage& message) {
    const std::string& text = message.text;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (!(text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n'))
            err << text[k];
    err << '\n';
}

std::optional<LayoutData> LoadLayoutFile(const std::string& input, std::istream& in,
                                         std::ostream& err) {
    if (input == "-") {
        const auto bytes = ReadStandardInput(in, LargestLayoutStart, true);
        std::string problem = "the input cannot be read";
        if (auto data = bytes ? ReadLayout(*bytes, &problem) : std::nullopt)
            return data;
        Report(err,
               {"Error loading file\r\nFile -\r\n" + ReasonLine(problem), "Korvan File Loading"});
        return std::nullopt;
    }
    LayoutData data;
    if (auto failure = OpenFile(input, data)) {
        Report(err, *failure);
        return std::nullopt;
    }
    return data;
}

std::optional<LoadedPartsList> LoadPartsList(const std::string& input, std::istream& in,
                                             std::ostream& err, PartsListLosses* losses) {
    const auto bytes = input == "-" ? ReadStandardInput(in, LargestPartsList)
                                    : ReadWholeFile(input, LargestPartsList);
    if (!bytes) {
        err << "Cannot read the parts list " << input
            << ": it is missing, unreadable, not a file or larger than 16 MB.\n";
        return std::nullopt;
    }
    auto read = ReadPartsList(*bytes);
    if (const auto* problem = std::get_if<PartsListProblem>(&read)) {
        err << "Cannot use the parts list " << input;
        if (problem->line > 0)
            err << ", line " << problem->line;
        err << ": " << problem->reason
            << "\nCorrect the parts list and try again; nothing was "
               "written.\n";
        return std::nullopt;
    }
    PartsList& list = std::get<PartsList>(read);
    for (const PartsListNote& note : list.notes)
        err << "Note: " << input << ", line " << note.line << ": " << note.text << '\n';
    if (losses != nullptr)
        *losses = LossesOf(*bytes);
    LayoutData data{false, "5", "1500", "1000", list.plates()};
    PartLabels labels = LabelsOf(list);
    return LoadedPartsList{std::move(data), std::move(labels), std::move(list)};
}

std::optional<Job> LoadJobFile(const std::string& input, std::ostream& err) {
    auto opened = OpenJobFile(input);
    if (auto* job = std::get_if<Job>(&opened))
        return std::move(*job);
    err << "Cannot use the job file " << input << ": " << std::get<std::string>(opened)
        << ".\nNothing was written.\n";
    return std::nullopt;
}

namespace {

std::optional<StockList> LoadStockList(const std::string& input, std::ostream& err,
                                       EmptyStock empty) {
    const auto bytes = ReadWholeFile(input, LargestPartsList);
    if (!bytes) {
        err << "Cannot read the stock list " << input
            << ": it is missing, unreadable, not a file or larger than 16 MB.\n";
        return std::nullopt;
    }
    auto read = ReadStockList(*bytes, empty);
    if (const auto* problem = std::get_if<PartsListProblem>(&read)) {
        err << "Cannot use the stock list " << input;
        if (problem->line > 0)
            err << ", line " << problem->line;
        err << ": " << problem->reason
            << "\nCorrect the stock list and try again; nothing was written.\n";
        return std::nullopt;
    }
    return std::get<StockList>(std::move(read));
}

} // namespace

std::optional<StockList> LoadStockLists(const std::vector<std::string>& inputs, std::ostream& err) {
    StockList all;
    // Which input each name came from; each material's names are its own.
    std::unordered_map<std::string, std::size_t> listOf;
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        // A list without stock (an offcut list of a job that left none) is
        // fine beside others that hold some.
        auto list = LoadStockList(inputs[k], err,
                                  inputs.size() > 1 ? EmptyStock::Allowed : EmptyStock::Refused);
        if (!list)
            return std::nullopt;
        for (StockSheet& stock : *list) {
            const std::string key = stock.material + '\0' + stock.name;
            if (const auto other = listOf.find(key); other != listOf.end()) {
                err << "Cannot use the stock list " << inputs[k] << ": the name \"" << stock.name
                    << "\" is also in " << inputs[other->second]
                    << (stock.material.empty() ? ""
                                               : " for the material \"" + stock.material + "\"")
                    << "; every kind of stock needs its own name. Rename one of them; "
                       "nothing was written.\n";
                return std::nullopt;
            }
            listOf.emplace(key, k);
            all.push_back(std::move(stock));
        }
    }
    if (all.empty() && inputs.size() > 1)
        return LoadStockList(inputs.front(), err, EmptyStock::Refused);
    return all;
}

std::optional<std::vector<EdgeBand>> LoadBandList(const std::string& input, std::ostream& err) {
    const auto bytes = ReadWholeFile(input, LargestPartsList);
    if (!bytes) {
        err << "Cannot read the band list " << input
            << ": it is missing, unreadable, not a file or larger than 16 MB.\n";
        return std::nullopt;
    }
    auto read = ReadBandList(*bytes);
    if (const auto* problem = std::get_if<PartsListProblem>(&read)) {
        err << "Cannot use the band list " << input;
        if (problem->line > 0)
            err << ", line " << problem->line;
        err << ": " << problem->reason
            << "\nCorrect the band list and try again; nothing was written.\n";
        return std::nullopt;
    }
    return std::get<std::vector<EdgeBand>>(std::move(read));
}

bool TakeBands(Job& job, const std::string& bands, bool finishedSizes, const std::string& what,
               std::ostream& err) {
    if (!bands.empty()) {
        auto list = LoadBandList(bands, err);
        if (!list)
            return false;
        job.bands = std::move(*list);
    }
    job.settings.finishedSizes = job.settings.finishedSizes || finishedSizes;
    std::vector<std::string> unlisted;
    if (const auto refusal = ResolveBands(job, &unlisted)) {
        err << "Cannot use " << what << ": " << *refusal
            << (bands.empty() ? "" : " (the band list is " + bands + ")")
            << ".\nNothing was written.\n";
        return false;
    }
    if (!unlisted.empty()) {
        err << "Note: no band list was given, so the band" << (unlisted.size() == 1 ? " " : "s ");
        for (std::size_t k = 0; k < unlisted.size(); ++k)
            err << (k == 0                     ? ""
                    : k + 1 == unlisted.size() ? " and "
                                               : ", ")
                << '"' << unlisted[k] << '"';
        err << " of " << what << (unlisted.size() == 1 ? " has" : " have")
            << " no thickness, overlength or cost; give them with --bands BANDS.csv.\n";
    }
    return true;
}

void ApplySettings(const SettingsOptions& settings, LayoutData& data) {
    if (settings.height)
        data.MasterHeight = *settings.height;
    if (settings.width)
        data.MasterWidth = *settings.width;
    if (settings.kerf)
        data.CutThickness = *settings.kerf;
    if (settings.rotatable)
        data.rotatable = *settings.rotatable;
}

} // namespace korvan::cli
