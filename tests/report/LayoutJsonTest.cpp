#include "report/LayoutJson.h"

#include "engine/classic/Process.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

namespace korvan {
namespace {

const JsonProgram Program{"korvan-cli", "1.2.0"};

// The documented shape of the JSON document: a type name, an object with
// exactly these fields, [shape] for a list of such values, or
// ["one of", shapes...].
const nlohmann::json DocumentedShape = R"({
  "program": "string", "version": "string",
  "settings": {"master_height": "number", "master_width": "number",
               "cutting_thickness": "number", "rotatable": "boolean"},
  "summary": {"sheets": "integer", "pieces": "integer", "sheet_area": "number",
              "covered_area": "number", "waste_area": "number", "covered_percent": "number",
              "largest_offcut": ["one of", "null", {"x_size": "number", "y_size": "number"}],
              "runs": [{"first_sheet": "integer", "last_sheet": "integer", "count": "integer",
                        "covered_percent": "number"}],
              "patterns": [{"sheets": ["integer"], "count": "integer",
                            "covered_percent": "number"}],
              "cuts": ["one of", "null", "integer"], "cut_length": ["one of", "null", "number"],
              "stages": ["one of", "null", "integer"]},
  "sheets": [{"sheet": "integer", "covered_area": "number", "covered_percent": "number",
              "pieces": [{"piece": "integer", "x": "number", "y": "number",
                          "x_size": "number", "y_size": "number"}],
              "cuts": ["one of", "null",
                       [{"cut": "integer", "level": "integer", "direction": "string",
                         "part": {"x": "number", "y": "number", "x_size": "number",
                                  "y_size": "number"},
                         "position": "number", "length": "number", "thickness": "number",
                         "pieces": ["integer"], "stage": "integer", "trimming": "boolean"}]],
              "offcuts": [{"x": "number", "y": "number", "x_size": "number", "y_size": "number"}],
              "cut_count": ["one of", "null", "integer"],
              "cut_length": ["one of", "null", "number"],
              "stages": ["one of", "null", "integer"]}]
})"_json;

// A layout made in a cutting style shows it among the settings.
nlohmann::json StyledShape() {
    nlohmann::json shape = DocumentedShape;
    shape["settings"]["stages"] = {"one of", "string", "integer"};
    shape["settings"]["first_cut"] = "string";
    shape["settings"]["trim"] = "number";
    return shape;
}

// What in `value` departs from `shape`, as a path, or empty.
std::string Departure(const nlohmann::json& value, const nlohmann::json& shape,
                      const std::string& path) {
    if (shape.is_string()) {
        const std::string type = shape;
        const bool fits =
            (type == "string" && value.is_string()) || (type == "number" && value.is_number()) ||
            (type == "integer" && value.is_number_integer()) ||
            (type == "boolean" && value.is_boolean()) || (type == "null" && value.is_null());
        return fits ? "" : path + " is not a " + type;
    }
    if (shape.is_array() && shape.size() > 1 && shape[0] == "one of") {
        for (std::size_t k = 1; k < shape.size(); ++k)
            if (Departure(value, shape[k], path).empty())
                return "";
        return path + " has none of its shapes";
    }
    if (shape.is_array()) {
        if (!value.is_array())
            return path + " is not a list";
        for (std::size_t k = 0; k < value.size(); ++k)
            if (auto d = Departure(value[k], shape[0], path + "[" + std::to_string(k) + "]");
                !d.empty())
                return d;
        return "";
    }
    if (!value.is_object() || value.size() != shape.size())
        return path + " does not have the fields " + shape.dump();
    for (const auto& [name, fieldShape] : shape.items()) {
        if (!value.contains(name))
            return path + "." + name + " is missing";
        if (auto d = Departure(value[name], fieldShape, path + "." + name); !d.empty())
            return d;
    }
    return "";
}

TEST(LayoutJson, HasTheDocumentedShape) {
    PlateTable plates;
    const int rows[][3] = {{1, 800, 500}, {2, 390, 300}, {3, 400, 1000}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            plates.set(r, c, static_cast<std::int16_t>(rows[r][c]));
    auto layout = std::make_unique<Layout>();
    ASSERT_EQ(Process({plates, "1500", "1000", "5", false}, *layout).status,
              ProcessStatus::Complete);
    const auto document =
        nlohmann::json::parse(LayoutJson(*layout, {1500, 1000, 5, false}, Program));
    EXPECT_EQ(Departure(document, DocumentedShape, "$"), "");
    EXPECT_EQ(document["summary"]["covered_area"], 1834000);
    EXPECT_EQ(document["sheets"][0]["cuts"][1]["pieces"], nlohmann::json::array({3}));
    EXPECT_EQ(document["sheets"][1]["offcuts"][0]["y_size"], 690);
    // Worked example 1: 6 + 2 cuts, master plate 1 in three stages.
    EXPECT_EQ(document["sheets"][0]["cut_count"], 6);
    EXPECT_EQ(document["sheets"][0]["cut_length"], 4200);
    EXPECT_EQ(document["sheets"][0]["cuts"][4]["stage"], 3);
    EXPECT_EQ(document["summary"]["cuts"], 8);
    EXPECT_EQ(document["summary"]["cut_length"], 6200);
    EXPECT_EQ(document["summary"]["stages"], 3);

    // Fractional settings give fractions; nothing placed gives empty lists.
    const auto fractional =
        nlohmann::json::parse(LayoutJson(*layout, {1500.5, 1000, 2.5, true}, Program));
    EXPECT_EQ(Departure(fractional, DocumentedShape, "$"), "");
    EXPECT_EQ(fractional["settings"]["cutting_thickness"], 2.5);
    const auto empty = nlohmann::json::parse(LayoutJson(Layout{}, {1500, 1000, 5, false}, Program));
    EXPECT_EQ(Departure(empty, DocumentedShape, "$"), "");
    EXPECT_TRUE(empty["summary"]["largest_offcut"].is_null());
}

TEST(LayoutJson, ShowsTheCuttingStyleAskedFor) {
    PlateTable plates;
    plates.set(0, PlateTable::Quantity, 2);
    plates.set(0, PlateTable::YSize, 400);
    plates.set(0, PlateTable::XSize, 300);
    auto layout = std::make_unique<Layout>();
    ASSERT_EQ(Process({plates, "1500", "1000", "5", false}, *layout).status,
              ProcessStatus::Complete);
    const PlacementSettings settings{1500, 1000, 5, false};

    const struct {
        CutStyle style;
        nlohmann::json stages, firstCut, trim;
    } cases[] = {
        {{2, FirstCut::Any, 0}, 2, "any", 0},
        {{0, FirstCut::AlongHeight, 0}, "any", "along-height", 0},
        {{3, FirstCut::AlongWidth, 12.5}, 3, "along-width", 12.5},
        {{0, FirstCut::Any, 10}, "any", "any", 10},
    };
    for (const auto& c : cases) {
        layout->cutStyle = c.style;
        const auto document = nlohmann::json::parse(LayoutJson(*layout, settings, Program));
        SCOPED_TRACE(document["settings"].dump());
        EXPECT_EQ(Departure(document, StyledShape(), "$"), "");
        EXPECT_EQ(document["settings"]["stages"], c.stages);
        EXPECT_EQ(document["settings"]["first_cut"], c.firstCut);
        EXPECT_EQ(document["settings"]["trim"], c.trim);
    }
}

// Planned on stock, the settings give the kinds of stock the sheets are cut
// from, each once, not the master plate size, which was not used.
TEST(LayoutJson, SettingsOfAPlanOnStockGiveTheStock) {
    PlateTable plates;
    plates.set(0, PlateTable::Quantity, 3);
    plates.set(0, PlateTable::YSize, 900);
    plates.set(0, PlateTable::XSize, 900);
    auto layout = std::make_unique<Layout>();
    ASSERT_EQ(Process({plates, "1000", "1000", "4", false}, *layout).status,
              ProcessStatus::Complete);
    layout->stock = {
        {"offcut", 1000, 1000, 0}, {"board", 1220, 2440, 30.5}, {"offcut", 1000, 1000, 0}};
    const auto document =
        nlohmann::json::parse(LayoutJson(*layout, {1500, 1000, 4, true}, Program));
    EXPECT_EQ(document["settings"], R"({
      "stock": [{"name": "offcut", "x_size": 1000, "y_size": 1000, "cost": 0.0},
                {"name": "board", "x_size": 1220, "y_size": 2440, "cost": 30.5}],
      "cutting_thickness": 4, "rotatable": true})"_json)
        << document["settings"].dump();
}

} // namespace
} // namespace korvan
