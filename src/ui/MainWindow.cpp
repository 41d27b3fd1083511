#include "ui/MainWindow.h"

#include "engine/GrainTurns.h"
#include "engine/MaterialsTogether.h"
#include "engine/fewest/Beats.h"
#include "engine/fewest/BladeNotice.h"
#include "files/JobLosses.h"
#include "files/PartsListFile.h"
#include "files/PartsListLosses.h"
#include "output_qt/Export.h"
#include "plates/PlatesToCut.h"
#include "report/CutList.h"
#include "report/LayoutCsv.h"
#include "report/LayoutJson.h"
#include "shared/FileAccess.h"
#include "shared/FileIdentity.h"
#include "ui/commands/FewestSheetsCommand.h"
#include "ui/commands/JobFileCommands.h"
#include "ui/commands/RackCommand.h"
#include "ui/forms/Form1.h"
#include "ui/forms/Form2.h"
#include "ui/forms/Form3.h"
#include "ui/forms/PathJoin.h"
#include "ui/forms/PreviewBox.h"
#include "ui/job/CutListWindow.h"
#include "ui/job/CutStyleWindow.h"
#include "ui/job/ImportedParts.h"
#include "ui/job/KeysWindow.h"
#include "ui/job/PartsWindow.h"
#include "ui/job/StockWindow.h"
#include "ui/job/SummaryWindow.h"
#include "ui/job/WindowJob.h"
#include "ui/widgets/DialogHost.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/ProgressBarSink.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTextDocument>
#include <QUndoStack>
#include <algorithm>
#include <variant>

namespace korvan::ui {

namespace {

const char* const PartsListFilter = "Parts lists (*.csv *.tsv *.txt);;All files (*)";

// How far a suggested name counts up to find one that is free.
constexpr int MostSuggestions = 999;

QString MasterPlates(int count) {
    return count == 1 ? QStringLiteral("1 master plate")
                      : QStringLiteral("%1 master plates").arg(count);
}

// An entry that runs `command` when chosen.
template <typename F>
QAction* Entry(QMenu* menu, const QString& text, const char* name, F command) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, menu, command);
    return action;
}

// An entry with a key of its own, shown beside it.
template <typename F>
QAction* Entry(QMenu* menu, const QString& text, const char* name, const QKeySequence& key,
               F command) {
    QAction* action = Entry(menu, text, name, command);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

// A plan on stock has no PROCESS to compare with; it says what it costs.
std::optional<QString> StockPlanStatus(const Layout& layout) {
    if (layout.stock.empty()) {
        return std::nullopt;
    }
    return QStringLiteral("Fewest sheets on stock: %1, cost %2")
        .arg(MasterPlates(layout.SheetCount))
        .arg(StockCost(layout), 0, 'f', 2);
}

// A layout as the question after a stop weighs it: its master plates, and on
// stock its cost.
QString Measure(const Layout& layout) {
    if (layout.stock.empty()) {
        return MasterPlates(layout.SheetCount);
    }
    return QStringLiteral("%1 at a cost of %2")
        .arg(MasterPlates(layout.SheetCount))
        .arg(StockCost(layout), 0, 'f', 2);
}

// A checkable entry that sets `option`.
QAction* Option(QMenu* menu, const QString& text, const char* name, bool& option) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    action->setChecked(option);
    QObject::connect(action, &QAction::toggled, menu, [&option](bool on) { option = on; });
    return action;
}

} // namespace

MainWindow::MainWindow(Workspace& workspace) : MainWindow(workspace, Hooks{}) {}

MainWindow::MainWindow(Workspace& workspace, Hooks hooks)
    : workspace_(workspace), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The form stays the window it was, only inside this one.
    Form1_ = new Form1(workspace, this);
    // The window stands where the form would have stood on its own.
    const QPoint place = Form1_->pos();
    Form1_->setWindowFlags(Qt::Widget);
    setCentralWidget(Form1_);
    move(place);
    setWindowTitle(Form1_->windowTitle());
    setWindowIcon(Form1_->windowIcon());
    parts_ = new ImportedParts(this);
    job_ = new WindowJob(workspace, *Form1_->plateGrid(), this);

    const DialogHost host{workspace, this,
                          [this] {
                              fewest_->cancel();
                              parts_->forget();
                              job_->takeLayoutFile();
                              Form1_->showWorkspace();
                          },
                          [this](const QString& path) { Form1_->setStatusPath(path); }};
    Form2_ = std::make_unique<Form2>(host);
    Form2_->importPartsList = [this](const QString& path) {
        if (jobFiles_->mayReplaceJob()) {
            importPartsList(path);
        }
    };
    Form2_->openJob = [this](const QString& path) {
        if (jobFiles_->mayReplaceJob()) {
            openJob(path);
        }
    };
    Form2_->mayReplaceJob = [this] { return jobFiles_->mayReplaceJob(); };
    Form3_ = std::make_unique<Form3>(host);
    Form3_->importedList = [this] { return parts_->source(); };
    print_ = std::make_unique<PrintCommand>(workspace, this, hooks_.print);
    labels_ = std::make_unique<LabelsCommand>(workspace, this, hooks_.labels);
    Form1_->onOpen = [this] { Form2_->showDialog(); };
    Form1_->onSave = [this] {
        switch (ImportedParts::confirmLayoutSave(Form1_, job_->job())) {
        case ImportedParts::LayoutSave::Layout:
            Form3_->showDialog();
            break;
        case ImportedParts::LayoutSave::Job:
            jobFiles_->save();
            break;
        case ImportedParts::LayoutSave::Nothing:
            break;
        }
    };
    Form1_->onPrint = [this] { print_->run(); };
    Form1_->onProcessed = [this] {
        fewest_->cancel();
        processSheets_ = workspace_.layout.SheetCount;
        QString status = QStringLiteral("PROCESS: ") + MasterPlates(processSheets_);
        // PROCESS places on whole millimetres; with a blade that has a
        // fraction the user hears before printing where it does not fit.
        if (const auto notice = ProcessBladeNotice(workspace_, "choose Fewest sheets (F6)")) {
            status += QStringLiteral(". ") + QString::fromStdString(*notice);
        }
        setStatus(status + grainNotice() + materialsNotice());
        job_->setPlanner(Planner::Process);
        layoutChanged();
    };

    fewest_ = new FewestSheetsCommand(workspace, *Form1_->progressBar());
    fewest_->setParent(this);
    connect(fewest_, &FewestSheetsCommand::layoutReady, this, &MainWindow::showFewestSheets);
    connect(fewest_, &FewestSheetsCommand::stopped, this, &MainWindow::offerStoppedLayout);
    connect(fewest_, &FewestSheetsCommand::betterFound, this, [this](int sheets) {
        searchBest_ = sheets;
        showSearchStatus();
    });
    connect(fewest_, &FewestSheetsCommand::refused, this, [this](const UserMessage& message) {
        setStatus(QStringLiteral("Fewest sheets placed nothing; the layout shown is unchanged."));
        MessageBox::critical(Form1_, message);
    });
    // Without this the status line would go on saying the search runs.
    connect(fewest_, &FewestSheetsCommand::nothingToPlace, this, [this] {
        setStatus(QStringLiteral("Fewest sheets: the plate list has no plates to place."));
    });
    stock_ = new StockWindow(this);
    stock_->askPath = hooks_.askPath;
    stock_->onFewestSheets = [this] { fewestSheets_Click(); };
    fewest_->stock = [this] { return stock_->stockList(); };
    rack_ = std::make_unique<RackCommand>(workspace_, *stock_, *fewest_, job_->undoStack());
    // The offcuts are named after the job's own file, else the parts list or
    // layout file it came from.
    rack_->jobFile = [this] {
        if (!job_->path().empty())
            return job_->path();
        return !parts_->source().empty() ? parts_->source()
                                         : std::filesystem::path(workspace_.settings.DataFilePath);
    };
    rack_->refused = [this](const UserMessage& refusal) { MessageBox::critical(Form1_, refusal); };
    rack_->told = [this](const QString& text) { setStatus(text); };
    cutStyle_ = new CutStyleWindow(this);
    fewest_->cutStyle = [this] { return cutStyle_->style(); };
    fewest_->plateList = [this] {
        WindowJob::PlanList list = job_->planList();
        return std::pair(std::move(list.plates), std::move(list.labels));
    };

    statusText_ = new QLabel(this);
    statusText_->setObjectName(QStringLiteral("statusText"));
    statusBar()->addWidget(statusText_, 1);
    statusBar()->setSizeGripEnabled(false);
    createStopButton();
    createMenus();
    connect(fewest_, &FewestSheetsCommand::runningChanged, this, [this](bool running) {
        fewestAction_->setEnabled(!running);
        stopAction_->setEnabled(running);
        stopButton_->setVisible(running);
    });
    connect(fewest_, &FewestSheetsCommand::phaseChanged, this, [this](const QString& phase) {
        searchPhase_ = phase;
        showSearchStatus();
    });
    createJob();
    layoutChanged();
    fitToForm();
    qApp->installEventFilter(this);
}

// The job's owner reads and shows what the other windows hold of it, hears
// of every change there, and names the job in the title.
void MainWindow::createJob() {
    job_->setEditors({[this](Job& into) {
                          into.stock.clear();
                          const auto stock = stock_->stockList();
                          if (const auto* list = std::get_if<StockList>(&stock)) {
                              for (const StockSheet& sheet : *list) {
                                  into.stock.push_back({sheet.material, sheet});
                                  into.stock.back().sheet.material.clear(); // the job's says it
                              }
                          }
                          into.settings.style = cutStyle_->style();
                          into.print = {print_->options().patternsOnce, print_->options().cutLists};
                      },
                      [this](const Job& job) {
                          StockList list;
                          for (const JobStock& stock : job.stock) {
                              list.push_back(stock.sheet);
                              list.back().material = stock.material;
                          }
                          stock_->setStockList(list);
                          cutStyle_->setStyle(job.settings.style);
                          entry("PrintPatternsOnce")->setChecked(job.print.patternsOnce);
                          entry("PrintCutLists")->setChecked(job.print.cutLists);
                      }});
    const auto noteChange = [this] { job_->noteChange(); };
    Form1_->onSettingsEdited = noteChange;
    stock_->onChanged = noteChange;
    cutStyle_->onChanged = noteChange;
    for (const char* option : {"PrintPatternsOnce", "PrintCutLists"}) {
        connect(entry(option), &QAction::toggled, this, noteChange);
    }
    QAction* finished = entry("FinishedSizes");
    connect(finished, &QAction::toggled, job_, &WindowJob::setFinishedSizes);
    connect(job_, &WindowJob::changed, finished, [this, finished] {
        const QSignalBlocker quiet(finished);
        finished->setChecked(job_->finishedSizes());
    });
    connect(job_, &WindowJob::modifiedChanged, this, &MainWindow::setWindowModified);
    connect(job_, &WindowJob::pathChanged, this, &MainWindow::showJobTitle);
    showJobTitle();

    jobFiles_ = std::make_unique<JobFileCommands>(*job_, this);
    jobFiles_->askPath = hooks_.askPath;
    // The job's own file is what Save job replaces.
    jobFiles_->refuseTarget = [this](const std::filesystem::path& target) {
        std::error_code error;
        const std::filesystem::path& own = job_->path();
        const bool itsOwn =
            !own.empty() && std::filesystem::exists(own, error) && SameFile(target, own);
        return itsOwn ? std::nullopt : refuseJobFile(target, "the job file");
    };
    jobFiles_->suggestedPath = [this] { return suggestedPath("kvj", true); };
    jobFiles_->showMessage = [this](const QString& text) { statusBar()->showMessage(text, 10000); };
    Form1_->mayEnd = [this] { return jobFiles_->mayReplaceJob(); };
    Form1_->mayProcess = [this] { return mayPlanAll("PROCESS"); };
}

QAction* MainWindow::entry(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name));
}

// "Korvan 1.2 - kitchen.kvj" with the mark of unsaved changes; the form's own
// caption while the job has no file.
void MainWindow::showJobTitle() {
    const QString caption = Form1_->windowTitle();
    setWindowTitle(job_->path().empty() ? caption + QStringLiteral("[*]")
                                        : QStringLiteral("%1 - %2[*]").arg(caption, job_->name()));
    setWindowModified(job_->isModified());
}

MainWindow::~MainWindow() = default;

// A key the menus list runs its command wherever the focus is. On X11 a text
// box claims Ctrl+K (delete to the end of the line) and Ctrl+E (go to it)
// before shortcuts are looked up, so in the settings fields those keys would
// change the text instead; a menu key is not offered to the text box.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (widget != nullptr && widget->window() == this && isMenuKey(key->keyCombination())) {
            key->ignore(); // not overridden: the shortcut runs
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::isMenuKey(QKeyCombination combination) const {
    const QKeySequence pressed(combination);
    const auto actions = findChildren<QAction*>();
    return std::any_of(actions.begin(), actions.end(), [&](const QAction* action) {
        return action->isEnabled() && action->shortcut() == pressed;
    });
}

QString MainWindow::status() const {
    return statusText_->text();
}

// A line longer than the window shows whole on the line's tip.
void MainWindow::setStatus(const QString& text) {
    statusText_->setText(text);
    statusText_->setToolTip(text);
}

void MainWindow::Form_Load(const std::filesystem::path& startDir) {
    Form1_->Form_Load(startDir);
    stock_->loadKept(startDir);
    cutStyle_->loadKept(startDir);
    labels_->loadKept(startDir);
    fitToForm();
}

// The form keeps its size; the window grows by the menu bar and status line.
void MainWindow::fitToForm() {
    const QSize form = Form1_->size();
    setFixedSize(form.width(),
                 menuBar()->sizeHint().height() + form.height() + statusBar()->sizeHint().height());
}

void MainWindow::createMenus() {
    menuBar()->addMenu(createFileMenu());
    menuBar()->addMenu(createEditMenu());
    menuBar()->addMenu(createLayoutMenu());
    menuBar()->addMenu(createHelpMenu());
}

// The form's own function keys run its commands with any modifier held, so
// their entries only show them; the new commands have keys of their own.
QMenu* MainWindow::createFileMenu() {
    auto* menu = new QMenu(QStringLiteral("&File"), this);
    menu->setObjectName(QStringLiteral("FileMenu"));
    Entry(menu, QStringLiteral("&Open...\tF2"), "Open", [this] { Form1_->Open1_Click(); });
    Entry(menu, QStringLiteral("&Save...\tF3"), "Save", [this] { Form1_->Save1_Click(); });
    menu->addSeparator();
    Entry(menu, QStringLiteral("Open &job..."), "OpenJob", QKeySequence(Qt::CTRL | Qt::Key_O),
          [this] { openJob_Click(); });
    Entry(menu, QStringLiteral("Save jo&b"), "SaveJob", QKeySequence(Qt::CTRL | Qt::Key_S),
          [this] { saveJob_Click(); });
    Entry(menu, QStringLiteral("Save job &as..."), "SaveJobAs",
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveJobAs_Click(); });
    menu->addSeparator();
    Entry(menu, QStringLiteral("&Import parts list..."), "ImportPartsList", Qt::Key_F9,
          [this] { importPartsList_Click(); });
    Entry(menu, QStringLiteral("Save as &parts list..."), "SavePartsList",
          QKeySequence(Qt::CTRL | Qt::Key_L), [this] { savePartsList_Click(); });
    menu->addSeparator();
    needLayout_ << Entry(menu, QStringLiteral("P&rint\tF5"), "Print",
                         [this] { Form1_->Print1_Click(); });
    // How PRINT and the PDF export lay out the whole job.
    PrintOptions& options = print_->options();
    Option(menu, QStringLiteral("Print each &distinct master plate once"), "PrintPatternsOnce",
           options.patternsOnce);
    Option(menu, QStringLiteral("Print the &cut list after each master plate"), "PrintCutLists",
           options.cutLists);
    needLayout_ << Entry(menu, QStringLiteral("Print &labels..."), "PrintLabels",
                         [this] { labels_->run(); });
    QMenu* exports = menu->addMenu(QStringLiteral("&Export"));
    exports->setObjectName(QStringLiteral("ExportMenu"));
    needLayout_ << Entry(exports, QStringLiteral("&PDF..."), "ExportPdf",
                         QKeySequence(Qt::CTRL | Qt::Key_E), [this] { exportPdf_Click(); });
    needLayout_ << Entry(exports, QStringLiteral("&SVG pictures..."), "ExportSvg",
                         [this] { exportPictures_Click("svg"); });
    needLayout_ << Entry(exports, QStringLiteral("P&NG pictures..."), "ExportPng",
                         [this] { exportPictures_Click("png"); });
    needLayout_ << Entry(exports, QStringLiteral("&DXF..."), "ExportDxf",
                         [this] { exportCnc_Click(CncFormat::Dxf); });
    needLayout_ << Entry(exports, QStringLiteral("&True-size SVG..."), "ExportTrueSizeSvg",
                         [this] { exportCnc_Click(CncFormat::Svg); });
    exports->addSeparator();
    needLayout_ << Entry(exports, QStringLiteral("&CSV..."), "ExportCsv",
                         [this] { exportReport_Click("csv"); });
    needLayout_ << Entry(exports, QStringLiteral("&JSON..."), "ExportJson",
                         [this] { exportReport_Click("json"); });
    needLayout_ << Entry(exports, QStringLiteral("Cut &list..."), "ExportCutList",
                         [this] { exportReport_Click("txt"); });
    menu->addSeparator();
    Entry(menu, QStringLiteral("E&xit\tF10"), "Exit", [this] { Form1_->Exit1_Click(); });
    return menu;
}

// Undo and redo of the parts table: every grid edit and every change the
// Parts window makes.
QMenu* MainWindow::createEditMenu() {
    auto* menu = new QMenu(QStringLiteral("&Edit"), this);
    menu->setObjectName(QStringLiteral("EditMenu"));
    QUndoStack& undo = job_->undoStack();
    QAction* undoAction = undo.createUndoAction(menu, QStringLiteral("&Undo"));
    undoAction->setObjectName(QStringLiteral("Undo"));
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redoAction = undo.createRedoAction(menu, QStringLiteral("&Redo"));
    redoAction->setObjectName(QStringLiteral("Redo"));
    redoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    for (QAction* action : {undoAction, redoAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        menu->addAction(action);
    }
    return menu;
}

QMenu* MainWindow::createLayoutMenu() {
    auto* menu = new QMenu(QStringLiteral("&Layout"), this);
    menu->setObjectName(QStringLiteral("LayoutMenu"));
    Entry(menu, QStringLiteral("&PROCESS\tF4"), "Process", [this] { Form1_->process1_Click(); });
    fewestAction_ = Entry(menu, QStringLiteral("&Fewest sheets"), "FewestSheets", Qt::Key_F6,
                          [this] { fewestSheets_Click(); });
    Entry(menu, QStringLiteral("P&arts..."), "Parts", QKeySequence(Qt::CTRL | Qt::Key_T),
          [this] { parts_Click(); });
    Entry(menu, QStringLiteral("S&tock sheets..."), "StockSheets", [this] { stockSheets_Click(); });
    Entry(menu, QStringLiteral("Take the job from the &rack"), "TakeFromRack",
          [this] { takeFromRack_Click(); });
    Entry(menu, QStringLiteral("Cutting st&yle..."), "CuttingStyle", [this] { cutStyle_Click(); });
    // The sizes of a job given after edge banding: planned less the bands.
    QAction* finished = menu->addAction(QStringLiteral("Finished si&zes (after edge banding)"));
    finished->setObjectName(QStringLiteral("FinishedSizes"));
    finished->setCheckable(true);
    stopAction_ = Entry(menu, QStringLiteral("St&op the search"), "StopSearch", Qt::Key_Escape,
                        [this] { stopSearch_Click(); });
    stopAction_->setEnabled(false);
    menu->addSeparator();
    needLayout_ << Entry(menu, QStringLiteral("&Summary"), "Summary", Qt::Key_F8,
                         [this] { summary_Click(); });
    needLayout_ << Entry(menu, QStringLiteral("C&ut list"), "CutList", Qt::Key_F7,
                         [this] { cutList_Click(); });
    menu->addSeparator();
    needLayout_ << Entry(menu, QStringLiteral("F&irst master plate"), "FirstSheet",
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp),
                         [this] { showSheet(1); });
    needLayout_ << Entry(menu, QStringLiteral("Pre&vious master plate"), "PreviousSheet",
                         QKeySequence(Qt::CTRL | Qt::Key_PageUp),
                         [this] { showSheet(Form1_->preview()->shownSheet() - 1); });
    needLayout_ << Entry(menu, QStringLiteral("&Next master plate"), "NextSheet",
                         QKeySequence(Qt::CTRL | Qt::Key_PageDown),
                         [this] { showSheet(Form1_->preview()->shownSheet() + 1); });
    needLayout_ << Entry(menu, QStringLiteral("&Last master plate"), "LastSheet",
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown),
                         [this] { showSheet(workspace_.layout.SheetCount); });
    return menu;
}

QMenu* MainWindow::createHelpMenu() {
    auto* menu = new QMenu(QStringLiteral("&Help"), this);
    menu->setObjectName(QStringLiteral("HelpMenu"));
    Entry(menu, QStringLiteral("&Help\tF1"), "Help", [this] { Form1_->Help1_Click(); });
    Entry(menu, QStringLiteral("&Keys"), "Keys", QKeySequence(Qt::CTRL | Qt::Key_K),
          [this] { keys_Click(); });
    Entry(menu, QStringLiteral("&About Korvan"), "About", [this] { about_Click(); });
    return menu;
}

// The entries that need a layout follow it, and so do the report windows
// that are open.
void MainWindow::layoutChanged() {
    const bool shown = workspace_.layout.processed();
    for (QAction* action : needLayout_) {
        action->setEnabled(shown);
    }
    if (summary_ != nullptr && summary_->isVisible()) {
        summary_->setLayout(workspace_.layout, kerf());
    }
    if (cutList_ != nullptr && cutList_->isVisible()) {
        cutList_->setLayout(workspace_.layout, kerf());
    }
}

// ---- Fewest sheets ---------------------------------------------------------

void MainWindow::fewestSheets_Click() {
    if (fewest_->running()) {
        setStatus(QStringLiteral("Fewest sheets is still running; Esc stops it."));
        return;
    }
    // A job longer than the grid is planned whole, every part in order.
    const WindowJob::PlanList list = job_->planList();
    if (!mayCutAll(list.plates, list.labels.banding) ||
        (job_->parts().size() <= job_->partsShown() && !Form1_->confirmListEnd())) {
        return;
    }
    stock_->followKeptFile();
    if (fewest_->start()) {
        searchPhase_.clear();
        searchBest_ = 0;
        showSearchStatus();
    }
}

// What the running search is doing: the phase it names, and a layout in hand
// that beats the one shown.
void MainWindow::showSearchStatus() {
    if (fewest_->plansOnStock() && !searchPhase_.isEmpty()) {
        setStatus(QStringLiteral("Planning on the stock: %1... Esc stops it.").arg(searchPhase_));
        return;
    }
    QString status = QStringLiteral("Searching for fewer master plates");
    if (!searchPhase_.isEmpty()) {
        status += QStringLiteral(": ") + searchPhase_;
    }
    if (searchBest_ > 0) {
        status += QStringLiteral("... a layout on %1 so far; Stop or Esc offers it.")
                      .arg(MasterPlates(searchBest_));
    } else {
        status += QStringLiteral("... Esc stops it.");
    }
    setStatus(status);
}

void MainWindow::stopSearch_Click() {
    if (!fewest_->running()) {
        return;
    }
    fewest_->stop();
    setStatus(QStringLiteral("Stopping the search..."));
}

// The Stop button beside the bar, there while a search runs. Its room is kept
// when it is hidden, so the window keeps its size; it never takes the focus
// from the form's controls.
void MainWindow::createStopButton() {
    stopButton_ = new QPushButton(QStringLiteral("Stop"), this);
    stopButton_->setObjectName(QStringLiteral("StopButton"));
    stopButton_->setFocusPolicy(Qt::NoFocus);
    stopButton_->setToolTip(QStringLiteral("Stop the search and offer the best layout it found "
                                           "(Esc)"));
    QSizePolicy policy = stopButton_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    stopButton_->setSizePolicy(policy);
    statusBar()->addPermanentWidget(stopButton_);
    stopButton_->hide();
    connect(stopButton_, &QPushButton::clicked, this, &MainWindow::stopSearch_Click);
}

// A stopped search's best layout is offered when it beats the one shown;
// otherwise, and when the user declines it, the layout shown stays.
void MainWindow::offerStoppedLayout() {
    const Layout* found = fewest_->stoppedLayout();
    if (found == nullptr) {
        setStatus(QStringLiteral("Fewest sheets stopped before it had a plan that holds every "
                                 "piece; the layout shown is unchanged."));
        return;
    }
    const Layout& shown = workspace_.layout;
    if (!Beats(*found, shown)) {
        fewest_->dropStopped();
        setStatus(QStringLiteral("Fewest sheets stopped; the best layout it had found, on %1, "
                                 "does not beat the one shown, which is unchanged.")
                      .arg(Measure(*found)));
        return;
    }
    const QString shownWords = shown.processed()
                                   ? QStringLiteral("the layout shown uses %1").arg(Measure(shown))
                                   : QStringLiteral("no layout is shown");
    const QString text =
        QStringLiteral("The search for fewest sheets was stopped. The best layout it had found "
                       "uses %1; %2.\r\n\r\n"
                       "OK shows the layout found; Cancel keeps the layout shown.")
            .arg(Measure(*found), shownWords);
    if (MessageBox::question(Form1_, text) == MessageBox::Ok) {
        fewest_->showStopped();
        return;
    }
    fewest_->dropStopped();
    setStatus(QStringLiteral("Fewest sheets stopped; the layout shown is unchanged."));
}

void MainWindow::showFewestSheets() {
    processSheets_ = fewest_->processSheets();
    const std::size_t parts = job_->parts().size();
    const QString counts = parts > job_->partsShown()
                               ? QStringLiteral("Fewest sheets: %1 for all %2 parts of the job")
                                     .arg(MasterPlates(workspace_.layout.SheetCount))
                                     .arg(parts)
                               : QStringLiteral("Fewest sheets: %1; PROCESS: %2")
                                     .arg(MasterPlates(workspace_.layout.SheetCount))
                                     .arg(processSheets_);
    QString status = StockPlanStatus(workspace_.layout).value_or(counts);
    // A style other than the default is named, so the count is read with it.
    const QString style = CutStyleWindow::Words(fewest_->usedStyle());
    if (!style.isEmpty()) {
        status += QStringLiteral(" (%1)").arg(style);
    }
    if (fewest_->stoppedEarly()) {
        status += QStringLiteral(". The search was stopped: this is the best layout it had found");
    }
    // What the engine says about its layout (a layout kept, one that does
    // not hold) follows the counts.
    for (const std::string& notice : fewest_->notices()) {
        status += QStringLiteral(". ") + QString::fromStdString(notice);
    }
    setStatus(status + grainNotice());
    job_->setPlanner(Planner::FewestSheets);
    layoutChanged();
    ProgressBarSink progress(*Form1_->progressBar());
    Form1_->showLayout(&progress);
}

void MainWindow::showSheet(int sheet) {
    Form1_->preview()->showSheet(std::clamp(sheet, 1, std::max(1, workspace_.layout.SheetCount)));
}

// ---- Parts lists -------------------------------------------------------------

void MainWindow::importPartsList_Click() {
    if (!jobFiles_->mayReplaceJob()) {
        return;
    }
    const QString path =
        hooks_.askPath(this, {PathQuestion::ReadFile, QStringLiteral("Import parts list"),
                              QDir::currentPath(), QString::fromLatin1(PartsListFilter)});
    if (!path.isEmpty()) {
        importPartsList(path);
    }
}

// The whole list or nothing: a refused list leaves the grid as it was.
void MainWindow::importPartsList(const QString& path) {
    auto read = LoadPartsListFile(ToFilesystemPath(path));
    if (const auto* refusal = std::get_if<UserMessage>(&read)) {
        MessageBox::critical(Form1_, *refusal);
        return;
    }
    fewest_->cancel();
    const PartsList& list = std::get<PartsList>(read);
    job_->takePartsList(list);
    parts_->take(ToFilesystemPath(path), LossesOfFile(ToFilesystemPath(path)));
    workspace_.settings.DataFilePath = PathBytes(path);
    Form1_->setStatusPath(ReadablePath(path));
    Form1_->showWorkspace();
    QString status = QStringLiteral("Parts list read: %1 parts, %2 pieces.")
                         .arg(list.parts.size())
                         .arg(list.pieces());
    if (list.parts.size() > job_->partsShown()) {
        status += moreThanShown();
    }
    // What the list may mean otherwise stays in the status line until the next message.
    for (const PartsListNote& note : list.notes) {
        status +=
            QStringLiteral(" Line %1: %2").arg(note.line).arg(QString::fromStdString(note.text));
    }
    statusBar()->showMessage(status, list.notes.empty() ? 10000 : 0);
}

// The new list gets a name of its own, never the imported file's: a parts
// list written from the plate list holds less than a spreadsheet's.
void MainWindow::savePartsList_Click() {
    const QString path =
        hooks_.askPath(this, {PathQuestion::WriteFile, QStringLiteral("Save as parts list"),
                              suggestedPath("csv", true), QStringLiteral("CSV files (*.csv)")});
    if (path.isEmpty()) {
        return;
    }
    const std::filesystem::path file = ToFilesystemPath(path);
    if (const auto refusal = refuseJobFile(file, "a parts list written from the plate list")) {
        MessageBox::critical(Form1_, *refusal);
        return;
    }
    if (!parts_->confirmPartsListSave(Form1_, path)) {
        return;
    }
    if (const auto failure = SavePartsListFile(file, workspace_.plates, workspace_.labels)) {
        MessageBox::critical(Form1_, *failure);
        return;
    }
    statusBar()->showMessage(QStringLiteral("Parts list saved: %1").arg(ReadablePath(path)), 10000);
}

// ---- Job files -----------------------------------------------------------------

void MainWindow::openJob_Click() {
    if (!jobFiles_->mayReplaceJob()) {
        return;
    }
    const QString path = jobFiles_->askOpenPath();
    if (!path.isEmpty()) {
        openJob(path);
    }
}

// The whole job or nothing: a job that fails to read leaves the window as it
// was. Its plan is shown at once, without planning.
void MainWindow::openJob(const QString& path) {
    fewest_->cancel();
    if (const auto failure = job_->open(ToFilesystemPath(path))) {
        MessageBox::critical(Form1_, *failure);
        return;
    }
    parts_->forget();
    workspace_.settings.DataFilePath = PathBytes(path);
    Form1_->showWorkspace();
    Form1_->setStatusPath(ReadablePath(path));
    showOpenedPlan();
}

// The plan as the job file holds it, the first master plate in the preview
// (an empty preview without a plan), and plainly whether it is still the job's.
void MainWindow::showOpenedPlan() {
    const Job job = job_->job();
    QString status =
        QStringLiteral("Job opened: %1, %2 parts.").arg(job_->name()).arg(job.parts.size());
    if (job.parts.size() > job_->partsShown()) {
        status += moreThanShown();
    }
    processSheets_ = 0;
    layoutChanged();
    Form1_->preview()->drawLayout(
        workspace_.layout, [] { return false; }, nullptr);
    if (workspace_.layout.processed()) {
        status += QStringLiteral(" Its last plan is shown: %1.")
                      .arg(MasterPlates(workspace_.layout.SheetCount));
        QStringList changes;
        for (const std::string& change : ChangesSincePlan(job)) {
            changes << QString::fromStdString(change);
        }
        if (!changes.isEmpty()) {
            QString changed = changes.join(QStringLiteral(" and "));
            changed[0] = changed[0].toUpper();
            status += QStringLiteral(" %1 changed since it was made; plan again (F4 or F6).")
                          .arg(changed);
        }
    }
    setStatus(status);
}

void MainWindow::saveJob_Click() {
    jobFiles_->save();
}

void MainWindow::saveJobAs_Click() {
    jobFiles_->saveAs();
}

QString MainWindow::moreThanShown() const {
    return QStringLiteral(
               " The grid shows the first %1 of them; Fewest sheets (F6) plans them all.")
        .arg(job_->partsShown());
}

// A plan of the first rows only would leave parts uncut without a word;
// PROCESS lays out the grid's rows and no more.
bool MainWindow::mayPlanAll(const char* planner) {
    const std::size_t parts = job_->parts().size();
    if (parts <= job_->partsShown()) {
        return mayCutAll(workspace_.plates, workspace_.labels.banding);
    }
    MessageBox::critical(
        Form1_, QStringLiteral("The job has %1 parts, and the plate list shows the first %2.\r\n"
                               "%3 plans the rows of the plate list only, so the other parts "
                               "would not be cut.\r\nSplit the job into jobs of at most %4 "
                               "parts and plan each.")
                    .arg(parts)
                    .arg(job_->partsShown())
                    .arg(QString::fromLatin1(planner))
                    .arg(WindowJob::GridParts));
    return false;
}

// A row of finished sizes that its bands leave nothing of would be planned at
// a size of 0, which ends the plate list there: the rows after it would not
// be cut.
bool MainWindow::mayCutAll(const PlateTable& plates, const PartBanding& banding) {
    const int row = RowLeftNothing(plates, banding);
    if (row < 0) {
        return true;
    }
    MessageBox::critical(
        Form1_, QStringLiteral("Row %1 of the plate list, %2 x %3 mm, is no larger than the edge "
                               "bands on its sides, so nothing of it is left to cut.\r\n"
                               "The job gives its sizes as finished sizes, after edge banding: "
                               "correct the row's sizes, or its bands.")
                    .arg(row + 1)
                    .arg(plates.at(row, PlateTable::YSize))
                    .arg(plates.at(row, PlateTable::XSize)));
    return false;
}

// Whether the plan kept the grain of the parts that have it.
QString MainWindow::grainNotice() const {
    const Layout& layout = workspace_.layout;
    if (!HasGrainParts(layout)) {
        return {};
    }
    const WindowJob::PlanList list = job_->planList();
    const int turned = TurnedGrainPieces(layout, PlatesToCut(list.plates, list.labels.banding));
    if (turned == 0) {
        return QStringLiteral(". Grain kept: no piece with grain was turned");
    }
    return QStringLiteral(". Grain ignored: %1 turned across the grain")
        .arg(turned == 1 ? QStringLiteral("1 piece with grain")
                         : QStringLiteral("%1 pieces with grain").arg(turned));
}

// PROCESS keeps its classic layout, which knows no material; the user hears
// that its master plates mix the list's materials, and what keeps them apart.
QString MainWindow::materialsNotice() const {
    if (MaterialsTogether(workspace_.layout) < 2) {
        return {};
    }
    return QStringLiteral(". Materials not kept apart: PROCESS knows none; Fewest sheets (F6) "
                          "plans each on its own boards");
}

// ---- Exports -----------------------------------------------------------------

// A result never replaces the file the plate list was read from: the parts
// list it was imported from, or the current layout file.
std::optional<UserMessage> MainWindow::refuseJobFile(const std::filesystem::path& target,
                                                     const char* result) const {
    const auto isJobFile = [&](const std::filesystem::path& job) {
        std::error_code error;
        return !job.empty() && std::filesystem::exists(job, error) && SameFile(target, job);
    };
    const char* what = nullptr;
    if (isJobFile(parts_->source())) {
        what = "the parts list the plate list was imported from";
    } else if (isJobFile(std::filesystem::path(workspace_.settings.DataFilePath))) {
        what = "the current layout file";
    }
    if (what == nullptr) {
        return std::nullopt;
    }
    return UserMessage{"Cannot write the file\r\nFile " + PathText(target) + "\r\nIt is " + what +
                           "; " + result +
                           " would replace it.\r\nThe file was left as it is; choose another name.",
                       "Korvan File Saving"};
}

// Beside the current file, named after it, or in the current folder; never
// the file the plate list was read from and, for a new file, none that
// exists: Data.csv, else Data-2.csv, Data-3.csv, ...
QString MainWindow::suggestedPath(const char* extension, bool newFile) const {
    const std::string& dataFile = workspace_.settings.DataFilePath;
    const QFileInfo file(dataFile.empty() ? QDir::current().filePath(QStringLiteral("Korvan"))
                                          : ReadablePath(QString::fromStdString(dataFile)));
    const QString stem = file.completeBaseName();
    const QString suffix = QLatin1Char('.') + QString::fromLatin1(extension);
    QString path = file.dir().filePath(stem + suffix);
    for (int number = 2; number <= MostSuggestions; ++number) {
        const bool taken = refuseJobFile(ToFilesystemPath(path), "a result").has_value() ||
                           (newFile && QFileInfo::exists(path));
        if (!taken) {
            break;
        }
        path = file.dir().filePath(QStringLiteral("%1-%2").arg(stem).arg(number) + suffix);
    }
    return path;
}

void MainWindow::exportPdf_Click() {
    const QString path =
        hooks_.askPath(this, {PathQuestion::WriteFile, QStringLiteral("Export as PDF"),
                              suggestedPath("pdf"), QStringLiteral("PDF files (*.pdf)")});
    if (path.isEmpty()) {
        return;
    }
    if (const auto refusal = refuseJobFile(ToFilesystemPath(path), "the PDF")) {
        MessageBox::critical(Form1_, *refusal);
        return;
    }
    if (const auto failure = ExportPdf(workspace_.layout, workspace_.settings.DataFilePath,
                                       ToFilesystemPath(path), print_->options())) {
        MessageBox::critical(Form1_, *failure);
        return;
    }
    statusBar()->showMessage(QStringLiteral("Exported: %1").arg(ReadablePath(path)), 10000);
}

void MainWindow::exportPictures_Click(const char* extension) {
    const bool svg = QByteArray(extension) == "svg";
    const QString folder =
        hooks_.askPath(this, {PathQuestion::Folder,
                              svg ? QStringLiteral("Export SVG pictures to")
                                  : QStringLiteral("Export PNG pictures to"),
                              QFileInfo(suggestedPath(extension)).path(), QString()});
    if (folder.isEmpty()) {
        return;
    }
    const auto write = svg ? ExportSvg : ExportPng;
    if (const auto failure =
            write(workspace_.layout, workspace_.settings.DataFilePath, ToFilesystemPath(folder))) {
        MessageBox::critical(Form1_, *failure);
        return;
    }
    statusBar()->showMessage(
        QStringLiteral("Exported %1 to %2")
            .arg(MasterPlates(workspace_.layout.SheetCount), ReadablePath(folder)),
        10000);
}

// One file per master plate at true size, for the CNC.
void MainWindow::exportCnc_Click(CncFormat format) {
    const bool dxf = format == CncFormat::Dxf;
    const QString folder =
        hooks_.askPath(this, {PathQuestion::Folder,
                              dxf ? QStringLiteral("Export DXF files to")
                                  : QStringLiteral("Export true-size SVG files to"),
                              QFileInfo(suggestedPath(CncExtension(format))).path(), QString()});
    if (folder.isEmpty()) {
        return;
    }
    if (const auto failure = WriteCncFiles(workspace_.layout, workspace_.settings.DataFilePath,
                                           ToFilesystemPath(folder), format)) {
        MessageBox::critical(Form1_, *failure);
        return;
    }
    statusBar()->showMessage(
        QStringLiteral("Exported %1 to %2")
            .arg(MasterPlates(workspace_.layout.SheetCount), ReadablePath(folder)),
        10000);
}

// ---- Reports -------------------------------------------------------------------

// The cutting thickness the layout shown was placed with.
double MainWindow::kerf() const {
    return workspace_.layout.kerf;
}

void MainWindow::summary_Click() {
    if (summary_ == nullptr) {
        summary_ = new SummaryWindow(this);
    }
    summary_->showLayout(workspace_.layout, kerf());
}

void MainWindow::cutList_Click() {
    if (cutList_ == nullptr) {
        cutList_ = new CutListWindow(this);
        cutList_->onSave = [this] { exportReport_Click("txt"); };
        cutList_->onPrint = [this] { printCutList(); };
    }
    cutList_->showLayout(workspace_.layout, kerf());
}

// On the printer and pages chosen in the print dialog, or without a printer
// in a PDF file, as PRINT does.
void MainWindow::printCutList() {
    print_->printCutLists();
}

void MainWindow::exportReport_Click(const char* kind) {
    const std::string format = kind;
    if (format == "csv") {
        saveText(QStringLiteral("Export as CSV"), "csv", "the layout's CSV",
                 LayoutCsv(workspace_.layout));
    } else if (format == "json") {
        // The settings the layout was placed with, whatever the fields say now.
        const PlacementSettings& settings = workspace_.layout;
        const JsonProgram program{"Korvan", QCoreApplication::applicationVersion().toStdString()};
        saveText(QStringLiteral("Export as JSON"), "json", "the layout's JSON",
                 LayoutJson(workspace_.layout, settings, program));
    } else {
        saveText(QStringLiteral("Export the cut list"), "txt", "the cut list",
                 CutList(workspace_.layout, kerf()));
    }
}

// A report written whole or not at all; a failure leaves any old file.
void MainWindow::saveText(const QString& title, const char* extension, const char* result,
                          const std::string& text) {
    const QString filter =
        QStringLiteral("%1 files (*.%2)")
            .arg(QString::fromLatin1(extension).toUpper(), QString::fromLatin1(extension));
    const QString path =
        hooks_.askPath(this, {PathQuestion::WriteFile, title, suggestedPath(extension), filter});
    if (path.isEmpty()) {
        return;
    }
    const std::filesystem::path file = ToFilesystemPath(path);
    if (const auto refusal = refuseJobFile(file, result)) {
        MessageBox::critical(Form1_, *refusal);
        return;
    }
    if (const auto problem = ReplaceFileSafely(file, text)) {
        MessageBox::critical(Form1_, UserMessage{"Cannot write the file\r\nFile " + PathText(file) +
                                                     "\r\n" + ReasonLine(*problem) +
                                                     "\r\nAny file of that name was left as "
                                                     "it was; choose another place or name.",
                                                 "Korvan File Saving"});
        return;
    }
    statusBar()->showMessage(QStringLiteral("Saved: %1").arg(ReadablePath(path)), 10000);
}

// ---- Help ----------------------------------------------------------------------

void MainWindow::keys_Click() {
    if (keys_ == nullptr) {
        keys_ = new KeysWindow(this);
    }
    keys_->show();
    keys_->raise();
    keys_->activateWindow();
}

void MainWindow::stockSheets_Click() {
    stock_->showWindow();
}

void MainWindow::takeFromRack_Click() {
    if (fewest_->running()) {
        setStatus(QStringLiteral("Fewest sheets is still running; take the job from the rack "
                                 "once it has planned."));
        return;
    }
    stock_->followKeptFile();
    const auto taken = rack_->take();
    if (const auto* refusal = std::get_if<UserMessage>(&taken)) {
        MessageBox::critical(Form1_, *refusal);
        return;
    }
    setStatus(std::get<QString>(taken));
}

void MainWindow::cutStyle_Click() {
    cutStyle_->showWindow();
}

void MainWindow::parts_Click() {
    if (partsWindow_ == nullptr) {
        partsWindow_ = new PartsWindow(*job_, this);
    }
    partsWindow_->showWindow();
}

void MainWindow::about_Click() {
    if (about_ == nullptr) {
        about_ = new QMessageBox(
            QMessageBox::Information, QStringLiteral("About Korvan"),
            QStringLiteral("Korvan %1\n\nPlans how rectangular plates are cut from master "
                           "plates.\nThe keys are listed under Help, Keys.")
                .arg(QCoreApplication::applicationVersion()),
            QMessageBox::Ok, this);
        about_->setObjectName(QStringLiteral("AboutBox"));
        about_->setModal(false);
    }
    about_->show();
}

// The close box ends the program, as the form's own close box does, once
// the job's unsaved changes are saved or given up.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (Form1_->mayEnd && !Form1_->mayEnd()) {
        event->ignore();
        return;
    }
    event->accept();
    Form1_->endProgram();
}

} // namespace korvan::ui
