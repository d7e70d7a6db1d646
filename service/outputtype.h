#pragma once

#include <QString>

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
