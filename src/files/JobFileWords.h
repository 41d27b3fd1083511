#pragma once

#include "Job.h"

#include <array>
#include <string_view>
#include <utility>

// The words the job file writes for the values of its choices, shared by its
// writer and its reader so that each reads back what the other wrote.
namespace korvan::jobwords {

template <class Value> using Words = std::array<std::pair<Value, std::string_view>, 3>;

inline constexpr std::array<std::pair<Grain, std::string_view>, 2> GrainWords{
    {{Grain::Free, "free"}, {Grain::Fixed, "fixed"}}};
inline constexpr Words<BoardGrain> BoardGrainWords{{{BoardGrain::AlongLength, "length"},
                                                    {BoardGrain::AlongWidth, "width"},
                                                    {BoardGrain::None, "none"}}};
inline constexpr std::array<std::pair<StockKind, std::string_view>, 2> StockKindWords{
    {{StockKind::Board, "board"}, {StockKind::Offcut, "offcut"}}};
inline constexpr std::array<std::pair<Planner, std::string_view>, 2> PlannerWords{
    {{Planner::Process, "process"}, {Planner::FewestSheets, "fewest-sheets"}}};
inline constexpr Words<FirstCut> FirstCutWords{{{FirstCut::Any, "any"},
                                                {FirstCut::AlongHeight, "along-height"},
                                                {FirstCut::AlongWidth, "along-width"}}};

template <class Value, std::size_t Count>
std::string_view WordOf(const std::array<std::pair<Value, std::string_view>, Count>& words,
                        Value value) {
    for (const auto& [each, word] : words)
        if (each == value)
            return word;
    return words.front().second;
}

} // namespace korvan::jobwords
