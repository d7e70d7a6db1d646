// Evaluates arbitrary bytes with a calculator that has native and user-defined functions
// registered. The input's first line (up to the first line feed) becomes the body of the
// user-defined function "w", the rest is the expression; without a line feed the whole input
// is the expression. Besides crashes and sanitizer reports it checks what every evaluation
// guarantees, with the point and with the comma as the decimal mark: only calcError leaves
// calculate(), the token list is the same afterwards, the call stack is empty between
// calculations, every result formats in every format, and converting between the marks keeps
// every position.

#include "engine/calculator.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

calc::real square(calc::real x) {
    return x * x;
}

// Rejects negative arguments like a built-in does, and fails with a foreign exception for
// huge ones, so both error paths of the native kinds run.
calc::real picky(calc::real x) {
    if (x < 0) {
        throw calc::calcError("Invalid argument!", calc::errorArguments, x);
    }
    if (x > 1e6) {
        throw std::runtime_error("too big");
    }
    return x + 1;
}

calc::real sum(const std::vector<calc::real> &arguments) {
    calc::real total = 0;
    for (calc::real x : arguments) {
        total += x;
    }
    return total;
}

calc::real firstOfTwo(const std::vector<calc::real> &arguments) {
    if (arguments.size() != 2) {
        throw calc::calcError("Too many arguments", calc::errorArguments,
                              calc::real(arguments.size()));
    }
    return arguments[0];
}

struct engine {
    calc::calculator service{std::string(), true};
    calc::cppMathFunction squareFunction{square, false};
    calc::cppMathFunction pickyFunction{picky, false};
    calc::preDefinedMathFunction sumFunction{sum, false};
    calc::preDefinedMathFunction firstFunction{firstOfTwo, false};
    calc::userDefinedMathFunction *fuzzedBody;

    engine() {
        calc::calculator::setFunction("sq", &squareFunction);
        calc::calculator::setFunction("picky", &pickyFunction);
        calc::calculator::setFunction("sum", &sumFunction);
        calc::calculator::setFunction("first", &firstFunction);
        const struct {
            const char *name;
            const char *body;
        } userFunctions[] = {
            {"twice", "ARG0*2"},    {"add", "ARG0+ARG1"},   {"chain", "twice(ARG0)+add(ARG0,ARG1)"},
            {"self", "self(ARG0)"}, {"ping", "pong(ARG0)"}, {"pong", "ping(ARG0)"},
            {"broken", "1+"},       {"five", "5"},          {"callw", "w(ARG0,ARG1)"},
        };
        for (const auto &row : userFunctions) {
            calc::calculator::setFunction(row.name,
                                          new calc::userDefinedMathFunction(row.body, true));
        }
        fuzzedBody = new calc::userDefinedMathFunction(std::string(), true);
        calc::calculator::setFunction("w", fuzzedBody);
    }

    // Every run starts from the same variables, so a finding reproduces from its input alone.
    void resetVariables() {
        const calc::calculator::variableTable variables = calc::calculator::getVariables();
        for (const auto &entry : variables) {
            calc::calculator::deleteVariable(entry.first);
        }
        calc::calculator::setVariable("x", 4);
        calc::calculator::setVariable("pi", 3.141592653589793);
        calc::calculator::setVariable("ARG0", 7);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static engine shared;
    shared.resetVariables();

    const std::string input(reinterpret_cast<const char *>(data), size);
    const std::string::size_type lineEnd = input.find('\n');
    std::string expression = input;
    if (lineEnd != std::string::npos) {
        shared.fuzzedBody->setExpression(input.substr(0, lineEnd));
        expression = input.substr(lineEnd + 1);
    } else {
        shared.fuzzedBody->setExpression("ARG0-ARG1");
    }

    // Converting between the marks changes marks and separators only: every position stays.
    for (const calc::decimalMark from : {calc::decimalMark::point, calc::decimalMark::comma}) {
        const calc::decimalMark to =
            from == calc::decimalMark::point ? calc::decimalMark::comma : calc::decimalMark::point;
        if (calc::withDecimalMark(expression, from, to).size() != expression.size()) {
            std::abort();
        }
    }

    calc::calculator &calculator = shared.service;
    // Each input is read with either mark, twice each: the second calculation must find the
    // tokens as the first left them.
    for (int round = 0; round < 4; ++round) {
        if (round % 2 == 0) {
            calculator.mark = round == 0 ? calc::decimalMark::point : calc::decimalMark::comma;
            calculator.setExpression(expression);
        }
        calculator.tokenizeIfNeeded();
        const std::vector<calc::token> before = calculator.tokens;
        calc::real result = 0;
        bool succeeded = false;
        try {
            result = calculator.calculate();
            succeeded = true;
        } catch (const calc::calcError &failure) {
            if (failure.code < 0 || failure.code > 9 || failure.message.empty()) {
                std::abort();
            }
        }
        // Only calcError may leave calculate(); anything else ends the run here as a finding.
        if (calculator.tokens.size() != before.size()) {
            std::abort();
        }
        for (std::size_t i = 0; i < before.size(); ++i) {
            const calc::token &a = before[i], &b = calculator.tokens[i];
            if (a.type != b.type || a.text != b.text) {
                std::abort();
            }
        }
        if (!calc::userDefinedMathFunction::callStack.empty()) {
            std::abort();
        }
        if (succeeded) {
            for (int format = 0; format <= 7; ++format) {
                try {
                    (void)calc::realToString(result, format, -1);
                } catch (const calc::overflowError &) {
                }
            }
        }
    }
    return 0;
}
