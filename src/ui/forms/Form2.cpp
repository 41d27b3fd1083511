/*
 * Takes the file chosen in the open dialog to the code that handles its kind. A double-click joins
 * the folder list's path with the file name and passes it to openFile. That tries the job callback
 * first, then the parts list import, and last reads the file as a layout into the host's
 * workspace. Once a file is taken or its load has failed, the dialog hides and gives back the
 * focus.
 */
#include "ui/forms/Form2.h"

#include "files/JobFile.h"
#include "files/LayoutFile.h"
#include "files/PartsListFile.h"
#include "files/WorkspaceLayout.h"
#include "ui/forms/DriveList.h"
#include "ui/forms/FileList.h"
#include "ui/forms/FolderList.h"
#include "ui/forms/FrameSnap.h"
#include "ui/forms/PathJoin.h"
#include "ui/forms/Twips.h"
#include "ui/widgets/MessageBox.h"

namespace korvan::ui {

// lists_ is built from the three dereferenced pointers, so it must stay declared after them:
// members are initialised in declaration order.
Form2::Form2(DialogHost host)
    : FileDialog(std::move(host)), Drive2(new DriveList(this)), Dir2(new FolderList(this)),
      File2(new FileList(this)), lists_(*Drive2, *Dir2, *File2) {
    setWindowTitle(QStringLiteral("Openen"));
    placeInTwips(2955, 2385, 6720, 4590);
    Drive2->setGeometry(TwipsRect(240, 360, 3015, 315, *this));
    Dir2->setGeometry(TwipsRect(240, 840, 3015, 3465, *this));
    File2->setGeometry(TwipsRect(3360, 360, 3135, 3990, *this));
    // Their frames stay whole at a fractional scale.
    for (QFrame* list : {static_cast<QFrame*>(Dir2), static_cast<QFrame*>(File2)}) {
        KeepFrameWhole(*list);
    }
    connect(File2, &FileList::fileChosen, this, &Form2::File2_DblClick);
}

void Form2::showDialog() {
    showWithLists(lists_);
}

void Form2::File2_DblClick(const QString& name) {
    openFile(JoinPath(Dir2->path(), name));
}

void Form2::openFile(const QString& path) {
    const auto handOver = [this, &path](const std::function<void(const QString&)>& open) {
        hide();
        handBackFocus();
        open(path);
    };
    if (openJob && IsJobFileName(PathBytes(path))) {
        handOver(openJob);
        return;
    }
    if (importPartsList && IsPartsListFile(ToFilesystemPath(path))) {
        handOver(importPartsList);
        return;
    }
    // Reached only by files that went to neither callback. A refusal returns before hide(), so
    // another file can be chosen.
    if (mayReplaceJob && !mayReplaceJob()) {
        return;
    }
    // Read into a local first: the workspace is written only after OpenFile reports no failure.
    LayoutData loaded;
    const auto failure = OpenFile(ToFilesystemPath(path), loaded);
    if (failure) {
        MessageBox::critical(this, *failure);
    } else {
        TakeLayout(loaded, host_.workspace);
        host_.workspace.settings.DataFilePath = PathBytes(path);
    }
    hide();
    handBackFocus();
    // After a failed load the main window keeps showing the previous file.
    if (!failure) {
        if (host_.setStatusPath) {
            host_.setStatusPath(ReadablePath(path));
        }
        if (host_.showWorkspace) {
            host_.showWorkspace();
        }
    }
}

} // namespace korvan::ui
