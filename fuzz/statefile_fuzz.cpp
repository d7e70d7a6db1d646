// Reads arbitrary bytes as the engine state file and applies what was read. Checks that
// reading throws nothing but parseError or fileError code 2; that an input read without error
// ends with the zero byte of its last record (or is the version byte alone) and is refused
// once its last byte is cut off; that every variable read is a number that the stored text
// keeps exactly; that a buffer read without error applies, is captured again and written, and
// that the written file reads back to the same captured entries; that the tables prepared
// ahead from the same bytes put in what applying the entries did; and calls every applied
// function once.

#include "engine/calculator.h"
#include "fuzz/scratchpath.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// One scratch file per process; removed at exit.
struct scratchFiles {
    std::string input;
    std::string output;

    scratchFiles() {
        input = newScratchPath("state");
        output = input + ".out";
    }
    ~scratchFiles() {
        std::remove(input.c_str());
        std::remove(output.c_str());
    }
};

// Empties both tables, deleting the functions a previous run applied.
void resetEngine() {
    const calc::calculator::variableTable variables = calc::calculator::getVariables();
    for (const auto &entry : variables) {
        calc::calculator::deleteVariable(entry.first);
    }
    const calc::calculator::functionTable functions = calc::calculator::getFunctions();
    for (const auto &entry : functions) {
        calc::calculator::deleteFunction(entry.first);
    }
}

// The same double, bit for bit (NaNs by their sign only: the texts keep no payload).
bool sameNumber(calc::real a, calc::real b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    }
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Reading must fail with "Corrupted file".
void expectCorrupted(const std::string &path) {
    calc::stateFile state;
    try {
        state.readFile(path);
    } catch (const calc::parseError &failure) {
        if (failure.message == "Corrupted file") {
            return;
        }
    }
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static scratchFiles files;
    static calc::calculator engine(std::string(), false);
    // The tables outlive the run; what it applied is deleted again on every way out.
    struct cleanUp {
        cleanUp() { resetEngine(); }
        ~cleanUp() { resetEngine(); }
    } tables;
    writeBytes(files.input, data, size);

    calc::stateFile state;
    try {
        state.readFile(files.input);
    } catch (const calc::parseError &failure) {
        if (failure.message != "Unknown version" && failure.message != "Corrupted file") {
            std::abort();
        }
        if (failure.fileName != files.input) {
            std::abort();
        }
        return 0;
    }
    // A fileError here would be a finding: the file exists and is readable.

    // Only whole records load: the last byte is the zero after the last value, and without
    // it the file is damaged.
    if (size > 1) {
        if (data[size - 1] != 0) {
            std::abort();
        }
        writeBytes(files.input, data, size - 1);
        expectCorrupted(files.input);
    }

    for (const auto &entry : state.entries) {
        if (entry.first.size() < 2 || (entry.first[0] != 'v' && entry.first[0] != 'f') ||
            !calc::stateFile::isValidName(entry.first.substr(1))) {
            std::abort();
        }
    }
    if (!state.applyTo(engine)) {
        std::abort();
    }

    calc::stateFile captured(engine);
    // Every variable read is stored again as a text that gives back exactly the same number.
    for (const auto &entry : state.entries) {
        if (entry.first[0] != 'v') {
            continue;
        }
        const calc::real value = calc::parseNumber(entry.second);
        const calc::real applied = calc::calculator::getVariables().at(entry.first.substr(1));
        if (!sameNumber(applied, value)) {
            std::abort();
        }
        const auto stored = captured.entries.find(entry.first);
        if (stored == captured.entries.end() || stored->second != calc::realToStoredText(value) ||
            !sameNumber(calc::parseNumber(stored->second), value)) {
            std::abort();
        }
    }
    captured.writeFile(files.output);
    calc::stateFile reread;
    reread.readFile(files.output);
    if (reread.entries != captured.entries) {
        std::abort();
    }

    // The tables prepared ahead from the same bytes put in what the entries put in.
    calc::stateRecords records;
    records.take(std::string(reinterpret_cast<const char *>(data), size), files.input);
    calc::preparedTables prepared(records);
    resetEngine();
    records.applyTo(engine, false, &prepared);
    if (calc::stateFile(engine).entries != captured.entries) {
        std::abort();
    }

    // Every applied function once, with one argument; bodies are arbitrary expressions.
    for (const auto &entry : state.entries) {
        if (entry.first[0] != 'f') {
            continue;
        }
        try {
            engine.calculate(entry.first.substr(1) + "(1)");
        } catch (const calc::calcError &) {
        }
        if (!calc::userDefinedMathFunction::callStack.empty()) {
            std::abort();
        }
    }
    return 0;
}
