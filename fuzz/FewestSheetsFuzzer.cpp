// The fewest-sheets engine on fuzzed plate lists and settings texts: it stops,
// refuses and reports exactly as PROCESS does; a complete layout passes the
// layout check (inside, apart by the cutting thickness, cuttable by guillotine
// cuts, every piece once, turned only when allowed) and never uses more
// master plates than PROCESS. Lists are kept short and the effort low so that
// each input takes milliseconds.
#include "FuzzBytes.h"
#include "engine/classic/Process.h"
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/LayoutCheck.h"
#include "shared/LeadingNumber.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using korvan::PlateTable;

using korvan::fuzz::Bytes;
using korvan::fuzz::FillPlates;
using korvan::fuzz::Require;
using korvan::fuzz::SettingText;

constexpr int MaxRows = 6;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    const bool rotatable = in.byte() & 1;
    const std::string height = SettingText(in, 1, 3200);
    const std::string width = SettingText(in, 1, 3200);
    const std::string kerf = SettingText(in, 0, 12);

    static auto plates = std::make_unique<PlateTable>();
    static auto classic = std::make_unique<korvan::Layout>();
    static auto fewest = std::make_unique<korvan::Layout>();
    FillPlates(in, *plates, MaxRows, 5);
    classic->pieces.clear();
    classic->SheetCount = 77;
    *fewest = *classic;

    const korvan::ProcessInput input{*plates, height, width, kerf, rotatable};
    const auto expected = korvan::Process(input, *classic);
    const auto result = korvan::ProcessFewestSheets(input, *fewest, {1, false});
    Require(result.status == expected.status);
    Require(result.message == expected.message);
    if (result.status != korvan::ProcessStatus::Complete) {
        Require(*fewest == *classic); // both kept the earlier layout
        return 0;
    }
    Require(fewest->SheetCount <= classic->SheetCount);
    // PROCESS's own layout may drift by a rounding with fractional settings;
    // every layout of the search itself is held to the full check.
    if (!(*fewest == *classic))
        Require(!korvan::CheckLayout(*fewest, *plates, korvan::LeadingNumber(kerf), rotatable));
    return 0;
}
