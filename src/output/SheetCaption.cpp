/*
 * Turns a layout's plate data into the caption texts for the preview and the printed page.
 * CaptionOf fills the separate fields, and PreviewCaption and PageCaption choose and order them.
 * Fields that do not apply stay empty, and Joined drops them, so no caller has to handle stray
 * separators.
 */
#include "SheetCaption.h"

#include "PictureNames.h"
#include "report/ReportText.h"
#include "report/SheetPatterns.h"
#include "shared/SignPadded.h"

namespace korvan {

namespace {

std::string Joined(const std::vector<std::string>& words, const std::string& between) {
    std::string text;
    for (const std::string& word : words) {
        // Skipping empty words means "a", "" and "b" joined by " - " give "a - b", with no doubled
        // separator.
        if (!word.empty())
            text += (text.empty() ? "" : between) + word;
    }
    return text;
}

std::string BoardText(const Layout& layout, int sheet) {
    const Rect own = layout.sheetArea(sheet - 1);
    // Stock is indexed from 0 while plates count from 1; without stock the name is empty and only
    // the size remains.
    const std::string name =
        layout.stock.empty() ? "" : layout.stock[static_cast<std::size_t>(sheet - 1)].name;
    return Joined({name, SizeText(own) + " mm"}, " ");
}

} // namespace

std::string CutStyleWords(const CutStyle& style) {
    std::vector<std::string> words;
    // Each part is added only when it differs from the default, so a style with 0 stages, no first
    // cut and no trim gives an empty string.
    if (style.stages != 0)
        words.push_back(std::to_string(style.stages) + " stages");
    if (style.firstCut == FirstCut::AlongHeight)
        words.emplace_back("first cut along the height");
    else if (style.firstCut == FirstCut::AlongWidth)
        words.emplace_back("first cut along the width");
    if (style.trim > 0)
        words.push_back("trim " + Millimetres(style.trim) + " mm");
    return Joined(words, ", ");
}

SheetCaption CaptionOf(const Layout& layout, const std::vector<int>& sheets,
                       const std::string& dataFilePath) {
    // An empty list falls back to plate 1. Number, board and material describe this first plate
    // alone, so the others must be cut alike.
    const int sheet = sheets.empty() ? 1 : sheets.front();
    SheetCaption caption;
    caption.number = "Plaat " + SignPadded(sheet) + " van " + SignPadded(layout.SheetCount);
    caption.board = BoardText(layout, sheet);
    if (layout.hasMaterials())
        caption.material = MaterialName(layout.sheetMaterial(sheet - 1));
    if (sheets.size() > 1)
        caption.pattern =
            "× " + std::to_string(sheets.size()) + ": master plates " + SheetNumbers(sheets);
    if (!dataFilePath.empty())
        caption.job = "Job: " + PictureStem(dataFilePath);
    // The blade width is always present; with a default cut style the empty words drop out and no
    // comma trails.
    caption.saw =
        Joined({"blade " + Millimetres(layout.kerf) + " mm", CutStyleWords(layout.cutStyle)}, ", ");
    return caption;
}

std::string PreviewCaption(const SheetCaption& caption, bool onStock) {
    return Joined({caption.number, caption.material, onStock ? caption.board : ""}, " - ");
}

std::vector<std::string> PageCaption(const SheetCaption& caption) {
    // Without a data file path the job is empty and the second line holds the saw text alone.
    return {Joined({caption.number, caption.material, caption.board, caption.pattern}, " - "),
            Joined({caption.job, caption.saw}, " - ")};
}

} // namespace korvan
