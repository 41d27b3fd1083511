#pragma once

#include "engine/CutStyle.h"

#include <QDialog>
#include <filesystem>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvan::ui {

// The "Cutting style" window: how the saw is to cut the layouts fewest sheets
// makes - the stages, the direction of the first cuts and the trim at the
// master plate's edges. OK takes the style and keeps it in the style file
// beside the settings file, so it is there again at the next start; Cancel
// leaves the style as it was.
class CutStyleWindow : public QDialog {
    Q_OBJECT

public:
    explicit CutStyleWindow(QWidget* parent);

    // Start-up: the style kept in the style file in startDir. A file that
    // cannot be used is reported and left as it is until OK replaces it; the
    // default style is used meanwhile.
    void loadKept(const std::filesystem::path& startDir);
    // The style fewest sheets keeps to.
    const CutStyle& style() const { return style_; }
    // The style of an opened job: taken and kept as OK would.
    void setStyle(const CutStyle& style);
    // Told when OK or an opened job changed the style.
    std::function<void()> onChanged;

    // Shows the style taken, to change.
    void showWindow();
    // OK: a trim that is not a number of mm is refused with a message and the
    // window stays; otherwise the style is taken and kept.
    void accept() override;

    // The style in words for the status line: "3 stages, first cut along the
    // width, trim 10 mm"; empty for the default style.
    static QString Words(const CutStyle& style);

private:
    void showStyle();
    void keep();

    QComboBox* Stages = nullptr;   // any, 2 or 3 stages
    QComboBox* FirstCut = nullptr; // any direction, along the height, along the width
    QLineEdit* Trim = nullptr;     // mm kept free at each edge of the master plate
    QPushButton* OK = nullptr;     // takes and keeps the style
    QPushButton* Cancel = nullptr; // leaves the style as it was
    CutStyle style_;
    std::filesystem::path keptFile_; // the style file beside the settings file
};

} // namespace korvan::ui
