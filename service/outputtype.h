#pragma once

#include "engine/format.h"

#include <QString>

#include <cstddef>

// How a result is shown; the values are fixed and stored by the interface as codes.
enum outputType {
    outputAuto = 0,
    outputBinary = 1,
    outputOctal = 2,
    outputDecimal = 3,
    outputHexadecimal = 4,
    outputScientific = 5,
    outputTime = 6
};

// Everything about one output type, in one row of outputTypeRows.
struct outputTypeRow {
    outputType type;
    // The word that names it in settings.ini and on the console ("auto", "bin", "hex", ...).
    const char *word;
    // The console's second spelling ("binary" beside "bin"), or nullptr.
    const char *otherWord;
    // The object name of its entry in the window's output-type menu.
    const char *actionName;
    // The entry's text, a source text of the context "MainWindow" ("&Binary").
    const char *menuText;
    // The engine format its results are written in. formatAuto shows a time (formatTime)
    // when the expression has ":".
    calc::resultFormat format;
};

// The output types in code order, outputAuto first; outputTypeCount rows.
extern const outputTypeRow outputTypeRows[];
extern const std::size_t outputTypeCount;

// The row of type; the automatic row for a value outside the enumeration.
const outputTypeRow &outputTypeRowOf(outputType type);

// The engine format a result of expr is written in for type.
calc::resultFormat outputTypeFormat(outputType type, const QString &expr);

// Which spellings of an output type outputTypeFromWord accepts.
enum outputTypeSpellings {
    // Only the word that settings.ini stores ("auto", "bin", "scientific", ...).
    storedWordOnly,
    // Also the console front-end's other spelling ("binary", "sci", ...).
    storedOrOtherWord
};

// The word that names type in settings.ini and on the console ("auto", "bin", "hex", ...).
const char *outputTypeWord(outputType type);
// The console's second spelling of type ("binary" beside "bin", "sci" beside "scientific"),
// or nullptr for a type that has none.
const char *outputTypeOtherWord(outputType type);
// Sets *type to the output type that word names exactly, letter case included, and returns
// true; false, with *type unchanged, when no accepted spelling matches.
bool outputTypeFromWord(const QString &word, outputType *type,
                        outputTypeSpellings accepted = storedWordOnly);
