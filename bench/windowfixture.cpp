/*
 * Prepares a temporary folder with a settings file and a state file, then shows the real window
 * from there. The constructor makes the folder current before the window exists, because both
 * files are written under relative names. The free functions then drain events between timings and
 * reduce the times to one number.
 */
#include "bench/windowfixture.h"

#include "engine/calculator.h"
#include "ui/mainwindow/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <string>

namespace windowFixture {

namespace {

// The settings and state files the window is started with, in the current folder.
bool writeFiles(int variables, int functions) {
    QFile settings(QStringLiteral("settings.ini"));
    if (!settings.open(QIODevice::WriteOnly) ||
        settings.write("[main]\nautoCheckForUpdates=false\n\n") < 0) {
        return false;
    }
    settings.close();
    // Written as the engine writes its state file, so that making it costs the same whatever
    // the service does per change.
    calc::stateFile state;
    for (int i = 0; i < variables; ++i) {
        state.entries.emplace("vv" + std::to_string(i), calc::realToStoredText(i / 7.0));
    }
    // The key "ff3" stores the function f3 with the body "ARG0*3+ARG1", so f3(v1,2) gives 3/7+2.
    for (int i = 0; i < functions; ++i) {
        state.entries.emplace("ff" + std::to_string(i), "ARG0*" + std::to_string(i) + "+ARG1");
    }
    try {
        state.writeFile("calcsettings");
    } catch (const calc::fileError &) {
        return false;
    }
    return true;
}

} // namespace

benchWindow::platformChoice::platformChoice() {
    // An empty value counts as unset; QApplication reads the variable when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

benchWindow::benchWindow(int &argc, char **argv, int variables, int functions)
    : application(argc, argv) {
    if (!directory.isValid() || !QDir::setCurrent(directory.path()) ||
        !writeFiles(variables, functions)) {
        // Returning early leaves the public pointers null, which started() reports as false.
        return;
    }
    made = std::make_unique<MainWindow>();
    made->show();
    if (!QTest::qWaitForWindowExposed(made.get())) {
        return;
    }
    window = made.get();
    input = made->findChild<QLineEdit *>(QStringLiteral("calcInput"));
    showDialog = made->findChild<QPushButton *>(QStringLiteral("showVarsFuncs"));
}

// Defined here because unique_ptr needs the complete MainWindow to delete it.
benchWindow::~benchWindow() = default;

void settle() {
    // Handling one event may post another, hence several rounds.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    // Needs at least one time; 31 times give index 15, the middle.
    return times[times.size() / 2];
}

bool paintWatch::eventFilter(QObject *object, QEvent *event) {
    if (event->type() == QEvent::Paint && object->isWidgetType() && picks &&
        picks(static_cast<QWidget *>(object))) {
        painted = true;
    }
    // False lets the widget still receive its paint event.
    return false;
}

} // namespace windowFixture
