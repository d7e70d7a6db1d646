// Reads arbitrary bytes as the engine state file and applies what was read. Checks that
// reading throws nothing but parseError or fileError code 2, that a buffer read without error
// applies, is captured again and written, and that the written file reads back to the same
// captured entries; and calls every applied function once.

#include "engine/calculator.h"
#include "fuzz/scratchpath.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
    for (const auto &entry : variables)
        calc::calculator::deleteVariable(entry.first);
    const calc::calculator::functionTable functions = calc::calculator::getFunctions();
    for (const auto &entry : functions)
        calc::calculator::deleteFunction(entry.first);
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
        if (failure.message != "Unknown version" && failure.message != "Corrupted file")
            std::abort();
        if (failure.fileName != files.input)
            std::abort();
        return 0;
    }
    // A fileError here would be a finding: the file exists and is readable.

    for (const auto &entry : state.entries) {
        if (entry.first.size() < 2 || (entry.first[0] != 'v' && entry.first[0] != 'f') ||
            !calc::stateFile::isValidName(entry.first.substr(1)))
            std::abort();
    }
    if (!state.applyTo(engine))
        std::abort();

    calc::stateFile captured(engine);
    captured.writeFile(files.output);
    calc::stateFile reread;
    reread.readFile(files.output);
    if (reread.entries != captured.entries)
        std::abort();

    // Every applied function once, with one argument; bodies are arbitrary expressions.
    for (const auto &entry : state.entries) {
        if (entry.first[0] != 'f')
            continue;
        try {
            engine.calculate(entry.first.substr(1) + "(1)");
        } catch (const calc::calcError &) {
        }
        if (!calc::userDefinedMathFunction::callStack.empty())
            std::abort();
    }
    return 0;
}
