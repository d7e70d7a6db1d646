/*
 * Keeps the output types in one constant table and answers each lookup by scanning it, by code or
 * by word. The format and word functions go through the row lookup, so a code outside the
 * enumeration gets the first row's answers.
 */
#include "service/outputtype.h"

#include <QCoreApplication>
#include <QLatin1String>

// The macro only marks a menu text for extraction; the row keeps the English source, to be
// translated where it is shown.
const outputTypeRow outputTypeRows[] = {
    {outputAuto, "auto", nullptr, "action_Auto_detect",
     QT_TRANSLATE_NOOP("MainWindow", "&Auto detect"), calc::formatAuto},
    {outputBinary, "bin", "binary", "actionBinary", QT_TRANSLATE_NOOP("MainWindow", "&Binary"),
     calc::formatBinary},
    {outputOctal, "oct", "octal", "actionOctal", QT_TRANSLATE_NOOP("MainWindow", "&Octal"),
     calc::formatOctal},
    {outputDecimal, "dec", "decimal", "actionDecimal", QT_TRANSLATE_NOOP("MainWindow", "&Decimal"),
     calc::formatDecimal},
    {outputHexadecimal, "hex", "hexadecimal", "actionHexadecimal",
     QT_TRANSLATE_NOOP("MainWindow", "&Hexadecimal"), calc::formatHexadecimal},
    {outputScientific, "scientific", "sci", "actionScientific",
     QT_TRANSLATE_NOOP("MainWindow", "&Scientific"), calc::formatScientific},
    {outputTime, "time", nullptr, "actionTime", QT_TRANSLATE_NOOP("MainWindow", "&Time"),
     calc::formatTime},
};

// Counted here because the header's declaration leaves the array's size open.
const std::size_t outputTypeCount = sizeof outputTypeRows / sizeof outputTypeRows[0];

const outputTypeRow &outputTypeRowOf(outputType type) {
    for (const outputTypeRow &row : outputTypeRows) {
        if (row.type == type) {
            return row;
        }
    }
    return outputTypeRows[0];
}

calc::resultFormat outputTypeFormat(outputType type, const QString &expr) {
    const calc::resultFormat format = outputTypeRowOf(type).format;
    // Only the automatic type gives way to a colon: "1:30" under outputHexadecimal stays
    // hexadecimal.
    if (format == calc::formatAuto && expr.contains(QLatin1Char(':'))) {
        return calc::formatTime;
    }
    return format;
}

const char *outputTypeWord(outputType type) {
    return outputTypeRowOf(type).word;
}

const char *outputTypeOtherWord(outputType type) {
    return outputTypeRowOf(type).otherWord;
}

bool outputTypeFromWord(const QString &word, outputType *type, outputTypeSpellings accepted) {
    for (const outputTypeRow &row : outputTypeRows) {
        // Without the null test an empty word would match outputAuto, as QLatin1String(nullptr) is
        // empty.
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
