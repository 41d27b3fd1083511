#pragma once

#include "ui/widgets/DialogHost.h"

#include <QDialog>

namespace korvan::ui {

class DialogLists;

// What the open and save dialogs share: the program they work for, lists that
// keep their place from one showing to the next, a close box that makes the
// next showing start afresh, and the focus handed back to the main window.
class FileDialog : public QDialog {
    Q_OBJECT

public slots:
    // The close box and Escape: nothing is loaded or saved, the next showing
    // starts afresh.
    void reject() override;

protected:
    explicit FileDialog(DialogHost host);

    // Shows the dialog, modal. On the first showing, and after the close box,
    // the lists start at the process's current folder (and true is returned);
    // otherwise they are read again where they were.
    bool showWithLists(DialogLists& lists);

    // A fixed size and a place on the screen, in twips.
    void placeInTwips(int left, int top, int width, int height);

    void handBackFocus();

    DialogHost host_;

private:
    bool placeKept_ = false;
};

} // namespace korvan::ui
