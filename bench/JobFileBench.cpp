// A job of 10000 parts, each with a name, material, bands and a note, and a
// plan of 10000 pieces: writing its job file, reading it back, and the whole
// save and open through a real file. The goal is well under a second each.
#include "files/JobFile.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace korvan;

// Parts name their material and bands by the same strings that the material, band and stock
// entries carry, so these texts have to be changed together.
Job BigJob() {
    Job job;
    job.materials = {{"Oak 19", BoardGrain::AlongLength}};
    job.bands = {{"Oak band 0.8", 0.8, 30, 1.25}};
    job.stock = {{"Oak 19", {"oak 2800", std::nullopt, 2800, 2070, 45}}};
    // Each name ends in k, so no two parts are alike: k = 12 gives "Cabinet 1 side 12" with the
    // numbers 1, 312 and 212.
    for (int k = 0; k < 10000; ++k)
        job.parts.push_back({"Cabinet " + std::to_string(k / 10) + " side " + std::to_string(k),
                             1 + k % 4,
                             300 + k % 1500,
                             200 + k % 900,
                             k % 3 == 0 ? Grain::Fixed : Grain::Free,
                             "Oak 19",
                             {"Oak band 0.8", "", "Oak band 0.8", ""},
                             "drill for hinges"});
    JobPlan plan;
    plan.settings = {2070, 2800, 3.5, true};
    plan.SheetCount = 1000;
    for (int k = 0; k < 10000; ++k)
        plan.pieces.push_back({k % 100, k % 10 == 0 ? 0 : 200 * (k % 10), 0, 190, 300});
    // One entry for each piece, in the same order as the pieces above. The fractions differ from
    // the whole-number positions: k = 3 gives 601.5 here and 600 there.
    for (int k = 0; k < 10000; ++k)
        plan.exactPlaces.push_back({200.5 * (k % 10), 0});
    job.plan = std::move(plan);
    return job;
}

void WriteJob(benchmark::State& state) {
    const Job job = BigJob();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = JobFileText(job);
        // The text is built anew and freed within each iteration, so its size is kept outside the
        // loop for the counter.
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(WriteJob)->Unit(benchmark::kMillisecond);

void ReadJob(benchmark::State& state) {
    // Written once before the loop, so that only the reading is timed.
    const std::string text = JobFileText(BigJob());
    for (auto _ : state) {
        auto job = ReadJobText(text);
        if (!std::holds_alternative<Job>(job))
            state.SkipWithError(std::get<std::string>(job).c_str());
        benchmark::DoNotOptimize(job);
    }
}
BENCHMARK(ReadJob)->Unit(benchmark::kMillisecond);

void SaveAndOpenJob(benchmark::State& state) {
    const Job job = BigJob();
    // The process id keeps two runs at the same time from sharing one file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("korvan-bench-" + std::to_string(::getpid()) + ".kvj");
    for (auto _ : state) {
        // A result that tests true means the save failed.
        if (SaveJobFile(path, job))
            state.SkipWithError("the job file could not be saved");
        auto opened = OpenJobFile(path);
        benchmark::DoNotOptimize(opened);
    }
    // Every iteration reuses the one path, so a single removal after the timed loop is enough.
    std::filesystem::remove(path);
}
BENCHMARK(SaveAndOpenJob)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
