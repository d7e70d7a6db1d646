// Measures the expression engine: typical expressions, the longest inputs the input line
// accepts, chains of user-defined functions, formatting and the state file. Prints one line
// per case with the time per run; exits non-zero only when a case fails to run.

#include "engine/calculator.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

using clock_type = std::chrono::steady_clock;

std::string repeat(const std::string &piece, std::size_t length) {
    std::string text;
    while (text.size() + piece.size() <= length) {
        text += piece;
    }
    return text;
}

// Runs work repeatedly for about a quarter second and prints the mean time per run.
bool measure(const char *name, const std::function<void()> &work) {
    try {
        int runs = 0;
        const auto start = clock_type::now();
        auto now = start;
        do {
            work();
            ++runs;
            now = clock_type::now();
        } while (now - start < std::chrono::milliseconds(250));
        const double micros = std::chrono::duration<double, std::micro>(now - start).count() / runs;
        std::printf("%-40s %12.1f us  (%d runs)\n", name, micros, runs);
        return true;
    } catch (const calc::calcError &failure) {
        std::printf("%-40s failed: %s\n", name, failure.message.c_str());
        return false;
    }
}

} // namespace

int main() {
    constexpr std::size_t inputLimit = 32767;
    calc::calculator::setVariable("x", 2);
    calc::calculator::setFunction("twice", new calc::userDefinedMathFunction("ARG0*2", true));
    for (int i = 0; i < 200; ++i) {
        calc::calculator::setFunction(
            "c" + std::to_string(i),
            new calc::userDefinedMathFunction("c" + std::to_string(i + 1) + "(ARG0)+1", true));
    }
    calc::calculator::setFunction("c200", new calc::userDefinedMathFunction("ARG0", true));

    bool ok = true;
    calc::calculator calculator;
    const struct {
        const char *name;
        std::string expression;
    } expressions[] = {
        {"simple sum", "1+2"},
        {"mixed expression", "2*(x+3)^2-0x1f%7|1:30"},
        {"user function", "twice(x)+twice(3)"},
        {"chain of 200 user functions", "c0(1)"},
        {"32k sum", "0" + repeat("+1", inputLimit - 1)},
        {"32k bracket groups", "0" + repeat("+(x)", inputLimit - 1)},
        {"256 nested brackets", std::string(256, '(') + "1" + std::string(256, ')')},
    };
    for (const auto &row : expressions) {
        ok &= measure(row.name, [&] { calculator.calculate(row.expression); });
    }

    // Too deep: refused by the syntax check, with one error per bracket beyond the limit.
    const std::string tooDeep(inputLimit, '(');
    ok &= measure("32k brackets, refused", [&] {
        try {
            calculator.calculate(tooDeep);
        } catch (const calc::calcError &) {
        }
    });

    calculator.setExpression("2*(x+3)^2-1");
    ok &= measure("recalculate tokenized expression", [&] { calculator.calculate(); });

    ok &= measure("format auto/hex/time", [] {
        calc::realToString(1.0 / 3, calc::formatAuto, -1);
        calc::realToString(255, calc::formatHexadecimal, -1);
        calc::realToString(5415.25, calc::formatTime, -1);
    });

    for (int i = 0; i < 1000; ++i) {
        calc::calculator::setVariable("v" + std::to_string(i), i / 7.0);
    }
    char directory[] = "/tmp/tarnivox-bench-XXXXXX";
    if (::mkdtemp(directory)) {
        const std::string path = std::string(directory) + "/calcsettings";
        ok &= measure("state file write, 1200 entries",
                      [&] { calc::stateFile(calculator).writeFile(path); });
        ok &= measure("state file read and apply", [&] {
            calc::stateFile state;
            state.readFile(path);
            state.applyTo(calculator);
        });
        std::remove(path.c_str());
        ::rmdir(directory);
    }
    return ok ? 0 : 1;
}
