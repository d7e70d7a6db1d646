// Measures what pressing Return costs in the real window, offscreen, with 1,000 variables and
// 100 functions in "calcsettings": with the variables and functions dialog never opened (the
// baseline), open, and opened once and closed again; and how long the dialog takes to open.
// Each case is timed from the Return key press until every event the calculation posted
// (layout, painting) has been handled.
// Prints the median of each case and its ratio to the baseline of the same run.
#include "bench/windowfixture.h"
#include "ui/dialogs/varwidget.h"
#include "ui/mainwindow/mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using windowFixture::functionCount;
using windowFixture::median;
using windowFixture::settle;
using windowFixture::variableCount;

namespace {

constexpr int inputLimit = 32767;
constexpr int runs = 15;

// "0+1+1+...", the longest expression the input line takes.
QString longExpression() {
    QString text = QStringLiteral("0");
    while (text.size() + 2 <= inputLimit) {
        text += QStringLiteral("+1");
    }
    return text;
}

struct expressionCase {
    const char *name;
    std::function<QString(int)> text;
};

} // namespace

int main(int argc, char **argv) {
    windowFixture::benchWindow bench(argc, argv);
    if (!bench.started()) {
        return 1;
    }
    MainWindow &window = *bench.window;
    QLineEdit *input = bench.input;
    QPushButton *showDialog = bench.showDialog;

    const QString longText = longExpression();
    const expressionCase expressions[] = {
        {"1+1", [](int) { return QStringLiteral("1+1"); }},
        {"q=N (one value changes)", [](int run) { return QStringLiteral("q=%1").arg(run); }},
        {"nK=1 (a new variable)", [](int run) { return QStringLiteral("n%1K=1").arg(run); }},
        {"32,767 characters", [&](int) { return longText; }},
    };
    // Each state gives the new variables other names, so every run adds one.
    int state = 0;
    std::vector<double> baseline;
    bool allCalculated = true;
    int failedRuns = 0;
    auto pressReturn = [&](const expressionCase &expression) {
        // Return belongs to the main window: it has to be the active one, as for the user.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) {
            std::printf("  (the window could not be activated)\n");
        }
        input->setFocus();
        // One untimed press first: the window settles after the change of active window.
        input->setText(QStringLiteral("0+0"));
        QTest::keyClick(input, Qt::Key_Return);
        settle();
        const int offset = state * 1000;
        failedRuns = 0;
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            const QString text = expression.text(offset + run);
            input->setText(text);
            QElapsedTimer sincePress;
            sincePress.start();
            QTest::keyClick(input, Qt::Key_Return);
            settle();
            times.push_back(sincePress.nsecsElapsed() / 1e6);
            // The result replaces the expression.
            if (input->text() == text) {
                ++failedRuns;
            }
            QTest::qWait(5);
        }
        const double time = median(times);
        allCalculated = allCalculated && failedRuns == 0;
        return time;
    };
    auto report = [&](const char *dialogState) {
        std::printf("Return, dialog %s:\n", dialogState);
        int index = 0;
        for (const expressionCase &expression : expressions) {
            const double time = pressReturn(expression);
            if (state == 0) {
                baseline.push_back(time);
            }
            std::printf("  %-26s %9.3f ms  %7.2f x baseline%s\n", expression.name, time,
                        time / baseline[index],
                        failedRuns > 0 ? "  (Return did not calculate)" : "");
            ++index;
        }
        ++state;
    };

    std::printf("%d variables, %d functions; median of %d runs each\n", variableCount,
                functionCount, runs);
    report("never opened (baseline)");

    // Opening: from the click until the first screen of the dialog is painted.
    QElapsedTimer opening;
    opening.start();
    QTest::mouseClick(showDialog, Qt::LeftButton);
    auto *dialog = window.findChild<QDialog *>(QStringLiteral("varsFuncsDialog"));
    if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog)) {
        return 1;
    }
    QCoreApplication::sendPostedEvents();
    std::printf("Opening the dialog the first time: %9.3f ms (first screen painted)\n",
                opening.nsecsElapsed() / 1e6);
    // The remaining rows build in the background: the longest time the window did not answer.
    QElapsedTimer building;
    building.start();
    double longestStep = 0;
    const int allRows = variableCount + 3; // and the constants pi, e and phi
    while (dialog->findChildren<varWidget *>().size() < allRows && building.elapsed() < 60000) {
        QElapsedTimer step;
        step.start();
        QCoreApplication::processEvents();
        longestStep = std::max(longestStep, step.nsecsElapsed() / 1e6);
    }
    std::printf("All %d variable rows built after %9.3f ms; longest step %7.3f ms\n", allRows,
                building.nsecsElapsed() / 1e6, longestStep);

    report("open");
    dialog->hide();
    settle();
    report("opened once and closed");

    std::vector<double> reopenings;
    for (int run = 0; run < 5; ++run) {
        dialog->hide();
        window.activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(&window));
        input->setText(QStringLiteral("r%1=%1").arg(run));
        QTest::keyClick(input, Qt::Key_Return);
        settle();
        QTest::qWait(5);
        QElapsedTimer timer;
        timer.start();
        dialog->show();
        settle();
        reopenings.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double reopening = median(reopenings);
    std::printf("Showing it again after a hidden assignment: %9.3f ms\n", reopening);
    if (!allCalculated) {
        std::printf("Return did not calculate in every run: the times above are void\n");
    }
    return allCalculated ? 0 : 1;
}
