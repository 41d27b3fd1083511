#pragma once

#include "engine/Workspace.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace korvan::ui {

class Form7;
class HeadingLabel;
class PlateGrid;
class PreviewBox;

// The main window: the plate grid with its cell editor, the settings fields,
// the six commands with their function keys and the layout preview. It shows
// and edits the workspace it is given; it owns no data of its own.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(korvan::Workspace& workspace, QWidget* parent = nullptr);
    ~Form1() override;

    korvan::Workspace& workspace();

    // Start-up: function keys on, the settings read from startDir, the fields
    // filled, the path label empty, the grid drawn, the focus in Text2.
    void Form_Load(const std::filesystem::path& startDir);

    // Shows the workspace again: Text2-Text4, Check1 and every cell of the grid
    // (after a layout file was loaded, for instance).
    void showWorkspace();
    void FillGrid();

    void setStatusPath(const QString& path); // Label7
    QString statusPath() const;

    // OPEN, SAVE and PRINT are carried out elsewhere; the buttons and F2, F3
    // and F5 call these when they are set.
    std::function<void()> onOpen, onSave, onPrint;
    // How the program ends (EXIT and the close box). Quits the event loop by
    // default; tests replace it.
    std::function<void()> endProgram;

    // The commands, as the buttons and function keys run them.
    void Help1_Click();
    void Open1_Click();
    void Save1_Click();
    void process1_Click();
    void Print1_Click();
    void Exit1_Click();

    Form7* helpWindow() const { return Form7_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void placeControls();
    void setColours();
    void setTabStops();
    void connectControls();

    bool Form_KeyDown(int key);
    void MSFlexGrid1_KeyPress(QChar character);
    void Text1_Change();
    void Text1_Keypress();
    void rejectEdit();
    void showCell(int row, int column);
    void settingsFieldEnter(QLineEdit* field);
    void sortOn(int column);

    korvan::Workspace& workspace_;
    QString EditPrefix;
    const QEvent* lastKeyPress_ = nullptr;
    QPointer<QWidget> lastKeyReceiver_;

    QPushButton* Open1 = nullptr;
    QPushButton* Save1 = nullptr;
    QPushButton* process1 = nullptr;
    QPushButton* Print1 = nullptr;
    QPushButton* Help1 = nullptr;
    QPushButton* Exit1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label8 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    HeadingLabel* Label4 = nullptr;
    HeadingLabel* Label5 = nullptr;
    HeadingLabel* Label6 = nullptr;
    QLineEdit* Text1 = nullptr;
    PlateGrid* MSFlexGrid1 = nullptr;
    QLabel* Label7 = nullptr;
    PreviewBox* Picture1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Image1 = nullptr;
    Form7* Form7_ = nullptr;
};

} // namespace korvan::ui
