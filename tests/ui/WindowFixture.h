#pragma once

// A fresh main window on a fresh workspace with its own start-up directory,
// shown and active, with every message box answered by the test hook.

#include "engine/Workspace.h"
#include "ui/forms/Form1.h"
#include "ui/widgets/MessageBox.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace korvan::ui::test {

struct WindowFixture {
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<Form1> form;
    int endings = 0; // times the program was ended

    QTemporaryDir& startDir() {
        if (!dir) {
            dir = std::make_unique<QTemporaryDir>();
        }
        return *dir;
    }

    // Starts the program's window on a fresh workspace in the start-up
    // directory; false when the window did not become active.
    bool start() {
        MessageBox::setAutoAnswer(MessageBox::Ok);
        MessageBox::resetRecord();
        form.reset();
        workspace = std::make_unique<Workspace>();
        endings = 0;
        form = std::make_unique<Form1>(*workspace);
        form->endProgram = [this] { ++endings; };
        form->Form_Load(startDir().path().toStdString());
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    void stop() {
        form.reset();
        workspace.reset();
        dir.reset();
        MessageBox::setAutoAnswer(std::nullopt);
    }

    template <typename W = QWidget> W* child(const char* name) const {
        return form->findChild<W*>(QString::fromLatin1(name));
    }

    QString settingsPath() { return startDir().filePath(QStringLiteral("Korvan.INI")); }

    QByteArray settingsFile() {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool writeSettingsFile(const QByteArray& bytes) {
        QFile file(settingsPath());
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // Types one key into whichever control has the focus, as a user would.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    static void type(const char* text) {
        for (const char* c = text; *c != '\0'; ++c) {
            QTest::keyClick(QApplication::focusWidget(), *c);
        }
    }
};

} // namespace korvan::ui::test
