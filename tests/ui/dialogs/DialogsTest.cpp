// The open and save dialogs, driven through their lists and name box.
#include "DialogFixture.h"
#include "files/LayoutFile.h"
#include "ui/forms/DriveList.h"
#include "ui/forms/FileList.h"
#include "ui/forms/FolderList.h"
#include "ui/forms/Form2.h"
#include "ui/forms/Form3.h"
#include "ui/forms/PathJoin.h"
#include "ui/widgets/MessageBox.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

using namespace korvan;
using namespace korvan::ui;
using namespace korvan::ui::test;

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void joinsFolderAndName_data();
    void joinsFolderAndName();

    void savesByEnterAndOpensByDoubleClick();
    void savesOverAChosenFile_data();
    void savesOverAChosenFile();
    void neverSavesOverAnotherKindOfFile_data();
    void neverSavesOverAnotherKindOfFile();
    void failedSaveKeepsThePreviousPath_data();
    void failedSaveKeepsThePreviousPath();
    void failedLoadChangesNothing_data();
    void failedLoadChangesNothing();

    void listsFollowOneAnother();
    void unreadableFolderKeepsTheLists_data();
    void unreadableFolderKeepsTheLists();
    void driveListStartsWithHomeThenTheRoot();
    void driveListLeavesOutSystemMounts();
    void typingFindsAFolder();
    void dialogsKeepTheirPlaceBetweenShowings();
    void closeBoxStartsAfresh_data();
    void closeBoxStartsAfresh();
    void keysOtherThanEnterOnlyEditTheName_data();
    void keysOtherThanEnterOnlyEditTheName();
    void namesThatAreNotUtf8();

private:
    QString inFolder(const QString& name) const { return QDir(top_).filePath(name); }
    static QString native(const QString& path) { return QDir::toNativeSeparators(path); }

    std::unique_ptr<QTemporaryDir> folder_;
    QString top_; // the temporary folder, as the process's current folder names it
    std::unique_ptr<MainWindowStandIn> main_;
    QString startDir_;
};

void DialogsTest::init() {
    startDir_ = QDir::currentPath();
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // The lists start at the process's current folder.
    QVERIFY(QDir::setCurrent(folder_->path()));
    top_ = QDir::currentPath();
    main_ = std::make_unique<MainWindowStandIn>();
    MessageBox::resetRecord();
    MessageBox::setAutoAnswer(MessageBox::Ok);
}

void DialogsTest::cleanup() {
    MessageBox::setAutoAnswer(std::nullopt);
    QDir::setCurrent(startDir_);
    main_.reset();
    folder_.reset();
}

void DialogsTest::joinsFolderAndName_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("path");
    const QChar slash('/');
    const QChar backslash('\\');
    QTest::newRow("root") << "/"
                          << "Data.kvn" << slash << "/Data.kvn";
    QTest::newRow("folder") << "/home/work"
                            << "Data.kvn" << slash << "/home/work/Data.kvn";
    QTest::newRow("drive root") << "C:\\"
                                << "Data.kvn" << backslash << "C:\\Data.kvn";
    QTest::newRow("drive folder") << "C:\\Work"
                                  << "Data.kvn" << backslash << "C:\\Work\\Data.kvn";
    QTest::newRow("sub-folder in name") << "/home/work"
                                        << "old/Data.kvn" << slash << "/home/work/old/Data.kvn";
    QTest::newRow("sub-folder in name, drive")
        << "C:\\Work"
        << "old\\Data.kvn" << backslash << "C:\\Work\\old\\Data.kvn";
    QTest::newRow("name as typed") << "/w"
                                   << " data " << slash << "/w/ data ";
    QTest::newRow("empty name") << "/w"
                                << "" << slash << "/w/";
}

void DialogsTest::joinsFolderAndName() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QChar, separator);
    QFETCH(QString, path);
    QCOMPARE(JoinPath(folder, name, separator), path);
}

void DialogsTest::savesByEnterAndOpensByDoubleClick() {
    Workspace& workspace = *main_->workspace;
    FillSample(workspace);
    const PlateTable saved = workspace.plates;
    const QString path = native(inFolder("Plan.kvn"));

    Form3 save(main_->host());
    save.showDialog();
    QVERIFY(save.isVisible());
    QVERIFY(save.isModal());
    save.text3()->selectAll();
    QTest::keyClicks(save.text3(), "Plan.kvn");
    QTest::keyClick(save.text3(), Qt::Key_Return);
    QVERIFY(!save.isVisible());
    QVERIFY(QFile::exists(path));
    // A save under a typed name makes it the current layout file.
    QCOMPARE(QString::fromStdString(workspace.settings.DataFilePath), path);
    QCOMPARE(main_->statusPath, path);

    workspace.plates.clear();
    workspace.settings.MasterHeight = "2440";
    workspace.settings.CutThickness = "";
    workspace.rotatable = false;
    workspace.settings.DataFilePath.clear();
    main_->statusPath.clear();

    Form2 open(main_->host());
    open.showDialog();
    DoubleClick(open.file2(), FileItem(open.file2(), "Plan.kvn"));
    QVERIFY(!open.isVisible());
    QCOMPARE(workspace.plates, saved);
    QCOMPARE(workspace.settings.MasterHeight, "1500");
    QCOMPARE(workspace.settings.MasterWidth, "1000");
    QCOMPARE(workspace.settings.CutThickness, "5");
    QVERIFY(workspace.rotatable);
    QCOMPARE(QString::fromStdString(workspace.settings.DataFilePath), path);
    QCOMPARE(main_->statusPath, path);
    QCOMPARE(main_->workspaceShown, 1);
    QCOMPARE(MessageBox::lastShown().count, 0);
}

void DialogsTest::savesOverAChosenFile_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("double-click") << false;
    QTest::newRow("Enter") << true;
}

void DialogsTest::savesOverAChosenFile() {
    QFETCH(bool, byEnter);
    WriteFile(inFolder("Old.kvn"),
              QByteArray::fromStdString(WriteLayout({false, "5", "1500", "1000", {}}).bytes));
    FillSample(*main_->workspace);
    Form3 save(main_->host());
    save.showDialog();
    QListWidgetItem* chosen = FileItem(save.file3(), "Old.kvn");
    if (byEnter) {
        save.file3()->setCurrentItem(chosen);
        QTest::keyClick(save.file3(), Qt::Key_Return);
    } else {
        DoubleClick(save.file3(), chosen);
    }
    QVERIFY(!save.isVisible());

    LayoutData read;
    QVERIFY(!OpenFile(ToFilesystemPath(inFolder("Old.kvn")), read));
    QCOMPARE(read.plates, main_->workspace->plates);
    QCOMPARE(QString::fromStdString(main_->workspace->settings.DataFilePath),
             native(inFolder("Old.kvn")));
    QCOMPARE(main_->statusPath, native(inFolder("Old.kvn")));
}

// The file list shows every file, but a layout file replaces only a layout
// file (or an empty file): the spreadsheet imported, a parts list, a file
// that does not read as a layout file stay as they were, whether chosen by a
// double-click or typed, and the dialog says why.
void DialogsTest::neverSavesOverAnotherKindOfFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("imported"); // the plate list was imported from it
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("reason"); // empty: saved over
    const QByteArray list = "Aantal;Lengte;Breedte;Materiaal\r\n2;600;400;eik\r\n";
    QTest::newRow("imported list, double-click") << "keuken.csv" << list << true << false
                                                 << "it is the parts list the plate list was "
                                                    "imported from";
    QTest::newRow("imported list, typed") << "keuken.csv" << list << true << true
                                          << "it is the parts list the plate list was imported "
                                             "from";
    // Three numbers a line read as a layout file's values: only the import
    // tells this list apart.
    QTest::newRow("imported list without header or extension")
        << "keuken" << QByteArray("1,5,1500\n1000,2,600\n0,300,200\n") << true << false
        << "it is the parts list the plate list was imported from";
    QTest::newRow("parts list by its name")
        << "other.csv" << QByteArray("2,600,400\n") << false << false << "it is a parts list";
    QTest::newRow("parts list by its header")
        << "list" << list << false << true << "it is a parts list";
    QTest::newRow("notes") << "notes.kvn" << QByteArray("Buy glue.\r\n") << false << false
                           << "it does not read as a layout file";
    QTest::newRow("empty file") << "empty.kvn" << QByteArray() << false << true << "";
}

void DialogsTest::neverSavesOverAnotherKindOfFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(bool, imported);
    QFETCH(bool, byEnter);
    QFETCH(QString, reason);
    WriteFile(inFolder(name), contents);
    Workspace& workspace = *main_->workspace;
    FillSample(workspace);
    workspace.settings.DataFilePath = "/previous/Data.kvn";
    Form3 save(main_->host());
    if (imported) {
        const std::filesystem::path list = ToFilesystemPath(inFolder(name));
        save.importedList = [list] { return list; };
    }
    save.showDialog();
    if (byEnter) {
        save.text3()->setText(name);
        QTest::keyClick(save.text3(), Qt::Key_Return);
    } else {
        DoubleClick(save.file3(), FileItem(save.file3(), name));
    }
    QVERIFY(!save.isVisible());
    LayoutData read;
    if (reason.isEmpty()) {
        QCOMPARE(MessageBox::lastShown().count, 0);
        QVERIFY(!OpenFile(ToFilesystemPath(inFolder(name)), read));
        return;
    }
    QCOMPARE(MessageBox::lastShown().count, 1);
    QCOMPARE(MessageBox::lastShown().title, "Korvan File Saving");
    QCOMPARE(MessageBox::lastShown().text,
             QStringLiteral("Error Saving File\r\nFile %1\r\nIt is not a layout file: %2.\r\n"
                            "SAVE replaces layout files only, so the file was left as it is; "
                            "choose another name.")
                 .arg(native(inFolder(name)), reason));
    QCOMPARE(ReadFile(inFolder(name)), contents);
    QCOMPARE(workspace.settings.DataFilePath, "/previous/Data.kvn");
}

void DialogsTest::failedSaveKeepsThePreviousPath_data() {
    QTest::addColumn<QString>("folder"); // empty: the dialog's own folder
    QTest::addColumn<QString>("name");
    QTest::newRow("missing folder") << ""
                                    << "no-such-folder/Data.kvn";
    QTest::newRow("empty name") << ""
                                << "";
    // Permissions do not hold back root; /proc takes no new files from anyone.
    QTest::newRow("read-only folder") << (RunningAsRoot() ? "/proc" : "read-only") << "Data.kvn";
}

void DialogsTest::failedSaveKeepsThePreviousPath() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    if (folder == "read-only") {
        QVERIFY(QDir(top_).mkdir(folder));
        folder = inFolder(folder);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    Workspace& workspace = *main_->workspace;
    FillSample(workspace);
    workspace.settings.DataFilePath = "/previous/Data.kvn";
    main_->statusPath = "/previous/Data.kvn";

    Form3 save(main_->host());
    save.showDialog();
    if (!folder.isEmpty()) {
        QVERIFY(save.dir3()->setPath(folder));
    }
    const QString tried = JoinPath(save.dir3()->path(), name);
    save.text3()->setText(name);
    QTest::keyClick(save.text3(), Qt::Key_Return);

    QCOMPARE(MessageBox::lastShown().count, 1);
    QCOMPARE(MessageBox::lastShown().title, "Korvan File Saving");
    QVERIFY(!save.isVisible());
    QVERIFY(!QFileInfo(tried).isFile());
    QCOMPARE(workspace.settings.DataFilePath, "/previous/Data.kvn");
    QCOMPARE(main_->statusPath, "/previous/Data.kvn");
}

void DialogsTest::failedLoadChangesNothing_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("removedAfterListing");
    QTest::newRow("not a layout file") << QByteArray("\"x\"\r\n") << false;
    QTest::newRow("ends after the settings")
        << QByteArray("\"1\"\r\n\"7\"\r\n\"2440\"\r\n\"1220\"\r\n") << false;
    QTest::newRow("removed after listing") << QByteArray() << true;
}

void DialogsTest::failedLoadChangesNothing() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, removedAfterListing);
    WriteFile(inFolder("Bad.kvn"), contents);
    Workspace& workspace = *main_->workspace;
    FillSample(workspace);
    workspace.settings.DataFilePath = "/previous/Data.kvn";
    main_->statusPath = "/previous/Data.kvn";
    const PlateTable plates = workspace.plates;
    const Settings settings = workspace.settings;

    Form2 open(main_->host());
    open.showDialog();
    QListWidgetItem* item = FileItem(open.file2(), "Bad.kvn");
    if (removedAfterListing) {
        QVERIFY(QFile::remove(inFolder("Bad.kvn")));
    }
    DoubleClick(open.file2(), item);

    QCOMPARE(MessageBox::lastShown().count, 1);
    QCOMPARE(MessageBox::lastShown().title, "Korvan File Loading");
    QVERIFY(!open.isVisible());
    QCOMPARE(workspace.plates, plates);
    QCOMPARE(workspace.settings, settings);
    QVERIFY(workspace.rotatable);
    QCOMPARE(main_->statusPath, "/previous/Data.kvn");
    QCOMPARE(main_->workspaceShown, 0);
}

void DialogsTest::listsFollowOneAnother() {
    QDir dir(top_);
    QVERIFY(dir.mkpath("sub/inner"));
    QVERIFY(dir.mkdir("Another"));
    WriteFile(inFolder("a.kvn"), "");
    WriteFile(inFolder("no extension"), "");
    WriteFile(inFolder("notes.txt"), "");
    WriteFile(inFolder("sub/file.txt"), "");

    Form2 open(main_->host());
    open.showDialog();
    FolderList* folders = open.dir2();
    FileList* files = open.file2();
    const QString top = top_;
    QCOMPARE(folders->path(), native(top));
    // From the root down to the current folder, then its sub-folders.
    const QStringList entries = Texts(folders);
    QCOMPARE(entries.first(), native(QDir::rootPath()));
    QCOMPARE(entries.mid(entries.size() - 3).replaceInStrings(QRegularExpression("^ +"), ""),
             (QStringList{QFileInfo(top).fileName(), "Another", "sub"}));
    QCOMPARE(FolderList::folderOf(folders->currentItem()), top);
    // Every file, whatever its extension; no folders.
    QCOMPARE(Texts(files), (QStringList{"a.kvn", "no extension", "notes.txt"}));

    DoubleClick(folders, FolderItem(folders, top + "/sub"));
    QCOMPARE(folders->path(), native(top + "/sub"));
    QCOMPARE(Texts(files), QStringList{"file.txt"});

    // Enter opens a folder too, here the one above.
    folders->setCurrentItem(FolderItem(folders, top));
    QTest::keyClick(folders, Qt::Key_Return);
    QCOMPARE(folders->path(), native(top));
    QCOMPARE(files->path(), top);
    QVERIFY(open.isVisible());
    QCOMPARE(MessageBox::lastShown().count, 0);
}

void DialogsTest::unreadableFolderKeepsTheLists_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("removed after listing") << "removed";
    QTest::newRow("no access") << "locked";
    QTest::newRow("drive without medium") << "drive";
}

void DialogsTest::unreadableFolderKeepsTheLists() {
    QFETCH(QString, how);
    if (how == "locked" && RunningAsRoot()) {
        QSKIP("permissions do not keep root out of a folder");
    }
    QVERIFY(QDir(top_).mkdir("locked"));
    WriteFile(inFolder("keep.kvn"), "");
    const QString top = top_;
    const QString locked = top + "/locked";

    Form3 save(main_->host());
    save.showDialog();
    const int drive = save.drive3()->currentIndex();
    QListWidgetItem* item = FolderItem(save.dir3(), locked);
    if (how == "drive") {
        // A drive whose root cannot be read, as a drive without its medium.
        QVERIFY(QDir(locked).removeRecursively());
        emit save.drive3()->driveChanged(native(locked));
    } else if (how == "removed") {
        QVERIFY(QDir(locked).removeRecursively());
        DoubleClick(save.dir3(), item);
    } else {
        QVERIFY(QFile::setPermissions(locked, QFile::Permissions()));
        DoubleClick(save.dir3(), item);
    }

    QCOMPARE(MessageBox::lastShown().count, 1);
    QVERIFY(MessageBox::lastShown().text.contains(native(locked)));
    QCOMPARE(save.dir3()->path(), native(top));
    QCOMPARE(save.file3()->path(), top);
    QCOMPARE(Texts(save.file3()), QStringList{"keep.kvn"});
    QCOMPARE(save.drive3()->currentIndex(), drive);
    QVERIFY(save.isVisible());
    if (how == "locked") {
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

void DialogsTest::driveListStartsWithHomeThenTheRoot() {
    Form2 open(main_->host());
    open.showDialog();
    DriveList* drives = open.drive2();
    const QString home = QDir::homePath();
    const QString root = QDir::rootPath();
    QVERIFY(drives->count() >= 2);
    QCOMPARE(drives->itemText(0), native(home));
    QCOMPARE(drives->itemText(1), native(root));
    QCOMPARE(MountedDrives().mid(0, 2), (QStringList{home, root}));

    // Choosing a drive opens its root folder in the folder and file lists; a
    // folder in the home folder shows the home folder as its drive.
    drives->setCurrentIndex(0);
    QCOMPARE(open.dir2()->path(), native(home));
    QCOMPARE(open.file2()->path(), home);
    drives->setCurrentIndex(1);
    QCOMPARE(open.dir2()->path(), native(root));
    QCOMPARE(open.file2()->path(), root);
    drives->showDriveOf(QDir(home).absoluteFilePath("Plans"));
    QCOMPARE(drives->currentIndex(), 0);
}

// Disks, removable media and network shares are listed; the system's own
// file systems and what a container mounts into the tree are not.
void DialogsTest::driveListLeavesOutSystemMounts() {
    const struct {
        MountEntry mount;
        bool listed;
    } cases[] = {
        {{"/", "ext4", "/dev/sda2"}, false}, // the root has its own entry
        {{"/home", "ext4", "/dev/sda3"}, true},
        {{"/data", "xfs", "/dev/nvme0n1p4"}, true},
        {{"/media/ann/USB STICK", "vfat", "/dev/sdb1"}, true},
        {{"/run/media/ann/Phone", "fuse.jmtpfs", "jmtpfs"}, true},
        {{"/mnt/photos", "cifs", "//nas/photos"}, true},
        {{"/srv/plans", "nfs4", "server:/plans"}, true},
        {{"/boot/efi", "vfat", "/dev/sda1"}, false},
        {{"/var", "ext4", "/dev/sda4"}, false},
        {{"/proc", "proc", "proc"}, false},
        {{"/sys/fs/cgroup", "cgroup2", "cgroup2"}, false},
        {{"/dev/shm", "tmpfs", "tmpfs"}, false},
        {{"/run/user/1000", "tmpfs", "tmpfs"}, false},
        {{"/tmp", "tmpfs", "tmpfs"}, false},
        {{"/snap/core22/864", "squashfs", "/dev/loop3"}, false},
        {{"/", "overlay", "overlay"}, false},
        {{"/work", "ext4", "/dev/vda", "/var/lib/volumes/work"}, false},
        {{"/etc/hosts", "ext4", "/dev/vda", "/var/lib/containers/hosts"}, false},
    };
    QList<MountEntry> mounts;
    for (const auto& entry : cases) {
        QVERIFY2(IsUserMount(entry.mount) == entry.listed, qPrintable(entry.mount.mountPoint));
        mounts.append(entry.mount);
    }
    // The kernel's table escapes blanks; optional fields stand before the dash.
    const QByteArray table =
        "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
        "40 22 8:17 / /media/ann/USB\\040STICK rw shared:5 master:2 - vfat /dev/sdb1 rw\n"
        "41 22 0:21 /volumes/work /work rw - ext4 /dev/vda rw\n";
    const QList<MountEntry> parsed = ParseMountTable(table);
    QCOMPARE(parsed.size(), 3);
    QCOMPARE(parsed[1].mountPoint, "/media/ann/USB STICK");
    QCOMPARE(parsed[1].fsType, "vfat");
    QCOMPARE(parsed[1].device, "/dev/sdb1");
    QCOMPARE(parsed[2].rootInFs, "/volumes/work");
    QCOMPARE(UserMountPoints(parsed), QStringList{"/media/ann/USB STICK"});

    // The home folder's own disk is reached through the home folder.
    QCOMPARE(DriveRoots(UserMountPoints(mounts), "/home/ann", "/"),
             (QStringList{"/home/ann", "/", "/data", "/media/ann/USB STICK", "/mnt/photos",
                          "/run/media/ann/Phone", "/srv/plans"}));
}

// Typing a name's first letters moves to it in the folder list, as in the
// file list, whatever the entry's depth.
void DialogsTest::typingFindsAFolder() {
    QDir dir(top_);
    for (const char* name : {"Alpha", "beta", "Bravo", "Charlie"}) {
        QVERIFY(dir.mkdir(name));
        WriteFile(inFolder(QString::fromLatin1(name) + ".kvn"), "");
    }
    Form2 open(main_->host());
    open.showDialog();
    for (QListWidget* list :
         {static_cast<QListWidget*>(open.dir2()), static_cast<QListWidget*>(open.file2())}) {
        list->setFocus();
        QTest::keyClicks(list, "br");
        QVERIFY(list->currentItem());
        QCOMPARE(list->currentItem()->text(), list == open.dir2() ? "Bravo" : "Bravo.kvn");
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(list, "c");
        QCOMPARE(list->currentItem()->text(), list == open.dir2() ? "Charlie" : "Charlie.kvn");
    }
}

void DialogsTest::dialogsKeepTheirPlaceBetweenShowings() {
    const QString top = top_;
    QVERIFY(QDir(top).mkdir("sub"));
    FillSample(*main_->workspace);

    Form3 save(main_->host());
    save.showDialog();
    DoubleClick(save.dir3(), FolderItem(save.dir3(), top + "/sub"));
    save.text3()->setText("Kept.kvn");
    QTest::keyClick(save.text3(), Qt::Key_Return);
    QVERIFY(!save.isVisible());

    save.showDialog();
    QCOMPARE(save.dir3()->path(), native(top + "/sub"));
    QCOMPARE(save.text3()->text(), "Kept.kvn");
    // The file list is read again: it shows the file just saved.
    QCOMPARE(Texts(save.file3()), QStringList{"Kept.kvn"});

    Form2 open(main_->host());
    open.showDialog();
    DoubleClick(open.dir2(), FolderItem(open.dir2(), top + "/sub"));
    DoubleClick(open.file2(), FileItem(open.file2(), "Kept.kvn"));
    QVERIFY(!open.isVisible());
    open.showDialog();
    QCOMPARE(open.dir2()->path(), native(top + "/sub"));
}

void DialogsTest::closeBoxStartsAfresh_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("close box") << false;
    QTest::newRow("Escape") << true;
}

void DialogsTest::closeBoxStartsAfresh() {
    QFETCH(bool, escape);
    const QString top = top_;
    QVERIFY(QDir(top).mkdir("sub"));
    Form3 save(main_->host());
    save.showDialog();
    DoubleClick(save.dir3(), FolderItem(save.dir3(), top + "/sub"));
    save.text3()->setText("Other.kvn");
    if (escape) {
        QTest::keyClick(save.text3(), Qt::Key_Escape);
    } else {
        QVERIFY(save.close());
    }
    QVERIFY(!save.isVisible());
    QCOMPARE(MessageBox::lastShown().count, 0);
    QVERIFY(QDir(top + "/sub").isEmpty());

    save.showDialog();
    QCOMPARE(save.dir3()->path(), native(top));
    QCOMPARE(save.text3()->text(), "Data.kvn");
}

void DialogsTest::keysOtherThanEnterOnlyEditTheName_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("name");
    QTest::newRow("letters") << QList<int>{Qt::Key_X, Qt::Key_Y} << "Data.kvnxy";
    QTest::newRow("backspace") << QList<int>{Qt::Key_Backspace} << "Data.kv";
    QTest::newRow("home, then a letter") << QList<int>{Qt::Key_Home, Qt::Key_Z} << "zData.kvn";
    QTest::newRow("function key") << QList<int>{Qt::Key_F3} << "Data.kvn";
}

void DialogsTest::keysOtherThanEnterOnlyEditTheName() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, name);
    Form3 save(main_->host());
    save.showDialog();
    save.text3()->setFocus();
    save.text3()->end(false);
    for (int key : keys) {
        const char typed = key >= Qt::Key_A && key <= Qt::Key_Z ? char('a' + key - Qt::Key_A) : 0;
        if (typed) {
            QTest::keyClick(save.text3(), typed);
        } else {
            QTest::keyClick(save.text3(), Qt::Key(key));
        }
    }
    QCOMPARE(save.text3()->text(), name);
    QVERIFY(save.isVisible());
    QVERIFY(QDir(top_).isEmpty());
    QCOMPARE(MessageBox::lastShown().count, 0);
}

QTEST_MAIN(DialogsTest)
// Names the system allows but that are not valid UTF-8 (written on another
// system, in Windows-1252 here) are listed, shown readably, and open and save
// under their own bytes.
void DialogsTest::namesThatAreNotUtf8() {
    namespace fs = std::filesystem;
    const fs::path top = ToFilesystemPath(top_);
    const fs::path folder = top / "caf\xE9";
    fs::create_directory(folder);
    const fs::path layoutFile = folder / "pl\xE9n.kvn";
    FillSample(*main_->workspace);
    LayoutData sample;
    sample.plates = main_->workspace->plates;
    sample.MasterHeight = "1500";
    const fs::path other = top / "\xFF.kvn";
    QVERIFY(!SaveFile(other, LayoutData{}));
    QVERIFY(!SaveFile(layoutFile, sample));

    main_->workspace->plates.clear();
    Form2 open(main_->host());
    open.showDialog();
    QVERIFY(Texts(open.file2()).contains(QStringLiteral("\u00FF.kvn")));
    const QString shownFolder = QStringLiteral("caf\u00E9");
    QListWidgetItem* folderItem = nullptr;
    for (int row = 0; row < open.dir2()->count(); ++row) {
        if (open.dir2()->item(row)->text().trimmed() == shownFolder) {
            folderItem = open.dir2()->item(row);
        }
    }
    QVERIFY2(folderItem, qPrintable(Texts(open.dir2()).join(QLatin1Char('|'))));
    DoubleClick(open.dir2(), folderItem);
    QCOMPARE(Texts(open.file2()), QStringList{QStringLiteral("pl\u00E9n.kvn")});
    DoubleClick(open.file2(), open.file2()->item(0));
    QCOMPARE(MessageBox::lastShown().count, 0);
    QCOMPARE(main_->workspace->plates, sample.plates);
    QCOMPARE(main_->workspace->settings.DataFilePath, layoutFile.native());
    QCOMPARE(main_->statusPath, native(top_) + QStringLiteral("/caf\u00E9/pl\u00E9n.kvn"));

    // Saving over the file keeps its name's bytes: no second file appears.
    Form3 save(main_->host());
    save.showDialog();
    DoubleClick(save.file3(), FileItem(save.file3(), QStringLiteral("\u00FF.kvn")));
    QCOMPARE(MessageBox::lastShown().count, 0);
    LayoutData read;
    QVERIFY(!OpenFile(other, read));
    QCOMPARE(read.plates, sample.plates);
    QCOMPARE(main_->workspace->settings.DataFilePath, other.native());
}

#include "DialogsTest.moc"
