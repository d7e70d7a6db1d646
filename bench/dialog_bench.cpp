// Measures the real window, offscreen, with 10,000 variables and 1,000 functions in
// "calcsettings", beside baselines taken in the same run:
// - Return, from the key press until everything it posted is painted, with the variables and
//   functions dialog open, for "1+1", a new variable and a new value of an existing one,
//   beside the same presses while the dialog was never opened;
// - a deletion made in the dialog (a click on its Delete button), beside a new value of an
//   existing variable with the dialog never opened;
// - a key typed into the dialog's filter, beside the same keys typed into a bare dialog's
//   line edit, with the variables tab shown and again with the delete tab shown;
// - Tab in the dialog, with the delete tab and with the variables tab shown, beside Tab in a
//   bare dialog;
// - opening the dialog until its first screen is painted, beside a bare dialog shown alike.
// Prints each figure with its baseline and their ratio. Started with "--check", it exits 1
// when Return, a deletion or a filter key takes longer than one frame (16 ms), or the first
// screen longer than 50 ms.
#include "bench/windowfixture.h"
#include "ui/dialogs/varwidget.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

using windowFixture::median;
using windowFixture::settle;

namespace {

constexpr int variables = windowFixture::manyVariables;
constexpr int functions = windowFixture::manyFunctions;
constexpr int runs = 15;
using windowFixture::frame;
using windowFixture::paintWatch;
constexpr double firstScreenLimit = 50.0;

struct expressionCase {
    const char *name;
    std::function<QString(int)> text;
};

// The row of a list view that shows name, if any.
QModelIndexList findName(const QListView *list, const QString &name) {
    const QAbstractItemModel *model = list->model();
    return model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
}

// From show() until a widget that picks chooses has been painted, in milliseconds.
double timeToFirstPaint(const std::function<void()> &show,
                        const std::function<bool(QWidget *)> &picks, paintWatch &watch) {
    watch.picks = picks;
    watch.painted = false;
    QElapsedTimer timer;
    timer.start();
    show();
    while (!watch.painted && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    watch.picks = nullptr;
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv) {
    const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    windowFixture::benchWindow bench(argc, argv, variables, functions);
    if (!bench.started()) {
        return 1;
    }
    MainWindow &window = *bench.window;
    QLineEdit *input = bench.input;
    QPushButton *showDialog = bench.showDialog;
    paintWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);

    bool allCalculated = true;
    bool allMet = true;
    auto goal = [&](const char *name, double time, double baseline, double limit) {
        const bool met = time < limit;
        allMet = allMet && met;
        std::printf("  %-44s %9.3f ms  baseline %9.3f ms  %7.2f x   goal < %2.0f ms %s\n", name,
                    time, baseline, time / std::max(baseline, 1e-6), limit, met ? "met" : "MISSED");
    };

    const expressionCase expressions[] = {
        {"1+1", [](int) { return QStringLiteral("1+1"); }},
        {"nK=1 (a new variable)", [](int run) { return QStringLiteral("n%1K=1").arg(run); }},
        {"v5=N (a new value of an existing one)",
         [](int run) { return QStringLiteral("v5=%1").arg(run); }},
    };
    // Each round gives the new variables other names, so every run adds one.
    int round = 0;
    auto focusInput = [&] {
        // Return belongs to the main window: it has to be the active one, as for the user.
        window.activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(&window));
        input->setFocus();
    };
    auto pressReturn = [&](const expressionCase &expression) {
        focusInput();
        // One untimed press first: the window settles after the change of active window.
        input->setText(QStringLiteral("0+0"));
        QTest::keyClick(input, Qt::Key_Return);
        settle();
        const int offset = round * 1000;
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            const QString text = expression.text(offset + run);
            input->setText(text);
            settle();
            QElapsedTimer sincePress;
            sincePress.start();
            QTest::keyClick(input, Qt::Key_Return);
            settle();
            times.push_back(sincePress.nsecsElapsed() / 1e6);
            // The result replaces the expression.
            allCalculated = allCalculated && input->text() != text;
        }
        return median(times);
    };

    std::printf("%d variables, %d functions; median of %d runs each\n", variables, functions, runs);
    std::vector<double> baselines;
    for (const expressionCase &expression : expressions) {
        baselines.push_back(pressReturn(expression));
    }
    ++round;

    // The first screen, until a variable row is painted: a bare dialog with a line edit shown
    // alike, until its line edit is painted, is the baseline.
    QDialog bare(&window);
    auto *bareLine = new QLineEdit(&bare);
    auto *bareLayout = new QVBoxLayout(&bare);
    bareLayout->addWidget(bareLine);
    bare.resize(400, 500);
    const double bareShown = timeToFirstPaint(
        [&] { bare.show(); }, [&](QWidget *widget) { return widget == bareLine; }, watch);
    const double firstScreen = timeToFirstPaint(
        [&] { QTest::mouseClick(showDialog, Qt::LeftButton); },
        [](QWidget *widget) { return qobject_cast<varWidget *>(widget) != nullptr; }, watch);
    auto *dialog = window.findChild<QDialog *>(QStringLiteral("varsFuncsDialog"));
    if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog)) {
        return 1;
    }
    // The remaining rows build in the background: the longest time the window did not answer.
    QElapsedTimer building;
    building.start();
    double longestStep = 0;
    const int allRows = variables + 3; // and the constants pi, e and phi
    while (dialog->findChildren<varWidget *>().size() < allRows && building.elapsed() < 120000) {
        QElapsedTimer step;
        step.start();
        QCoreApplication::processEvents();
        longestStep = std::max(longestStep, step.nsecsElapsed() / 1e6);
    }
    settle();
    std::printf("Opening the dialog:\n");
    goal("first screen painted", firstScreen, bareShown, firstScreenLimit);
    std::printf("  all %d variable rows built after %.3f ms; longest step %.3f ms\n",
                int(dialog->findChildren<varWidget *>().size()), building.nsecsElapsed() / 1e6,
                longestStep);

    std::printf("Return, dialog open (baseline: the dialog never opened):\n");
    for (std::size_t index = 0; index < std::size(expressions); ++index) {
        goal(expressions[index].name, pressReturn(expressions[index]), baselines[index], frame);
    }
    ++round;

    // The filter: keys typed into the dialog's field, beside the same keys typed into the bare
    // dialog's line edit. "v1" hides nine rows in ten, the backspaces show them again.
    auto *filter = dialog->findChild<QLineEdit *>(QStringLiteral("filterNames"));
    if (filter == nullptr) {
        return 1;
    }
    const Qt::Key keys[] = {Qt::Key_V,         Qt::Key_1,         Qt::Key_2,
                            Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace};
    // Each key until the window has painted it: rows beyond the first screen may follow in
    // the background, as long as no step of that keeps the window from answering for a frame.
    struct typing {
        double key;
        double slowestKey;
        double longestStep;
    };
    auto typeKeys = [&](QWidget *field) {
        field->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(field->window()));
        field->setFocus();
        settle();
        std::vector<double> times;
        double longestStep = 0;
        for (int run = 0; run < runs; ++run) {
            for (Qt::Key key : keys) {
                QElapsedTimer sinceKey;
                sinceKey.start();
                QTest::keyClick(field, key);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
                times.push_back(sinceKey.nsecsElapsed() / 1e6);
                QElapsedTimer background;
                background.start();
                while (background.elapsed() < 300) {
                    QElapsedTimer step;
                    step.start();
                    QCoreApplication::processEvents();
                    longestStep = std::max(longestStep, step.nsecsElapsed() / 1e6);
                }
            }
        }
        std::sort(times.begin(), times.end());
        return typing{median(times), times.back(), longestStep};
    };
    const typing bareKeys = typeKeys(bareLine);
    bare.hide();
    const typing filterKeys = typeKeys(filter);
    std::printf("The filter, typing v12 and three backspaces (baseline: a bare line edit):\n");
    goal("a key, until painted, median", filterKeys.key, bareKeys.key, frame);
    std::printf("  %-44s %9.3f ms  baseline %9.3f ms\n", "the slowest key", filterKeys.slowestKey,
                bareKeys.slowestKey);
    std::printf("  %-44s %9.3f ms  baseline %9.3f ms\n", "the longest step after a key",
                filterKeys.longestStep, bareKeys.longestStep);

    // A deletion: a click on a name in the delete tab's list, then a click on Delete.
    auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("varsFuncsTab"));
    auto *names = dialog->findChild<QListView *>(QStringLiteral("varsList"));
    auto *deleteButton = dialog->findChild<QPushButton *>(QStringLiteral("deleteVar"));
    if (tabs == nullptr || names == nullptr || deleteButton == nullptr) {
        return 1;
    }
    dialog->activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(dialog));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                      tabs->tabBar()->tabRect(tabs->count() - 1).center());
    settle();
    std::vector<double> deletions;
    bool allDeleted = true;
    for (int run = 0; run < runs; ++run) {
        const QString name = QStringLiteral("v%1").arg(100 + run);
        const QModelIndexList found = findName(names, name);
        if (found.isEmpty()) {
            allDeleted = false;
            continue;
        }
        names->scrollTo(found.front());
        settle();
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                          names->visualRect(found.front()).center());
        settle();
        QElapsedTimer sinceClick;
        sinceClick.start();
        QTest::mouseClick(deleteButton, Qt::LeftButton);
        settle();
        deletions.push_back(sinceClick.nsecsElapsed() / 1e6);
        allDeleted = allDeleted && findName(names, name).isEmpty();
    }
    std::printf("A deletion in the dialog (baseline: a new value, the dialog never opened):\n");
    goal("a click on Delete", deletions.empty() ? 1e9 : median(deletions), baselines[2], frame);

    // Tab in the delete tab, from the filter field through the lists and Close, beside Tab in
    // the bare dialog.
    auto pressTabs = [&](QWidget *start) {
        start->window()->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(start->window()));
        start->setFocus();
        settle();
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer sinceKey;
            sinceKey.start();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            settle();
            times.push_back(sinceKey.nsecsElapsed() / 1e6);
        }
        return median(times);
    };
    bare.show();
    const double bareTab = pressTabs(bareLine);
    bare.hide();
    std::printf("Tab in the dialog (baseline: Tab in a bare dialog):\n");
    goal("Tab, delete tab shown", pressTabs(filter), bareTab, frame);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    settle();
    goal("Tab, variables tab shown", pressTabs(filter), bareTab, frame);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                      tabs->tabBar()->tabRect(tabs->count() - 1).center());
    settle();

    // The filter again, with the delete tab on show: its two lists follow every key.
    const typing deleteTabKeys = typeKeys(filter);
    std::printf("The filter with the delete tab shown (baseline: a bare line edit):\n");
    goal("a key, until painted, median", deleteTabKeys.key, bareKeys.key, frame);
    std::printf("  %-44s %9.3f ms  baseline %9.3f ms\n", "the slowest key",
                deleteTabKeys.slowestKey, bareKeys.slowestKey);
    std::printf("  %-44s %9.3f ms  baseline %9.3f ms\n", "the longest step after a key",
                deleteTabKeys.longestStep, bareKeys.longestStep);

    // Showing the dialog again after a change made while it was hidden.
    std::vector<double> reopenings;
    for (int run = 0; run < 5; ++run) {
        dialog->hide();
        focusInput();
        input->setText(QStringLiteral("r%1=%1").arg(run));
        QTest::keyClick(input, Qt::Key_Return);
        settle();
        QElapsedTimer timer;
        timer.start();
        dialog->show();
        settle();
        reopenings.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("Showing it again after a hidden assignment: %9.3f ms\n", median(reopenings));

    if (!allCalculated || !allDeleted) {
        std::printf("Return did not calculate, or a click did not delete, in every run: the "
                    "times above are void\n");
        return 1;
    }
    if (check && !allMet) {
        std::printf("A goal was missed\n");
        return 1;
    }
    return 0;
}
