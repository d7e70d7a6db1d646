// Measures Return in the real window, offscreen, from the key press to the result in the input
// line, beside the direct call of the window's calculation as the baseline of the same run.
// The window holds 1,000 variables and 100 functions; the cases add 10,000 rows in the results
// list (shown) and the variables and functions dialog open. Prints the median of each case,
// and the ratio to the baseline; "painted" also counts what the calculation posted (the list's
// layout, painting). Started with "--check", it also exits 1 when a key press is not painted
// within one frame (16 ms), or when "1+1" with no results and the dialog closed takes longer
// than 0.05 ms from the key to the result (where Return has always stood), so a slow Return
// shows as a failure.
#include "bench/windowfixture.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using windowFixture::functionCount;
using windowFixture::median;
using windowFixture::settle;
using windowFixture::variableCount;

namespace {

constexpr int resultRows = 10000;
constexpr int runs = 31;
using windowFixture::frame;
constexpr double plainReturn = 0.05;

} // namespace

int main(int argc, char **argv) {
    const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    windowFixture::benchWindow bench(argc, argv);
    if (!bench.started()) {
        return 1;
    }
    MainWindow &window = *bench.window;
    QLineEdit *input = bench.input;
    QPushButton *showDialog = bench.showDialog;
    auto focusInput = [&] {
        window.activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(&window));
        input->setFocus();
    };

    bool allCalculated = true;
    bool withinFrame = true;
    double plainKeyTime = 0;
    // expression(run) gives the text of each run, so that a case may add a new name each time.
    auto measure = [&](const char *name, const std::function<QString(int)> &expression) {
        focusInput();
        settle();
        std::vector<double> keyTimes;
        std::vector<double> paintedTimes;
        std::vector<double> directTimes;
        for (int run = 0; run < runs; ++run) {
            // The direct call: what the calculation itself costs.
            input->setText(expression(2 * run));
            QElapsedTimer direct;
            direct.start();
            window.calculate();
            directTimes.push_back(direct.nsecsElapsed() / 1e6);
            settle();
            // The key press, until the result stands in the line.
            const QString text = expression(2 * run + 1);
            input->setText(text);
            QElapsedTimer key;
            key.start();
            QTest::keyClick(input, Qt::Key_Return);
            while (input->text() == text && key.elapsed() < 5000) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
            }
            keyTimes.push_back(key.nsecsElapsed() / 1e6);
            if (input->text() == text) {
                allCalculated = false;
            }
            // And until everything it posted (the list's layout, painting) has been handled.
            settle();
            paintedTimes.push_back(key.nsecsElapsed() / 1e6);
        }
        const double keyTime = median(keyTimes);
        const double directTime = median(directTimes);
        const double paintedTime = median(paintedTimes);
        withinFrame = withinFrame && paintedTime <= frame;
        if (plainKeyTime == 0) {
            plainKeyTime = keyTime;
        }
        std::printf("  %-52s key %8.3f ms  painted %8.3f ms  direct %7.3f ms  %6.2f x direct\n",
                    name, keyTime, paintedTime, directTime, keyTime / std::max(directTime, 1e-6));
    };

    std::printf("%d variables, %d functions; median of %d runs each\n", variableCount,
                functionCount, runs);
    const auto fixed = [](const char *text) {
        return [text](int) { return QString::fromLatin1(text); };
    };
    const auto newVariable = [](int run) { return QStringLiteral("n%1K=1").arg(run); };
    measure("1+1, no results, dialog closed", fixed("1+1"));
    measure("f3(v1,2)*v999, no results, dialog closed", fixed("f3(v1,2)*v999"));

    // The results list, where the window has one: shown, with 10,000 rows from real
    // calculations.
    auto *showResults = window.findChild<QAction *>(QStringLiteral("actionShow_results"));
    if (showResults != nullptr && !showResults->isChecked()) {
        showResults->trigger();
    }
    for (int row = 0; row < resultRows; ++row) {
        input->setText(QStringLiteral("%1+1").arg(row));
        window.calculate();
    }
    settle();
    auto *results = window.findChild<QListWidget *>(QStringLiteral("resultsList"));
    std::printf("Results list: %s, %d rows\n",
                results == nullptr     ? "none"
                : results->isVisible() ? "shown"
                                       : "hidden",
                results == nullptr ? 0 : results->count());

    QTest::mouseClick(showDialog, Qt::LeftButton);
    auto *dialog = window.findChild<QDialog *>(QStringLiteral("varsFuncsDialog"));
    if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog)) {
        return 1;
    }
    QElapsedTimer building;
    building.start();
    while (building.elapsed() < 3000) {
        QCoreApplication::processEvents();
    }
    measure("1+1, 10,000 results, dialog open", fixed("1+1"));
    measure("f3(v1,2)*v999, 10,000 results, dialog open", fixed("f3(v1,2)*v999"));
    measure("q=N (a value changes), 10,000 results, dialog open",
            [](int run) { return QStringLiteral("q=%1").arg(run); });
    measure("nNK=1 (a new variable), 10,000 results, dialog open", newVariable);

    if (!allCalculated) {
        std::printf("Return did not calculate in every run: the times above are void\n");
        return 1;
    }
    const bool plainMet = plainKeyTime < plainReturn;
    std::printf("1+1, no results, dialog closed: key to result %.3f ms, goal < %.2f ms %s\n",
                plainKeyTime, plainReturn, plainMet ? "met" : "MISSED");
    if (check && !withinFrame) {
        std::printf("Return took longer than one frame (%.0f ms)\n", frame);
        return 1;
    }
    if (check && !plainMet) {
        std::printf("Return with the dialog closed no longer stands where it stood\n");
        return 1;
    }
    return 0;
}
