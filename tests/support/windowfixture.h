#pragma once

// The fixture of the suites that drive the real main window: each case runs in a temporary
// directory of its own, made the current directory, and opens the window there, offscreen.
// A suite derives from it beside QObject and calls enterTemporaryFolder() from init() and
// leaveTemporaryFolder() from cleanup().

#include "tests/support/folderfixture.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <memory>

namespace testsupport {

class windowFixture : public folderFixture {
protected:
    // Deletes the window without closing it (nothing is saved), lets what it left behind be
    // deleted, and leaves the temporary directory.
    void leaveTemporaryFolder() {
        window.reset();
        QTest::qWait(0);
        folderFixture::leaveTemporaryFolder();
    }

    // Opens the window with the catalogues and manual of dataFolder, shown.
    void openWindow(const QString &dataFolder) {
        window = std::make_unique<MainWindow>(nullptr, dataFolder);
        openedWith = dataFolder;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // Opens the window (by default with the program's own data folder) as the user finds it:
    // active, with the keyboard in the input line.
    void start(const QString &dataFolder = dataDirectory()) {
        openWindow(dataFolder);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        input()->setFocus();
    }
    // Closes the window as the user does (it saves) and starts it again.
    void restart() {
        window->close();
        window.reset();
        start(openedWith);
    }
    // Types expression into the input line and presses Ok.
    void calculate(const QString &expression) {
        input()->setText(expression);
        QTest::mouseClick(child<QPushButton>("buttonOk"), Qt::LeftButton);
    }

    // The window's widget or action of that object name; the case ends when there is none.
    template <typename T> T *child(const char *name) const {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (found == nullptr) {
            qFatal("no child %s", name);
        }
        return found;
    }
    QLineEdit *input() const { return child<QLineEdit>("calcInput"); }
    QAction *action(const char *name) const { return child<QAction>(name); }

    std::unique_ptr<MainWindow> window;

private:
    QString openedWith;
};

} // namespace testsupport
