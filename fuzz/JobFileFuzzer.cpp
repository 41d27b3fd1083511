// The job file reader on arbitrary bytes: it must end without a fault, a job
// it takes must write and read back unchanged, and the engines' view of it
// must be made or refused without a fault; a plan it takes must give a
// layout whose master plates its sheets describe.
#include "files/JobFile.h"
#include "files/JobMapping.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvan;
    const auto read = ReadJobText({reinterpret_cast<const char*>(data), size});
    const auto* job = std::get_if<Job>(&read);
    if (job == nullptr)
        return 0;
    const auto again = ReadJobText(JobFileText(*job));
    if (!std::holds_alternative<Job>(again) || std::get<Job>(again) != *job)
        std::abort();
    (void)EngineJobOf(*job);
    if (job->plan) {
        auto layout = std::make_unique<Layout>();
        TakePlan(*job->plan, *layout);
        for (const SheetRows& sheet : layout->sheets())
            (void)layout->sheetArea(sheet);
        if (PlanOf(*layout).pieces != job->plan->pieces)
            std::abort();
    }
    return 0;
}
