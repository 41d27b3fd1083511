#pragma once

#include "engine/cuts/GuillotineCuts.h"

#include <QSizeF>
#include <QWidget>
#include <vector>

namespace korvan::ui {

// One master plate drawn to fit the box, its pieces outlined and each cut of
// its cut list drawn where the saw runs, numbered in saw order, so the list
// beside it can be followed on the plate.
class CutDrawing : public QWidget {
    Q_OBJECT

public:
    explicit CutDrawing(QWidget* parent);

    // The master plate (width x height in mm), its pieces and its cuts.
    void setSheet(double width, double height, std::vector<PlacedArea> pieces,
                  std::vector<Cut> cuts);
    const std::vector<Cut>& cuts() const { return cuts_; }
    QSizeF sheetSize() const { return {width_, height_}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double width_ = 0;
    double height_ = 0;
    std::vector<PlacedArea> pieces_;
    std::vector<Cut> cuts_;
};

} // namespace korvan::ui
