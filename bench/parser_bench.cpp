// Measures the expression engine side by side with muparser, a bytecode-compiling parser, on
// the same expressions: a fresh calculator and a fresh parser for every evaluation, as the
// window and the console front-end evaluate each line once. After the usual Google Benchmark
// table it prints a summary with our time divided by muparser's per case, and our time per
// input character; inputs longer than muparser accepts are measured for us alone. The summary
// uses processor time, which the load of other programs on the machine disturbs least.
//
// Run from the build folder: bench/tarnivox_parser_bench  (Google Benchmark options apply,
// e.g. --benchmark_filter=deep).

#include "engine/calculator.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

std::string repeat(const std::string &piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// "first" followed by as many copies of "piece" as fit into length characters.
std::string fill(const std::string &first, const std::string &piece, std::size_t length) {
    std::string text = first;
    while (text.size() + piece.size() <= length) {
        text += piece;
    }
    return text;
}

std::string nested(int depth) {
    return repeat("(", std::size_t(depth)) + "1" + repeat(")", std::size_t(depth));
}

struct benchCase {
    const char *name;
    std::string expression;
    bool compared; // false where muparser refuses the input
};

// Longest expression muparser accepts is one below its limit of 20000 characters.
constexpr std::size_t muparserLimit = 19999;
// The window's input line takes at most this many characters.
constexpr std::size_t inputLimit = 32767;

std::vector<benchCase> cases() {
    return {
        {"simple 2+3*4", "2+3*4", true},
        {"brackets", "(1+2)*((3-4)/(5+6))-(7*(8+9))", true},
        {"functions", "sin(1)+cos(2)*sqrt(9)-sqrt(sin(0.5)^2+4)", true},
        {"sum of 1000 terms", "1" + repeat("+1", 999), true},
        {"4000 chars mixed", fill("1", "+(2*3-4/5)^2-sqrt(16)*7", 4000), true},
        {"20000 chars bracket groups", fill("0", "+(1+2*3)", muparserLimit), true},
        {"200 deep brackets", nested(200), true},
        {"255 deep brackets", nested(255), true},
        {"32767 chars 1+1+...", fill("1", "+1", inputLimit), false},
        {"32767 chars bracket groups", fill("0", "+(1+2*3)", inputLimit), false},
    };
}

double sine(double x) {
    return std::sin(x);
}
double cosine(double x) {
    return std::cos(x);
}
double squareRoot(double x) {
    return std::sqrt(x);
}

void registerFunctions() {
    calc::calculator::setFunction("sin", new calc::cppMathFunction(sine, true));
    calc::calculator::setFunction("cos", new calc::cppMathFunction(cosine, true));
    calc::calculator::setFunction("sqrt", new calc::cppMathFunction(squareRoot, true));
}

double ours(const std::string &expression) {
    calc::calculator calculator(expression);
    return calculator.calculate();
}

double theirs(const std::string &expression) {
    mu::Parser parser;
    parser.SetExpr(expression);
    return parser.Eval();
}

void oursBenchmark(benchmark::State &state, const std::string &expression) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ours(expression));
    }
    state.counters["chars"] = double(expression.size());
}

void theirsBenchmark(benchmark::State &state, const std::string &expression) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(theirs(expression));
    }
    state.counters["chars"] = double(expression.size());
}

// The console table as usual, plus the summary of ratios at the end.
class ratioReporter : public benchmark::ConsoleReporter {
public:
    explicit ratioReporter(std::vector<benchCase> all) : all(std::move(all)) {}

    void ReportRuns(const std::vector<Run> &reports) override {
        for (const Run &run : reports) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                nanoseconds[run.benchmark_name()] =
                    run.GetAdjustedCPUTime() * (run.time_unit == benchmark::kNanosecond    ? 1
                                                : run.time_unit == benchmark::kMicrosecond ? 1e3
                                                : run.time_unit == benchmark::kMillisecond ? 1e6
                                                                                           : 1e9);
            }
        }
        ConsoleReporter::ReportRuns(reports);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-28s %13s %13s %8s %9s\n", "case", "tarnivox ns", "muparser ns", "ratio",
                    "ns/char");
        for (const benchCase &c : all) {
            const auto mine = nanoseconds.find(std::string("tarnivox/") + c.name);
            if (mine == nanoseconds.end()) {
                continue;
            }
            const auto other = nanoseconds.find(std::string("muparser/") + c.name);
            const double perChar = mine->second / double(c.expression.size());
            if (other != nanoseconds.end()) {
                std::printf("%-28s %13.0f %13.0f %7.2fx %9.1f\n", c.name, mine->second,
                            other->second, mine->second / other->second, perChar);
            } else {
                std::printf("%-28s %13.0f %13s %8s %9.1f\n", c.name, mine->second, "refused", "-",
                            perChar);
            }
        }
        std::fflush(stdout);
    }

private:
    std::vector<benchCase> all;
    std::map<std::string, double> nanoseconds;
};

} // namespace

int main(int argc, char **argv) {
    registerFunctions();
    const std::vector<benchCase> all = cases();

    // Both must agree on every compared case, or the comparison means nothing.
    bool agree = true;
    for (const benchCase &c : all) {
        try {
            const double mine = ours(c.expression);
            if (c.compared) {
                const double other = theirs(c.expression);
                if (std::fabs(mine - other) > 1e-9 * std::fmax(1.0, std::fabs(other))) {
                    std::fprintf(stderr, "%s: tarnivox gives %.17g, muparser %.17g\n", c.name, mine,
                                 other);
                    agree = false;
                }
            }
        } catch (const calc::calcError &failure) {
            std::fprintf(stderr, "%s: tarnivox fails: %s\n", c.name, failure.message.c_str());
            agree = false;
        } catch (const mu::Parser::exception_type &failure) {
            std::fprintf(stderr, "%s: muparser fails: %s\n", c.name, failure.GetMsg().c_str());
            agree = false;
        }
    }
    if (!agree) {
        return 1;
    }

    for (const benchCase &c : all) {
        benchmark::RegisterBenchmark((std::string("tarnivox/") + c.name).c_str(), oursBenchmark,
                                     c.expression);
        if (c.compared) {
            benchmark::RegisterBenchmark((std::string("muparser/") + c.name).c_str(),
                                         theirsBenchmark, c.expression);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    ratioReporter reporter(all);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
