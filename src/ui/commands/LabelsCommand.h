#pragma once

#include "engine/Workspace.h"

#include <QString>
#include <filesystem>
#include <functional>

class QPrinter;
class QWidget;

namespace korvan::ui {

// File > Print labels...: asks for the label format (a sheet of office
// labels, a label printer's roll or a custom sheet), then shows the labels of
// the layout shown in the print preview, from which they are printed. The
// format chosen is kept for the next time in Korvan-labels.txt beside the
// settings file, one line with its name.
class LabelsCommand {
public:
    struct Hooks {
        // The format to use, asked with `current` proposed; empty cancels.
        std::function<QString(QWidget* parent, const QString& current)> askFormat;
        // Shows the preview of `printer`'s pages, which `paint` draws.
        std::function<void(QWidget* parent, QPrinter& printer,
                           const std::function<void(QPrinter*)>& paint)>
            preview;
    };
    static Hooks SystemHooks();

    static constexpr const char* KeptFileName = "Korvan-labels.txt";

    LabelsCommand(Workspace& workspace, QWidget* parent, Hooks hooks = SystemHooks());

    // The format kept in `startDir`, if that file names one.
    void loadKept(const std::filesystem::path& startDir);
    void run();

    const QString& format() const { return format_; }

private:
    void keep(const QString& format);

    Workspace& workspace_;
    QWidget* parent_;
    Hooks hooks_;
    QString format_;
    std::filesystem::path keptFile_;
};

} // namespace korvan::ui
