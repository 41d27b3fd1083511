#include "ui/forms/Form3.h"

#include "files/LayoutFile.h"
#include "files/WorkspaceLayout.h"
#include "shared/FileAccess.h"
#include "shared/FileIdentity.h"
#include "ui/forms/DriveList.h"
#include "ui/forms/FileList.h"
#include "ui/forms/FolderList.h"
#include "ui/forms/FrameSnap.h"
#include "ui/forms/PathJoin.h"
#include "ui/forms/Twips.h"
#include "ui/widgets/MessageBox.h"

#include <QLineEdit>

namespace korvan::ui {

Form3::Form3(DialogHost host)
    : FileDialog(std::move(host)), Drive3(new DriveList(this)), Dir3(new FolderList(this)),
      File3(new FileList(this)), Text3(new QLineEdit(this)), lists_(*Drive3, *Dir3, *File3) {
    setWindowTitle(QStringLiteral("Opslaan"));
    placeInTwips(3180, 2835, 6465, 4545);
    Drive3->setGeometry(TwipsRect(120, 480, 3015, 315, *this));
    Dir3->setGeometry(TwipsRect(120, 960, 3015, 3465, *this));
    File3->setGeometry(TwipsRect(3240, 480, 3135, 3405, *this));
    Text3->setGeometry(TwipsRect(3240, 4080, 3135, 285, *this));
    // Their frames stay whole at a fractional scale.
    for (QFrame* list : {static_cast<QFrame*>(Dir3), static_cast<QFrame*>(File3)}) {
        KeepFrameWhole(*list);
    }
    Text3->setText(QString::fromLatin1(DefaultName));
    connect(File3, &FileList::fileChosen, this, &Form3::File3_DblClick);
    connect(Text3, &QLineEdit::returnPressed, this, &Form3::Text3_Enter);
}

void Form3::showDialog() {
    if (showWithLists(lists_)) {
        Text3->setText(QString::fromLatin1(DefaultName));
    }
}

void Form3::File3_DblClick(const QString& name) {
    save(JoinPath(Dir3->path(), name));
}

void Form3::Text3_Enter() {
    save(JoinPath(Dir3->path(), Text3->text()));
}

// Saved either way, the file becomes the current layout file: the printout's
// header and the settings file name it. A failed save changes neither.
void Form3::save(const QString& path) {
    const std::filesystem::path file = ToFilesystemPath(path);
    auto failure = refusal(file);
    if (!failure) {
        failure = SaveFile(file, LayoutOf(host_.workspace));
    }
    if (failure) {
        MessageBox::critical(this, *failure);
    } else {
        host_.workspace.settings.DataFilePath = PathBytes(path);
    }
    hide();
    handBackFocus();
    if (!failure && host_.setStatusPath) {
        host_.setStatusPath(ReadablePath(path));
    }
}

// What is lost when a layout file replaces a file of another kind is the
// user's own work: the spreadsheet, a list, a note. Said so, and nothing is
// written.
std::optional<UserMessage> Form3::refusal(const std::filesystem::path& file) const {
    const std::filesystem::path imported = importedList ? importedList() : std::filesystem::path();
    std::error_code error;
    std::optional<std::string> reason;
    if (!imported.empty() && std::filesystem::exists(imported, error) && SameFile(file, imported)) {
        reason = "it is the parts list the plate list was imported from";
    } else {
        reason = NotALayoutFile(file);
    }
    if (!reason) {
        return std::nullopt;
    }
    return UserMessage{"Error Saving File\r\nFile " + PathText(file) +
                           "\r\nIt is not a layout file: " + *reason +
                           ".\r\nSAVE replaces layout files only, so the file was left as it "
                           "is; choose another name.",
                       "Korvan File Saving"};
}

} // namespace korvan::ui
