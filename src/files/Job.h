#pragma once

#include "engine/CutStyle.h"
#include "engine/Layout.h"
#include "engine/Stock.h"
#include "plates/EdgeBands.h"
#include "plates/Parts.h"

#include <optional>
#include <string>
#include <vector>

namespace korvan {

// One part of a job: what a parts list says about it, and what the plate
// list has no place for.
struct JobPart {
    std::string name; // empty when it has none
    int quantity = 0;
    int length = 0; // the Y size in mm
    int width = 0;  // the X size in mm
    Grain grain = Grain::Free;
    std::string material; // a name of the job's materials; empty: the job's only board
    PartEdges edges;
    std::string note;

    bool operator==(const JobPart&) const = default;
};

// Which way the grain of a material's boards runs: along their length, along
// their width, or a board without grain.
enum class BoardGrain { AlongLength, AlongWidth, None };

struct JobMaterial {
    std::string name;
    BoardGrain grain = BoardGrain::AlongLength;

    bool operator==(const JobMaterial&) const = default;
};

// A board of the rack, bought or an offcut (its sheet's kind), of one material.
struct JobStock {
    std::string material; // a name of the job's materials; empty: the job's only board
    StockSheet sheet;     // name unique within its material; its own material unused

    bool operator==(const JobStock&) const = default;
};

// How a job is planned: by PROCESS, or by the search for fewer master plates
// (always so on stock), with its effort (0: the default) and cutting style.
enum class Planner { Process, FewestSheets };

struct JobSettings {
    // The settings texts, as the settings fields hold them.
    std::string MasterHeight = "1500";
    std::string MasterWidth = "1000";
    std::string CutThickness = "5";
    bool rotatable = false;
    Planner planner = Planner::Process;
    int effort = 0;
    CutStyle style;
    // The parts' sizes are those after edge banding: each banded edge takes
    // its band's thickness off the size to cut (CutSizeOf).
    bool finishedSizes = false;

    bool operator==(const JobSettings&) const = default;
};

// How the job goes on paper.
struct JobPrintOptions {
    bool patternsOnce = false;
    bool cutLists = false;

    bool operator==(const JobPrintOptions&) const = default;
};

// One piece of a plan: the plate row of its part and its row of the piece
// table, places and sizes in whole mm as placed.
struct PlannedPiece {
    int part = 0;
    int x = 0;
    int y = 0;
    int xSize = 0;
    int ySize = 0;

    bool operator==(const PlannedPiece&) const = default;
};

// The last plan of a job, enough to show it again without planning: the
// settings and style it was made with, the names, grain and materials of the
// plate rows it placed, each master plate's stock and material and every
// piece at its exact place.
struct JobPlan {
    PlacementSettings settings;
    CutStyle style;
    PartLabels labels;
    int SheetCount = 0;
    std::vector<SheetStock> stock;           // empty: every master plate is the settings' size
    std::vector<std::string> materials = {}; // by master plate; empty: one unnamed material
    std::vector<PlannedPiece> pieces;        // in the piece table's order
    std::vector<PiecePlace> exactPlaces;     // empty: the pieces' places are exact

    bool operator==(const JobPlan&) const = default;
};

// Whether the outputs show every part's name and grain, as they do for a parts
// list with those columns, even when no part has a name or grain.
struct PartColumns {
    bool names = false;
    bool grain = false;

    bool operator==(const PartColumns&) const = default;
};

// A job: everything one piece of work needs, kept in one job file.
struct Job {
    std::vector<JobPart> parts;
    PartColumns columns;
    std::vector<JobMaterial> materials;
    std::vector<JobStock> stock;
    std::vector<EdgeBand> bands;
    JobSettings settings;
    JobPrintOptions print;
    std::optional<JobPlan> plan;

    bool operator==(const Job&) const = default;
};

} // namespace korvan
