#pragma once

#include "engine/Workspace.h"
#include "output/CncFiles.h"
#include "shared/UserMessage.h"
#include "ui/commands/LabelsCommand.h"
#include "ui/commands/PrintCommand.h"
#include "ui/widgets/PathQuestion.h"

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QMessageBox;
class QPushButton;

namespace korvan::ui {

class CutListWindow;
class CutStyleWindow;
class FewestSheetsCommand;
class Form1;
class Form2;
class Form3;
class ImportedParts;
class JobFileCommands;
class KeysWindow;
class PartsWindow;
class RackCommand;
class StockWindow;
class SummaryWindow;
class WindowJob;

// The program's window: the main form, unchanged, below a menu bar that
// reaches what the form's buttons do not (fewest sheets and its cutting
// style, parts lists, exports, paging through the master plates, the list of
// keys), with a status line saying which layout is shown. It also owns the open and save dialogs
// and the print command the form's buttons call.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    struct Hooks {
        // Asks for a path in the desktop's file dialog.
        std::function<QString(QWidget* parent, const PathQuestion& question)> askPath = AskPath;
        PrintCommand::Hooks print = PrintCommand::SystemHooks();
        LabelsCommand::Hooks labels = LabelsCommand::SystemHooks();
    };

    // With the desktop's file dialogs and printers.
    explicit MainWindow(Workspace& workspace);
    MainWindow(Workspace& workspace, Hooks hooks);
    ~MainWindow() override;

    Form1& form() const { return *Form1_; }
    Form2& openDialog() const { return *Form2_; }
    PrintCommand& printCommand() const { return *print_; }
    LabelsCommand& labelsCommand() const { return *labels_; }
    FewestSheetsCommand& fewestSheets() const { return *fewest_; }
    KeysWindow* keysWindow() const { return keys_; }
    SummaryWindow* summaryWindow() const { return summary_; }
    CutListWindow* cutListWindow() const { return cutList_; }
    StockWindow& stockWindow() const { return *stock_; }
    RackCommand& rackCommand() const { return *rack_; }
    CutStyleWindow& cutStyleWindow() const { return *cutStyle_; }
    QMessageBox* aboutBox() const { return about_; }
    WindowJob& job() const { return *job_; }
    PartsWindow* partsWindow() const { return partsWindow_; }
    // The status line's text: which layout is shown, and what the user must
    // know about it (a blade PROCESS's layout does not hold with).
    QString status() const;

    // Start-up: the form's own, then the window takes the form's size, title
    // and place, grown by the menu bar and the status line.
    void Form_Load(const std::filesystem::path& startDir);

    // The menu commands.
    void fewestSheets_Click();
    void stopSearch_Click();
    void importPartsList_Click();
    void importPartsList(const QString& path);
    void savePartsList_Click();
    void exportPdf_Click();
    void exportPictures_Click(const char* extension);
    void exportCnc_Click(CncFormat format);
    void exportReport_Click(const char* kind);
    void summary_Click();
    void cutList_Click();
    void printCutList();
    void showSheet(int sheet);
    void keys_Click();
    void about_Click();
    void stockSheets_Click();
    void takeFromRack_Click();
    void cutStyle_Click();
    void parts_Click();
    void openJob_Click();
    void openJob(const QString& path);
    void saveJob_Click();
    void saveJobAs_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isMenuKey(QKeyCombination combination) const;
    void createMenus();
    QMenu* createFileMenu();
    QMenu* createEditMenu();
    QAction* entry(const char* name) const;
    void createJob();
    void showJobTitle();
    void showOpenedPlan();
    bool mayPlanAll(const char* planner);
    // The status line's words for a job longer than the grid.
    QString moreThanShown() const;
    bool mayCutAll(const PlateTable& plates, const PartBanding& banding);
    QString grainNotice() const;
    QString materialsNotice() const;
    QMenu* createLayoutMenu();
    QMenu* createHelpMenu();
    void fitToForm();
    void setStatus(const QString& text);
    void layoutChanged();
    void showFewestSheets();
    void createStopButton();
    void offerStoppedLayout();
    void showSearchStatus();
    QString suggestedPath(const char* extension, bool newFile = false) const;
    std::optional<UserMessage> refuseJobFile(const std::filesystem::path& target,
                                             const char* result) const;
    double kerf() const;
    void saveText(const QString& title, const char* extension, const char* result,
                  const std::string& text);

    Workspace& workspace_;
    Hooks hooks_;
    Form1* Form1_ = nullptr;       // the main form, below the menu bar
    std::unique_ptr<Form2> Form2_; // open dialog (OPEN, F2)
    std::unique_ptr<Form3> Form3_; // save dialog (SAVE, F3)
    std::unique_ptr<PrintCommand> print_;
    std::unique_ptr<LabelsCommand> labels_; // File > Print labels...
    ImportedParts* parts_ = nullptr;        // the parts list last imported and what it holds beyond
    WindowJob* job_ = nullptr;              // the window's job: parts, settings, stock, plan, file
    std::unique_ptr<JobFileCommands> jobFiles_; // File > Open job, Save job, Save job as
    FewestSheetsCommand* fewest_ = nullptr;
    QLabel* statusText_ = nullptr;       // status line: which layout is shown
    KeysWindow* keys_ = nullptr;         // list of keys, made when first asked for
    SummaryWindow* summary_ = nullptr;   // summary of the layout shown, made when first asked for
    CutListWindow* cutList_ = nullptr;   // cut list of the layout shown, made when first asked for
    QMessageBox* about_ = nullptr;       // about box, made when first asked for
    StockWindow* stock_ = nullptr;       // the stock sizes fewest sheets plans on: the rack
    std::unique_ptr<RackCommand> rack_;  // takes the job from the rack and puts it back
    CutStyleWindow* cutStyle_ = nullptr; // how the saw cuts fewest sheets' layouts
    PartsWindow* partsWindow_ = nullptr; // the job's whole parts table, made when first asked for
    QList<QAction*> needLayout_;         // entries disabled until there is a layout
    QAction* fewestAction_ = nullptr;    // Layout > Fewest sheets (F6)
    QAction* stopAction_ = nullptr;      // Layout > Stop the search (Esc)
    QPushButton* stopButton_ = nullptr;  // beside the bar while a search runs: stops it
    int processSheets_ = 0;              // master plates of the last PROCESS
    QString searchPhase_;                // the phase the running search named last
    int searchBest_ = 0;                 // master plates of a better layout it holds; 0: none
};

} // namespace korvan::ui
