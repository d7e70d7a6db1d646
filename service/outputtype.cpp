#include "service/outputtype.h"

#include <QLatin1String>

namespace {

// Every output type with its stored word and the console's other spelling, in code order.
struct outputTypeName {
    outputType type;
    const char *word;
    const char *otherWord;
};

const outputTypeName outputTypeNames[] = {
    {outputAuto, "auto", nullptr},
    {outputBinary, "bin", "binary"},
    {outputOctal, "oct", "octal"},
    {outputDecimal, "dec", "decimal"},
    {outputHexadecimal, "hex", "hexadecimal"},
    {outputScientific, "scientific", "sci"},
    {outputTime, "time", nullptr},
};

const outputTypeName &nameOf(outputType type) {
    for (const outputTypeName &row : outputTypeNames) {
        if (row.type == type) {
            return row;
        }
    }
    return outputTypeNames[0];
}

} // namespace

const char *outputTypeWord(outputType type) {
    return nameOf(type).word;
}

const char *outputTypeOtherWord(outputType type) {
    return nameOf(type).otherWord;
}

bool outputTypeFromWord(const QString &word, outputType *type, outputTypeSpellings accepted) {
    for (const outputTypeName &row : outputTypeNames) {
        const bool matches = word == QLatin1String(row.word) ||
                             (accepted == storedOrOtherWord && row.otherWord != nullptr &&
                              word == QLatin1String(row.otherWord));
        if (matches) {
            *type = row.type;
            return true;
        }
    }
    return false;
}
