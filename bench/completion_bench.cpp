// Measures the name completion in the real window, offscreen, with 10,000 variables (v0 to
// v9999) and 1,000 functions (f0 to f999): from a real key press until the offer is painted
// and everything the key posted is handled. Beside it, as the baseline of the same run, the
// same line with a key no name begins with ("q"): what a keystroke costs the window without an
// offer (the line, its live result and marks, painting). Prints the median of each case and its
// ratio to the baseline. Started with "--check", it exits 1 when a case takes longer than one
// frame (16 ms).
#include "bench/windowfixture.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/namecompletion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using windowFixture::median;
using windowFixture::settle;

namespace {

constexpr int variables = windowFixture::manyVariables;
constexpr int functions = windowFixture::manyFunctions;
constexpr int runs = 31;
using windowFixture::frame;

} // namespace

int main(int argc, char **argv) {
    const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    windowFixture::benchWindow bench(argc, argv, variables, functions);
    if (!bench.started()) {
        return 1;
    }
    MainWindow &window = *bench.window;
    QLineEdit *input = bench.input;
    auto *completion = window.findChild<nameCompletion *>();
    if (completion == nullptr) {
        std::printf("The window has no name completion\n");
        return 1;
    }
    window.activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(&window));
    input->setFocus();
    // The offer's list is made with the first offer: that first key is timed on its own.
    QTest::keyClicks(input, QStringLiteral("2+"));
    settle();
    QElapsedTimer first;
    first.start();
    QTest::keyClick(input, Qt::Key_V);
    settle();
    const double firstOffer = first.nsecsElapsed() / 1e6;
    auto *offer = window.findChild<QListView *>(QStringLiteral("nameOffer"));
    if (offer == nullptr || !completion->isOpen()) {
        std::printf("The window offered no names\n");
        return 1;
    }
    windowFixture::paintWatch watch;
    QWidget *viewport = offer->viewport();
    watch.picks = [viewport](QWidget *widget) { return widget == viewport; };
    viewport->installEventFilter(&watch);

    bool allOffered = true;
    bool withinFrame = true;
    double baseline = 0;
    // Types before (untimed), then key (timed) and waits for the offer to be painted when one
    // is expected; forget makes the completion read the names again first, as after Return.
    auto measure = [&](const char *name, const char *before, Qt::Key key, int expectedRows,
                       bool forget) {
        std::vector<double> times;
        int rows = 0;
        for (int run = 0; run < runs; ++run) {
            input->clear();
            completion->close();
            QTest::keyClicks(input, QString::fromLatin1(before));
            if (forget) {
                completion->namesChanged();
            }
            settle();
            watch.painted = false;
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(input, key);
            if (expectedRows > 0) {
                while (!watch.painted && timer.elapsed() < 1000) {
                    QCoreApplication::processEvents();
                }
            }
            settle();
            times.push_back(timer.nsecsElapsed() / 1e6);
            rows = completion->isOpen() ? offer->model()->rowCount() : 0;
        }
        const double time = median(times);
        if (expectedRows > 0 ? rows < expectedRows : rows != 0) {
            std::printf("  %s: %d rows offered, at least %d expected\n", name, rows, expectedRows);
            allOffered = false;
        }
        if (baseline == 0) {
            baseline = time;
        }
        withinFrame = withinFrame && time <= frame;
        std::printf("  %-58s %8.3f ms  %6.2f x baseline  max %7.3f ms\n", name, time,
                    time / std::max(baseline, 1e-6), *std::max_element(times.begin(), times.end()));
    };

    std::printf("%d variables, %d functions; median of %d runs each, key to offer painted\n",
                variables, functions, runs);
    std::printf("  %-58s %8.3f ms  (once)\n", "the first offer, its list made: \"2+v\"",
                firstOffer);
    measure("baseline: \"2+q\", no name begins with q", "2+", Qt::Key_Q, 0, false);
    measure("\"2+v\": 10,000 variables offered", "2+", Qt::Key_V, variables, false);
    measure("\"2+v\", names read again (a new variable, the dialog)", "2+", Qt::Key_V, variables,
            true);
    measure("\"2+f\": 1,000 functions and the built-ins offered", "2+", Qt::Key_F, functions + 3,
            false);
    measure("\"2+v\" to \"2+v9\": 1,111 rows", "2+v", Qt::Key_9, 1111, false);
    measure("\"2+v9\" to \"2+v99\": 111 rows", "2+v9", Qt::Key_9, 111, false);
    measure("\"2+v99\" to \"2+v999\": 11 rows", "2+v99", Qt::Key_9, 11, false);

    if (!allOffered) {
        std::printf("The offers were not as expected: the times above are void\n");
        return 1;
    }
    if (check && !withinFrame) {
        std::printf("A key took longer than one frame (%.0f ms)\n", frame);
        return 1;
    }
    return 0;
}
