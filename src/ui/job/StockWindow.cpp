/*
 * Keeps a table of stock rows in step with a file on disk and answers from the table what there is
 * to plan on. The table itself holds the list: rows() reads it afresh, and ReadStockRows decides
 * whether it can be used. Typing, loading a list and opening a job all end in edited(), which
 * restores the blank last row, writes the file when allowed, renews the note and tells onChanged.
 * setRows by itself only shows rows and writes nothing. No file is written before loadKept has
 * named it.
 */
#include "ui/job/StockWindow.h"

#include "shared/FileAccess.h"
#include "shared/FileIdentity.h"
#include "ui/forms/PathJoin.h"
#include "ui/widgets/MessageBox.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

namespace korvan::ui {

namespace {

namespace fs = std::filesystem;

const char* const StockListFilter = "Stock lists (*.csv *.tsv *.txt);;All files (*)";

// As much as LoadStockListFile reads of a stock list.
constexpr std::size_t LargestStockFile = 16 * 1024 * 1024;

const char* const ChangeRefusedNote =
    "Another program changed the file, and Korvan left it as it is. The Stock sheets window "
    "keeps its list, which is not kept in the file until the file is loaded there corrected.";

// The order is shared by the header labels, by rows() and by the list of fields in setRows, so a
// column added or moved here must change in all of them. Columns comes last and is therefore their
// number, 7.
enum Column {
    NameColumn,
    QuantityColumn,
    LengthColumn,
    WidthColumn,
    CostColumn,
    MaterialColumn,
    KindColumn,
    Columns
};

QString RowProblem(const PartsListProblem& problem) {
    const QString reason = QString::fromStdString(problem.reason);
    // A line of 0 means the problem belongs to no single row, and the reason stands alone. The
    // reason is put in after the number, so a percent sign in it is not taken for a place to fill.
    return problem.line > 0 ? QStringLiteral("Row %1: %2").arg(problem.line).arg(reason) : reason;
}

QSpinBox* SizeBox(QWidget* parent, const char* name, int mm) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The range has to come before the value: a new spin box ends at 99, and a start value of 300
    // would be cut down to that.
    box->setRange(1, 32767);
    box->setValue(mm);
    return box;
}

QPushButton* Button(QWidget* parent, const QString& text, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog, push buttons are auto-default, so Enter pressed while typing in the table could
    // click one of them.
    button->setAutoDefault(false);
    return button;
}

} // namespace

StockWindow::StockWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StockWindow"));
    setWindowTitle(QStringLiteral("Stock sheets"));
    // The single row is the blank one to type into, so the table is usable even before loadKept
    // runs.
    Table = new QTableWidget(1, Columns, this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Quantity"),
                                      QStringLiteral("Length (mm)"), QStringLiteral("Width (mm)"),
                                      QStringLiteral("Cost"), QStringLiteral("Material"),
                                      QStringLiteral("Kind")});
    Table->horizontalHeaderItem(KindColumn)
        ->setToolTip(QStringLiteral("offcut: left over from an earlier job; empty or board: "
                                    "bought. Of two that cost the same, the offcut is cut."));
    Table->setTabKeyNavigation(true);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Set after the line for all columns, which would otherwise undo it: the name takes the width
    // the other columns leave.
    Table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    Table->setMinimumSize(Table->fontMetrics().horizontalAdvance(QString(80, QLatin1Char('x'))),
                          Table->fontMetrics().lineSpacing() * 12);
    // Connected to every change of a cell, so code that fills or rebuilds the table must block the
    // table's signals, or each cell set would run edited() on a half-built list.
    connect(Table, &QTableWidget::itemChanged, this, [this] { edited(); });

    AddRow = Button(this, QStringLiteral("&Add row"), "AddRow");
    RemoveRow = Button(this, QStringLiteral("&Remove row"), "RemoveRow");
    LoadList = Button(this, QStringLiteral("&Load..."), "LoadList");
    SaveList = Button(this, QStringLiteral("&Save as..."), "SaveList");
    PlanOnStock = Button(this, QStringLiteral("&Fewest sheets"), "PlanOnStock");
    Close = Button(this, QStringLiteral("Close"), "Close");
    connect(AddRow, &QPushButton::clicked, this, &StockWindow::addRow_Click);
    connect(RemoveRow, &QPushButton::clicked, this, &StockWindow::removeRow_Click);
    connect(LoadList, &QPushButton::clicked, this, &StockWindow::loadList_Click);
    connect(SaveList, &QPushButton::clicked, this, &StockWindow::saveList_Click);
    // The callback is looked up at the click, not now, so it may be set after the window is built,
    // or not at all.
    connect(PlanOnStock, &QPushButton::clicked, this, [this] {
        if (onFewestSheets) {
            onFewestSheets();
        }
    });
    connect(Close, &QPushButton::clicked, this, &QDialog::close);

    Note = new QLabel(this);
    Note->setObjectName(QStringLiteral("Note"));
    Note->setWordWrap(true);

    MinLength = SizeBox(this, "MinLength", 300);
    MinWidth = SizeBox(this, "MinWidth", 200);
    OffcutCost = new QDoubleSpinBox(this);
    OffcutCost->setObjectName(QStringLiteral("OffcutCost"));
    OffcutCost->setRange(0, 1e6);
    OffcutCost->setDecimals(2);
    auto* keeping = new QHBoxLayout;
    keeping->addWidget(new QLabel(QStringLiteral("Offcuts put on the rack: at least"), this));
    keeping->addWidget(MinLength);
    keeping->addWidget(new QLabel(QStringLiteral("x"), this));
    keeping->addWidget(MinWidth);
    keeping->addWidget(new QLabel(QStringLiteral("mm, each at the cost"), this));
    keeping->addWidget(OffcutCost);
    keeping->addStretch(1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {AddRow, RemoveRow, LoadList, SaveList}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(PlanOnStock);
    buttons->addWidget(Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Table, 1);
    layout->addWidget(Note);
    layout->addLayout(keeping);
    layout->addLayout(buttons);
    // Needs both the table and the label, so it comes after they are built.
    showNote();
}

// An editor still open commits its text when the dialog hides as it goes,
// after this window's members are gone: that text is not kept.
StockWindow::~StockWindow() {
    // The table is a child widget and is deleted by the base class, after this body has ended. A
    // QSignalBlocker here would be undone too early, so the signals are blocked for good.
    Table->blockSignals(true);
}

void StockWindow::showWindow() {
    // Done before the window appears, so that it opens with another program's change already in
    // the table.
    followKeptFile();
    show();
    raise();
    activateWindow();
}

// ---- The list kept between runs ------------------------------------------------

void StockWindow::loadKept(const fs::path& startDir) {
    kept_ = KeptFile(startDir / StockFileName, LargestStockFile);
    // takeKept leaves the table alone when it refuses a file, so it is emptied first; a refused
    // file then really means starting with an empty list, as the message says.
    setRows({});
    keeping_ = takeKept("The file was left as it is. The Stock sheets window (Layout menu) starts "
                        "with an empty list, which is not kept in the file this time; correct the "
                        "file, or load it there once corrected.");
    // The note the rows were shown with did not know yet whether they are kept.
    showNote();
}

// The stock file's list into the table, no file giving an empty list. A file
// that cannot be used is reported and left as it is, and the table as it
// was: false then.
bool StockWindow::takeKept(const std::string& refusedNote) {
    // The file's state is noted before it is read, so that a change made during the read still
    // counts as one from outside.
    kept_.remember();
    std::error_code error;
    // Only a file that is surely missing counts as an empty list. When the status cannot be found
    // out for another reason, the load below is tried and its refusal is reported.
    if (fs::status(kept_.path(), error).type() == fs::file_type::not_found) {
        setRows({});
    } else {
        auto read = LoadStockListFile(kept_.path(), refusedNote);
        if (const auto* refusal = std::get_if<UserMessage>(&read)) {
            MessageBox::critical(isVisible() ? this : parentWidget(), *refusal);
            return false;
        }
        setRows(StockRowsOf(std::get<StockList>(read)));
    }
    // Taken from the table rather than from the file, so that it includes the blank last row and
    // the trimmed texts. keep and followKeptFile compare it with rows(), which would otherwise
    // differ from the start.
    keptRows_ = rows();
    return true;
}

// Another program's change to the stock file, taken into the table.
void StockWindow::takeChange() {
    // Cleared first, so that changes typed after this are kept again.
    takingChange_ = false;
    keeping_ = takeKept(ChangeRefusedNote);
    keptChange_ = keeping_ ? QStringLiteral("Another program changed the stock file %1; this is "
                                            "its list.")
                                 .arg(keptName())
                           : QString();
    // setRows already showed a note, but before keeping_ and keptChange_ had their new values.
    showNote();
    // The editor the rebuilt table dropped had the focus.
    if (isVisible()) {
        Table->setFocus();
    }
}

void StockWindow::followKeptFile() {
    // Rows that differ from the ones last kept are the user's own unsaved work, such as a row not
    // yet readable, and are not replaced here. The question in mayReplaceKept settles that case
    // once the list is about to be written.
    if (keeping_ && !kept_.empty() && rows() == keptRows_ && kept_.changedOutside()) {
        takeChange();
    }
}

// The stock file's name as the messages show it, with the system's own
// separators: on Windows the settings folder may come with forward slashes.
QString StockWindow::keptName() const {
    return QDir::toNativeSeparators(FromFilesystemPath(kept_.path()));
}

// Before the table replaces the stock file that another program changed:
// the user takes that list, writes over it, or leaves the file alone.
bool StockWindow::mayReplaceKept() {
    if (!kept_.changedOutside()) {
        return true;
    }
    const QString text =
        QStringLiteral("Another program changed the stock file %1 after Korvan last read or "
                       "wrote it.\r\n\r\n"
                       "OK shows its list here, without your last change; Overwrite replaces the "
                       "file with the list shown here; Cancel leaves the file as it is, and the "
                       "list shown here is not kept in it until you load the file again.")
            .arg(keptName());
    switch (MessageBox::questionWithAll(isVisible() ? this : parentWidget(), text,
                                        QStringLiteral("Overwrite"))) {
    case MessageBox::All:
        // The answer covers this one write; a later change from outside is asked about again.
        return true;
    case MessageBox::Ok:
        // Once the edit that asked has ended, so that the table is not
        // rebuilt under it; edits until then go with it.
        takingChange_ = true;
        QMetaObject::invokeMethod(
            this, [this] { takeChange(); }, Qt::QueuedConnection);
        return false;
    case MessageBox::Cancel:
        break;
    }
    // From here on keep does nothing, and the note says the file is left alone, until loadList
    // reads that same file.
    keeping_ = false;
    return false;
}

// A list that reads is written whole over the last one; an empty list needs
// no file. A failure is shown in the note until the next change is kept.
void StockWindow::keep(const std::vector<StockRowTexts>& rows) {
    keptProblem_.clear();
    // An edit that changes nothing (an editor closing) writes nothing.
    if (!keeping_ || kept_.empty() || takingChange_ || rows == keptRows_) {
        return;
    }
    const auto read = ReadStockRows(rows);
    // A list with a faulty row, such as one half typed, is not written, so the file goes on
    // holding the last list that read. The question about an outside change comes last and is
    // asked only when there is really something to write.
    if (!std::holds_alternative<StockList>(read) || !mayReplaceKept()) {
        return;
    }
    const auto problem =
        std::get<StockList>(read).empty() ? kept_.remove() : kept_.replace(StockListCsv(rows));
    // keptRows_ stays as it was after a failure, so the next change still differs from it and the
    // write is tried again.
    if (problem) {
        keptProblem_ = QStringLiteral("The list could not be kept in %1: %2. It is used until "
                                      "Korvan ends; save it elsewhere with Save as.")
                           .arg(keptName(), QString::fromStdString(*problem));
        return;
    }
    // These are now the rows the file holds, the mark both for skipping needless writes and for
    // seeing whether the user has changes of their own. The message about another program's list
    // no longer fits, so it goes.
    keptRows_ = rows;
    keptChange_.clear();
}

// ---- The table -------------------------------------------------------------------

std::vector<StockRowTexts> StockWindow::rows() const {
    std::vector<StockRowTexts> rows;
    const auto text = [this](int row, int column) {
        const QTableWidgetItem* item = Table->item(row, column);
        // A row added by insertRow has no items until something is typed, so a missing item reads
        // as empty text. Trimming makes a cell with only spaces equal to an empty one.
        return item ? item->text().trimmed().toStdString() : std::string();
    };
    for (int row = 0; row < Table->rowCount(); ++row) {
        rows.push_back({text(row, NameColumn), text(row, QuantityColumn), text(row, LengthColumn),
                        text(row, WidthColumn), text(row, CostColumn), text(row, MaterialColumn),
                        text(row, KindColumn)});
    }
    return rows;
}

void StockWindow::setRows(const std::vector<StockRowTexts>& rows) {
    {
        // Without this each setItem would run edited(), and a list filled only in part could be
        // written to the file. Callers that want the rows kept call edited() themselves
        // afterwards.
        const QSignalBlocker quiet(Table);
        Table->setRowCount(0);
        Table->setRowCount(static_cast<int>(rows.size()));
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            const StockRowTexts& texts = rows[static_cast<std::size_t>(row)];
            int column = 0;
            for (const std::string* text :
                 {&texts.name, &texts.quantity, &texts.length, &texts.width, &texts.cost,
                  &texts.material, &texts.kind}) {
                Table->setItem(row, column++, new QTableWidgetItem(QString::fromStdString(*text)));
            }
        }
        keepBlankRowLast();
    }
    showNote();
}

void StockWindow::keepBlankRowLast() {
    const std::vector<StockRowTexts> all = rows();
    // Only the last row is looked at: blank rows further up stay. Typing into the blank row makes
    // it a filled one, and the next blank row is added below it at once.
    if (all.empty() || !all.back().blank()) {
        const QSignalBlocker quiet(Table);
        Table->insertRow(Table->rowCount());
    }
}

void StockWindow::edited() {
    // The blank row is added before the rows are read for keep, so that keptRows_ has the same
    // form as the rows compared with it later. The note comes after keep, whose outcome it
    // reports, and onChanged runs even when the list does not read or could not be written.
    keepBlankRowLast();
    keep(rows());
    showNote();
    if (onChanged) {
        onChanged();
    }
}

void StockWindow::setStockList(const StockList& list) {
    setRows(StockRowsOf(list));
    edited();
}

// The note says what fewest sheets will do with the table as it stands.
void StockWindow::showNote() {
    const std::vector<StockRowTexts> all = rows();
    // The same reading as in stockList(), so the note and the answer given to fewest sheets agree
    // on whether the list can be used.
    const auto read = ReadStockRows(all);
    QStringList note;
    if (const auto* problem = std::get_if<PartsListProblem>(&read)) {
        note << RowProblem(*problem) + QStringLiteral(" Fewest sheets cannot plan on the list "
                                                      "until the row is corrected.");
    } else {
        const auto kinds = std::get<StockList>(read).size();
        const QString onStock = kinds == 1 ? QStringLiteral("this one kind of stock")
                                           : QStringLiteral("these %1 kinds of stock").arg(kinds);
        note << (kinds == 0 ? QStringLiteral("No stock listed: fewest sheets uses the master "
                                             "plate size of the main window.")
                            : QStringLiteral("Fewest sheets plans on %1; the master plate size "
                                             "is not used.")
                                  .arg(onStock));
    }
    // Before loadKept has named a stock file there is nothing to say about it, hence the second
    // condition.
    if (!keeping_ && !kept_.empty()) {
        note << QStringLiteral("The stock file %1 is left as it is; this list is not kept in it "
                               "until the file is loaded here again.")
                    .arg(keptName());
    }
    for (const QString* line : {&keptChange_, &keptProblem_}) {
        if (!line->isEmpty()) {
            note << *line;
        }
    }
    Note->setText(note.join(QLatin1Char('\n')));
}

void StockWindow::replaceRows(const std::vector<StockRowTexts>& rows) {
    setRows(rows);
    edited();
}

OffcutKeeping StockWindow::keeping() const {
    return {MinLength->value(), MinWidth->value(), OffcutCost->value()};
}

QString StockWindow::note() const {
    return Note->text();
}

// Reads the table only and does not look at the stock file; followKeptFile has to run first if
// another program's change is to count.
std::variant<StockList, UserMessage> StockWindow::stockList() const {
    auto read = ReadStockRows(rows());
    if (const auto* problem = std::get_if<PartsListProblem>(&read)) {
        return UserMessage{"The stock list in the Stock sheets window cannot be used\r\n" +
                           RowProblem(*problem).toStdString() +
                           "\r\nCorrect the row, or remove it; the layout shown is unchanged."};
    }
    return std::get<StockList>(std::move(read));
}

void StockWindow::addRow_Click() {
    // Adds a row only when the last one is filled, so repeated clicks lead to the same blank row
    // rather than piling up new ones.
    keepBlankRowLast();
    Table->setCurrentCell(Table->rowCount() - 1, NameColumn);
    Table->setFocus();
}

void StockWindow::removeRow_Click() {
    // A set holds each row once however many of its cells are selected, and keeps the rows in
    // order for the removal below. With nothing selected, the row of the current cell is taken.
    std::set<int> chosen;
    for (const QModelIndex& index : Table->selectionModel()->selectedIndexes()) {
        chosen.insert(index.row());
    }
    if (chosen.empty() && Table->currentRow() >= 0) {
        chosen.insert(Table->currentRow());
    }
    if (chosen.empty()) {
        return;
    }
    {
        const QSignalBlocker quiet(Table);
        // From the bottom up, since removing a row moves those below it: with rows 1 and 3 chosen,
        // taking out 1 first would turn 3 into 2 and the wrong row would go.
        for (auto row = chosen.rbegin(); row != chosen.rend(); ++row) {
            Table->removeRow(*row);
        }
    }
    // Runs once for all removed rows, and puts a blank row back at the end if that was among them.
    edited();
}

// ---- Stock list files ------------------------------------------------------------

void StockWindow::loadList_Click() {
    const QString path = askPath(this, {PathQuestion::ReadFile, QStringLiteral("Load a stock list"),
                                        QDir::currentPath(), QString::fromLatin1(StockListFilter)});
    if (!path.isEmpty()) {
        loadList(path);
    }
}

// The whole list or nothing: a refused list leaves the table as it was.
void StockWindow::loadList(const QString& path) {
    const fs::path file = ToFilesystemPath(path);
    auto read = LoadStockListFile(
        file, "Correct the stock list and try again; the list in the window was left as it was.");
    if (const auto* refusal = std::get_if<UserMessage>(&read)) {
        MessageBox::critical(this, *refusal);
        return;
    }
    // The stock file itself, loaded as it is now, is kept again.
    if (!kept_.empty() && SameFile(file, kept_.path())) {
        // Must precede edited() below, whose keep would otherwise still leave the file alone, or
        // ask about the very change that was just loaded.
        keeping_ = true;
        kept_.remember();
    }
    setRows(StockRowsOf(std::get<StockList>(read)));
    edited();
}

void StockWindow::saveList_Click() {
    const QString path =
        askPath(this, {PathQuestion::WriteFile, QStringLiteral("Save the stock list"),
                       QDir::current().filePath(QStringLiteral("Stock.csv")),
                       QStringLiteral("CSV files (*.csv)")});
    if (!path.isEmpty()) {
        saveList(path);
    }
}

void StockWindow::saveList(const QString& path) {
    // The rows go out as they stand in the table. keptRows_ is not touched, because this is a
    // separate copy and not the list kept between runs.
    if (const auto failure = SaveStockListFile(ToFilesystemPath(path), rows())) {
        MessageBox::critical(this, *failure);
    }
}

} // namespace korvan::ui
