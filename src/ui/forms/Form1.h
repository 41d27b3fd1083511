#pragma once

#include "engine/ProgressSink.h"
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

    // Label7: the current layout file's path, whole or with its middle left
    // out when it is too long, and whole as the label's tooltip.
    void setStatusPath(const QString& path);
    QString statusPath() const;

    // OPEN, SAVE and PRINT are carried out elsewhere; the buttons and F2, F3
    // and F5 call these when they are set.
    std::function<void()> onOpen, onSave, onPrint;
    // How the program ends (EXIT and the close box). Quits the event loop by
    // default; tests replace it.
    std::function<void()> endProgram;
    // Asked before EXIT and the close box end the program, and before PROCESS
    // places the plate list: false stops them. Unset: they go ahead.
    std::function<bool()> mayEnd, mayProcess;
    // Told after the user changed a settings field or the rotation switch.
    std::function<void()> onSettingsEdited;
    // Told when PROCESS has placed the plates, before the layout is drawn.
    std::function<void()> onProcessed;

    // The commands, as the buttons and function keys run them.
    void Help1_Click();
    void Open1_Click();
    void Save1_Click();
    void process1_Click();
    void Print1_Click();
    void Exit1_Click();

    Form7* helpWindow() const { return Form7_; }
    PreviewBox* preview() const { return Picture1; }
    PlateGrid* plateGrid() const { return MSFlexGrid1; }
    QProgressBar* progressBar() const { return ProgressBar1; }

    // Before placing: when filled rows follow the empty row that ends the
    // plate list, says which rows will not be placed; true to place anyway.
    bool confirmListEnd();
    // Draws the workspace's layout in the preview as PROCESS does: master
    // plate after master plate, with the pause before each further one.
    void showLayout(ProgressSink* progress);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void placeControls();
    void fitCaptions();
    void setColours();
    void setTabStops();
    void connectControls();

    bool Form_KeyDown(int key);
    void MSFlexGrid1_KeyPress(QChar character);
    void Text1_Change();
    void Text1_Keypress();
    bool storeEdit();
    void rejectEdit();
    void showCell(int row, int column);
    void settingsFieldEnter(QLineEdit* field);
    void settingsEdited();
    void sortOn(int column);

    korvan::Workspace& workspace_;
    QString EditPrefix;
    const QEvent* lastKeyPress_ = nullptr;
    QPointer<QWidget> lastKeyReceiver_;

    QPushButton* Open1 = nullptr;         // OPEN button (F2): the open dialog
    QPushButton* Save1 = nullptr;         // SAVE button (F3): the save dialog
    QPushButton* process1 = nullptr;      // PROCESS button (F4): places the plates
    QPushButton* Print1 = nullptr;        // PRINT button (F5): prints the layout
    QPushButton* Help1 = nullptr;         // HELP button (F1): the help window
    QPushButton* Exit1 = nullptr;         // EXIT button (F10): saves the settings and ends
    QGroupBox* Frame1 = nullptr;          // "Settings" frame around the captions below
    QLabel* Label1 = nullptr;             // master plate height caption
    QLabel* Label2 = nullptr;             // master plate width caption
    QLabel* Label3 = nullptr;             // cutting thickness caption
    QLabel* Label8 = nullptr;             // rotatable plates caption
    QCheckBox* Check1 = nullptr;          // rotatable plates switch
    QLineEdit* Text2 = nullptr;           // master plate height field
    QLineEdit* Text3 = nullptr;           // master plate width field
    QLineEdit* Text4 = nullptr;           // cutting thickness field
    HeadingLabel* Label4 = nullptr;       // quantity column heading; a click sorts on it
    HeadingLabel* Label5 = nullptr;       // Y size column heading; a click sorts on it
    HeadingLabel* Label6 = nullptr;       // X size column heading; a click sorts on it
    QLineEdit* Text1 = nullptr;           // cell editor, hidden behind the grid
    PlateGrid* MSFlexGrid1 = nullptr;     // plate grid: quantity, Y size, X size per row
    QLabel* Label7 = nullptr;             // path of the current layout file
    PreviewBox* Picture1 = nullptr;       // layout preview, one master plate at a time
    QProgressBar* ProgressBar1 = nullptr; // progress of PROCESS
    QLabel* Image1 = nullptr;             // program icon
    Form7* Form7_ = nullptr;              // help window, made when first asked for
};

} // namespace korvan::ui
