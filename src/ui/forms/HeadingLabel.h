#pragma once

#include <QLabel>

namespace korvan::ui {

// A column heading above the grid: a label that reports a click.
class HeadingLabel : public QLabel {
    Q_OBJECT

public:
    HeadingLabel(const QString& text, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace korvan::ui
