// Measures the live result in the real window, offscreen: one key typed at the end of the line,
// from the key press until the muted line beneath shows the new answer and everything the key
// posted is painted. The window holds 10,000 variables and 1,000 functions. Beside it, in the
// same run: the same key with the live result switched off (what a keystroke costs anyway) and
// the same key in a bare Qt line edit, and the direct query of the engine for the same
// expression. Prints the medians and the ratios. Started with "--check", it exits 1 when a
// keystroke with the live result is not painted within one frame (16 ms).
#include "bench/windowfixture.h"
#include "engine/calculator.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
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
// The most the input line holds.
constexpr int longest = 32767;

// "v0*2+v1*2+...+111" of exactly length - 1 characters, ending in a number, so that one more
// digit typed at the end makes it length characters and keeps it a whole expression.
QString longExpression(int length) {
    QString text;
    text.reserve(length);
    for (int i = 0; text.size() + 12 < length - 1; ++i) {
        text += QStringLiteral("v%1*2+").arg(i % variables);
    }
    while (text.size() < length - 1) {
        text += QLatin1Char('1');
    }
    return text;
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
    auto *live = window.findChild<QLabel *>(QStringLiteral("liveResult"));
    auto *liveSwitch = window.findChild<QAction *>(QStringLiteral("actionLive_result"));
    if (live == nullptr || liveSwitch == nullptr) {
        std::printf("The window has no live result\n");
        return 1;
    }
    window.activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(&window));
    input->setFocus();

    bool allShown = true;
    bool withinFrame = true;
    // Types the digit key at the end of before, runs times, with the live result on or off.
    auto typeKey = [&](const QString &before, bool on, std::vector<double> &times) {
        if (liveSwitch->isChecked() != on) {
            liveSwitch->trigger();
        }
        for (int run = 0; run < runs; ++run) {
            const QString shownBefore = (input->setText(before), settle(), live->text());
            QElapsedTimer key;
            key.start();
            QTest::keyClick(input, Qt::Key_7);
            if (on && (live->text() == shownBefore || live->text().isEmpty())) {
                allShown = false;
            }
            settle();
            times.push_back(key.nsecsElapsed() / 1e6);
        }
    };
    // A bare line edit of the same size, in a window of its own: what Qt's line edit costs.
    QLineEdit bare;
    bare.setMaxLength(input->maxLength());
    bare.resize(input->size());
    bare.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&bare));
    auto typeBare = [&](const QString &before, std::vector<double> &times) {
        for (int run = 0; run < runs; ++run) {
            bare.setText(before);
            settle();
            QElapsedTimer key;
            key.start();
            QTest::keyClick(&bare, Qt::Key_7);
            settle();
            times.push_back(key.nsecsElapsed() / 1e6);
        }
    };
    auto measure = [&](const char *name, const QString &before) {
        std::vector<double> liveTimes, plainTimes, bareTimes, directTimes;
        typeBare(before, bareTimes);
        window.activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(&window));
        input->setFocus();
        typeKey(before, true, liveTimes);
        typeKey(before, false, plainTimes);
        const std::string typed = (before + QLatin1Char('7')).toStdString();
        for (int run = 0; run < runs; ++run) {
            calc::calculator direct;
            QElapsedTimer clock;
            clock.start();
            try {
                static_cast<void>(direct.query(typed));
            } catch (...) {
                allShown = false;
            }
            directTimes.push_back(clock.nsecsElapsed() / 1e6);
        }
        const double liveTime = median(liveTimes);
        const double plainTime = median(plainTimes);
        const double bareTime = median(bareTimes);
        const double directTime = median(directTimes);
        withinFrame = withinFrame && liveTime <= frame;
        std::printf("  %-20s live %7.3f ms  off %7.3f ms (%5.2f x)  bare line edit %7.3f ms "
                    "(%5.2f x)  direct query %7.3f ms (%6.2f x)\n",
                    name, liveTime, plainTime, liveTime / std::max(plainTime, 1e-6), bareTime,
                    liveTime / std::max(bareTime, 1e-6), directTime,
                    liveTime / std::max(directTime, 1e-6));
    };

    std::printf("%d variables, %d functions; median of %d keystrokes each; live: key to the live "
                "result painted; off: the same key with the live result off; direct: the engine's "
                "query alone; bare: the same key in a bare Qt line edit\n",
                variables, functions, runs);
    measure("f3(v1,2)*v9999+", QStringLiteral("f3(v1,2)*v9999+"));
    measure("32,767 characters", longExpression(longest));

    if (!allShown) {
        std::printf("A keystroke did not show its live result: the times above are void\n");
        return 1;
    }
    if (check && !withinFrame) {
        std::printf("A keystroke with the live result took longer than one frame (%.0f ms)\n",
                    frame);
        return 1;
    }
    return 0;
}
