#pragma once

#include "engine/Stock.h"
#include "files/StockListFile.h"
#include "report/OffcutList.h"
#include "shared/KeptFile.h"
#include "shared/UserMessage.h"
#include "ui/widgets/PathQuestion.h"

#include <QDialog>
#include <filesystem>
#include <functional>
#include <variant>
#include <vector>

class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QPushButton;
class QTableWidget;

namespace korvan::ui {

// The "Stock sheets" window: the rack, the boards a workshop has, typed into
// a small table (name, quantity, length, width, cost, material, and the kind:
// bought board or offcut) or loaded from a stock list, for fewest sheets to
// plan on, each material on its own boards; below it, which offcuts of a job
// are put on the rack. The table always ends in a blank row to type the next
// kind into; blank rows are no stock. Every change that reads as a stock list
// is kept at once in the stock file beside the settings file, so the list is
// there again at the next start. Another program may change that file
// meanwhile: the window takes the change when it has nothing of its own to
// keep, and asks before it would write over it.
class StockWindow : public QDialog {
    Q_OBJECT

public:
    explicit StockWindow(QWidget* parent);
    ~StockWindow() override;

    // Asks for a path to load from or save to; the desktop's dialog unless set.
    std::function<QString(QWidget* parent, const PathQuestion& question)> askPath = AskPath;
    // The window's "Fewest sheets" button: the main window's command.
    std::function<void()> onFewestSheets;
    // Told after every change of the table.
    std::function<void()> onChanged;

    // Start-up: the list kept in the stock file in startDir. A file that
    // cannot be used is reported and left as it is, and nothing this run
    // replaces it.
    void loadKept(const std::filesystem::path& startDir);
    // The stock fewest sheets plans on: empty for none (the master plate size
    // is used then), or why the table cannot be used.
    std::variant<StockList, UserMessage> stockList() const;
    // The stock file as another program left it, when it changed and the
    // table holds nothing more than what was kept: fewest sheets and the
    // window show that list.
    void followKeptFile();
    // The stock of an opened job replaces the table, and is kept as a change
    // typed in would be.
    void setStockList(const StockList& list);

    void showWindow();
    void loadList_Click();
    void loadList(const QString& path);
    void saveList_Click();
    void saveList(const QString& path);
    void addRow_Click();
    void removeRow_Click();

    // The rows as typed, the trailing blank one included.
    std::vector<StockRowTexts> rows() const;
    // The rows replaced as an edit of the user's would: kept in the stock file.
    void replaceRows(const std::vector<StockRowTexts>& rows);
    // The offcuts worth putting on the rack, as the window's boxes say.
    OffcutKeeping keeping() const;
    QTableWidget* table() const { return Table; }
    QString note() const;

private:
    void setRows(const std::vector<StockRowTexts>& rows);
    void edited();
    void showNote();
    void keepBlankRowLast();
    void keep(const std::vector<StockRowTexts>& rows);
    bool mayReplaceKept();
    bool takeKept(const std::string& refusedNote);
    void takeChange();
    QString keptName() const;

    QTableWidget* Table = nullptr;        // the kinds of stock, one row each
    QPushButton* AddRow = nullptr;        // goes to the blank row at the end
    QPushButton* RemoveRow = nullptr;     // removes the rows of the selected cells
    QPushButton* LoadList = nullptr;      // replaces the list with a stock list file
    QPushButton* SaveList = nullptr;      // saves the list as a stock list file
    QPushButton* PlanOnStock = nullptr;   // plans the plate list on this stock
    QPushButton* Close = nullptr;         // hides the window; the list stays
    QLabel* Note = nullptr;               // whether the list reads and is kept
    QSpinBox* MinLength = nullptr;        // the shortest offcut put on the rack, mm
    QSpinBox* MinWidth = nullptr;         // the narrowest offcut put on the rack, mm
    QDoubleSpinBox* OffcutCost = nullptr; // the cost each offcut put on the rack gets
    KeptFile kept_;                       // the stock file beside the settings file
    std::vector<StockRowTexts> keptRows_; // the rows as the stock file last held them
    bool keeping_ = false;                // false while a stock file is left alone
    QString keptProblem_;                 // why the list could not be kept, if so
    QString keptChange_;                  // that another program's change was taken
    bool takingChange_ = false;           // the table is about to show that change
};

} // namespace korvan::ui
