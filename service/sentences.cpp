// The sentences the user sees for the engine's errors and for the state file: one table of
// English patterns, translated in the context "QTCalc" when shown.

#include "service/sentences.h"

#include "service/definition.h"
#include "service/enginetext.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace {

// Where a placeholder takes its value from in an engine error.
enum argumentSource {
    // Fills an unused slot of a row. errorSentence() skips such a slot, so a pattern with one
    // marker gets exactly one arg() call.
    noArgument,
    textArgument,     // texts[index]
    numberArgument,   // numbers[index]
    positionArgument, // numbers[index] + 1: the engine counts positions from 0
    numberList        // every number, for an argument the user gave
};

// One value to put into a pattern: the source picks the list in the engine's error and the index
// picks the entry in it. A row holds three of these, the first meant for %1, the second for %2 and
// the third for %3.
struct placeholder {
    argumentSource source;
    // Counted from 0, in texts or numbers depending on the source. It has no effect for noArgument
    // and numberList, which read no single entry.
    std::size_t index;
};

// Stands in a row for any error of the row's code.
const calc::errorId anyError = calc::errorId::unlisted;

// One sentence of the error table, for one error of a code or (anyError) for every error of
// it. A null pattern means the engine's message followed by ": %1". bothTextsAtOnce fills %1
// and %2 in one step.
struct sentenceRow {
    calc::errorCode code;
    // With anyError the row matches on its code alone. An error whose own id is unlisted can
    // therefore match only such rows.
    calc::errorId id;
    // The English text is also the key of the translation, so changing even one character here
    // detaches the existing translations of that sentence.
    const char *pattern;
    // Must be listed in the order of the marker numbers, because each arg() call replaces the
    // lowest-numbered marker still left in the sentence. A translation may still move the markers
    // around freely.
    placeholder arguments[3];
    // When true, only the first two placeholders are read and the third is ignored.
    bool bothTextsAtOnce;
};

// Searched from the top, and the first matching row wins, so the anyError row of a code must stay
// below its specific rows or it would hide them. The codes errorMath and errorDefinition have no
// anyError row: an id not listed for them ends in the unknown-error sentence, except
// invalidFunctionBody, which errorSentence() handles before the search.
const sentenceRow sentenceTable[] = {
    {calc::errorUnknownToken,
     anyError,
     QT_TRANSLATE_NOOP("QTCalc", "Unknown token: '%1', at position %2"),
     {{textArgument, 0}, {positionArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorUnexpectedToken,
     calc::errorId::unexpectedToken,
     QT_TRANSLATE_NOOP("QTCalc", "Unexpected token: '%1', at position %2"),
     {{textArgument, 0}, {positionArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorUnexpectedToken,
     calc::errorId::malformedNumber,
     QT_TRANSLATE_NOOP("QTCalc", "Malformed number: '%1', at position %2"),
     {{textArgument, 0}, {positionArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorUnexpectedToken,
     calc::errorId::emptyBrackets,
     QT_TRANSLATE_NOOP("QTCalc", "Nothing between the brackets"),
     {{noArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorUnexpectedToken,
     anyError,
     QT_TRANSLATE_NOOP("QTCalc", "Unexpected token: '%1'"),
     {{textArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorUnclosedBrackets,
     anyError,
     QT_TRANSLATE_NOOP("QTCalc",
                       "You didn't close all brackets, %1 brackets still need to be closed!"),
     {{numberArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorInvalidExpression,
     anyError,
     QT_TRANSLATE_NOOP("QTCalc", "Invalid expression: '%1', in function %2"),
     {{textArgument, 0}, {textArgument, 1}, {noArgument, 0}},
     true},
    {calc::errorMath,
     calc::errorId::nonIntegerRoot,
     QT_TRANSLATE_NOOP("QTCalc", "The second operand of a root must be an integer"),
     {{noArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorMath,
     calc::errorId::nonIntegerPower,
     QT_TRANSLATE_NOOP("QTCalc", "The exponent of a power must be a whole number; for roots use ~"),
     {{noArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorMath,
     calc::errorId::negativeRoot,
     QT_TRANSLATE_NOOP("QTCalc", "Can't take root of %1"),
     {{numberArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorMath,
     calc::errorId::divisionByZero,
     QT_TRANSLATE_NOOP("QTCalc", "Can't divide by 0!"),
     {{noArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorMath,
     calc::errorId::moduloByZero,
     QT_TRANSLATE_NOOP("QTCalc", "Can't modulo by 0!"),
     {{noArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorArguments,
     calc::errorId::tooFewArguments,
     QT_TRANSLATE_NOOP("QTCalc", "To less arguments: %1 given, %2 expected in function %3"),
     {{numberArgument, 0}, {numberArgument, 1}, {textArgument, 0}},
     false},
    {calc::errorArguments,
     calc::errorId::tooManyArguments,
     QT_TRANSLATE_NOOP("QTCalc", "To many arguments: %1 given, %2 expected in function %3"),
     {{numberArgument, 0}, {numberArgument, 1}, {textArgument, 0}},
     false},
    {calc::errorArguments,
     anyError,
     QT_TRANSLATE_NOOP("QTCalc", "Invalid argument: %1, given to function %2"),
     {{numberList, 0}, {textArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorUnknownName,
     anyError,
     nullptr,
     {{textArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorEmptyExpression,
     anyError,
     QT_TRANSLATE_NOOP("QTCalc", "Can't calculate an empty expression!"),
     {{noArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorDefinition,
     calc::errorId::invalidFunctionName,
     QT_TRANSLATE_NOOP("QTCalc", "Not a valid function name: '%1', at position %2"),
     {{textArgument, 0}, {positionArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorDefinition,
     calc::errorId::builtinFunctionName,
     QT_TRANSLATE_NOOP("QTCalc", "%1 is a built-in function; give your own function another name"),
     {{textArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorDefinition,
     calc::errorId::parameterNotName,
     QT_TRANSLATE_NOOP("QTCalc", "A parameter must be a name, not '%1', at position %2"),
     {{textArgument, 0}, {positionArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorDefinition,
     calc::errorId::duplicateParameter,
     QT_TRANSLATE_NOOP("QTCalc", "The parameter %1 is given twice, at position %2"),
     {{textArgument, 0}, {positionArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorDefinition,
     calc::errorId::reservedName,
     QT_TRANSLATE_NOOP("QTCalc", "The name %1 is kept for the arguments of a call (ARG followed "
                                 "by digits), at position %2"),
     {{textArgument, 0}, {positionArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorDefinition,
     calc::errorId::unusedParameter,
     QT_TRANSLATE_NOOP("QTCalc", "The parameter %1 is not used in the body of the function, at "
                                 "position %2"),
     {{textArgument, 0}, {positionArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorDefinition,
     calc::errorId::emptyFunctionBody,
     QT_TRANSLATE_NOOP("QTCalc", "The function %1 has no body after '='"),
     {{textArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {calc::errorRecursion,
     anyError,
     QT_TRANSLATE_NOOP("QTCalc",
                       "A function may function may not (indirectly) call itself, %1 does"),
     {{textArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
};

// The composed patterns of code 7 for the messages the engine raises, so that the catalogue
// extraction sees them; any other message is looked up the same way at run time.
[[maybe_unused]] const char *const unknownNamePatterns[] = {
    QT_TRANSLATE_NOOP("QTCalc", "Unknown variable: %1"),
    QT_TRANSLATE_NOOP("QTCalc", "Unknown function: %1"),
};

// %1 takes the function's name and %2 a whole sentence, already translated, that describes the
// error inside the body. QT_TRANSLATE_NOOP only marks the text for extraction; the translation
// happens when the sentence is built.
const char *const invalidBodySentence =
    QT_TRANSLATE_NOOP("QTCalc", "The body of the function %1 is not well formed: %2");

// The fallback shared by errorSentence() and overflowSentence() for errors that their tables do
// not cover.
const char *const unknownErrorSentence =
    QT_TRANSLATE_NOOP("QTCalc", "An unknown error has occurred!");
const char *const outOfMemorySentence =
    QT_TRANSLATE_NOOP("QTCalc", "Not enough memory to calculate this expression!");

// Indexed by calc::overflowError::base.
const char *const overflowSentences[] = {
    QT_TRANSLATE_NOOP("QTCalc", "Value too big to convert to binary"),
    QT_TRANSLATE_NOOP("QTCalc", "Value too big to convert to octal"),
    QT_TRANSLATE_NOOP("QTCalc", "Value too big to convert to hexadecimal"),
};

// Indexed by stateFileProblem.
const char *const stateFileSentences[] = {
    QT_TRANSLATE_NOOP("QTCalc", "An unexpected error occurred while trying to save the settings!"),
    QT_TRANSLATE_NOOP("QTCalc", "Couldn't load the settings, the file seems to be corrupted!"),
    QT_TRANSLATE_NOOP("QTCalc", "An unexpected occurred error while loading the settings!"),
    QT_TRANSLATE_NOOP("QTCalc", "An unexpected error occurred while trying to load the settings!"),
};

// Shown where the engine supplied no value for a placeholder.
const char absentArgument[] = "?";

// Looks the pattern up at each call, so a sentence built after a change of language comes out in
// the new one. A pattern without a translation comes back as its English text. Extraction cannot
// see a text passed in through a variable, which is why the tables mark theirs with
// QT_TRANSLATE_NOOP.
QString translated(const char *pattern) {
    return QCoreApplication::translate("QTCalc", pattern);
}

// General format, six significant digits, C locale.
QString numberText(calc::real number) {
    // For example 2.5 gives "2.5" and 3 gives "3", while 1234567 has more than six digits before
    // the point and gives "1.23457e+06".
    return QString::number(number, 'g', 6);
}

// Turns one placeholder into text. The engine's lists may be shorter than a row expects, so each
// index is checked first; a case that finds no value leaves the switch and ends at the "?" below
// instead of reading past the list.
QString argumentText(const calc::calcError &err, const placeholder &where) {
    switch (where.source) {
    case textArgument:
        if (where.index < err.texts.size()) {
            return fromEngine(err.texts[where.index]);
        }
        break;
    case numberArgument:
        if (where.index < err.numbers.size()) {
            return numberText(err.numbers[where.index]);
        }
        break;
    case positionArgument:
        if (where.index < err.numbers.size()) {
            // An error at the first token carries 0 and is shown as position 1.
            return numberText(err.numbers[where.index] + 1);
        }
        break;
    case numberList:
        // A single argument is shown bare, as in "5"; several are shown like a call's list, so 1
        // and 2 give "(1, 2)". An empty list falls through to "?".
        if (err.numbers.size() == 1) {
            return numberText(err.numbers.front());
        }
        if (!err.numbers.empty()) {
            QStringList numbers;
            for (calc::real number : err.numbers) {
                numbers << numberText(number);
            }
            return QLatin1Char('(') + numbers.join(QLatin1String(", ")) + QLatin1Char(')');
        }
        break;
    case noArgument:
        return QString();
    }
    return QString::fromLatin1(absentArgument);
}

} // namespace

// Builds the sentence in three stages: an invalid function body is treated apart, other errors
// take the first matching row of the table, and an error without a row gets the general sentence.
// Nothing is cached, so calling it again with the same error gives the sentence in the language
// installed at that moment.
QString errorSentence(const calc::calcError &err) {
    // The sentence of the body's own syntax error, within the sentence of the definition.
    if (err.id == calc::errorId::invalidFunctionBody) {
        // The function calls itself for the error within the body, which ends only because
        // definitionBodyError() yields an error with another id. Both values go into one arg()
        // call, so a percent sign with a digit in the inner sentence is not mistaken for a marker.
        return translated(invalidBodySentence)
            .arg(argumentText(err, {textArgument, 0}), errorSentence(definitionBodyError(err)));
    }
    for (const sentenceRow &row : sentenceTable) {
        // The code must always agree; the id must agree too unless the row accepts any error of
        // that code.
        if (row.code != err.code || (row.id != anyError && row.id != err.id)) {
            continue;
        }
        // Without a pattern, the engine's message becomes part of the key: "Unknown variable" is
        // looked up as "Unknown variable: %1", the form listed in unknownNamePatterns. The
        // temporary string lives until the full expression ends, so the pointer from c_str() stays
        // valid during the lookup.
        QString sentence = row.pattern != nullptr ? translated(row.pattern)
                                                  : translated((err.message + ": %1").c_str());
        if (row.bothTextsAtOnce) {
            // Filling both markers in one pass matters because the first text is an expression.
            // With 5%2 in function f, two separate steps would treat the %2 of the expression as a
            // marker and show '5f'; one pass leaves it alone.
            sentence = sentence.arg(argumentText(err, row.arguments[0]),
                                    argumentText(err, row.arguments[1]));
        } else {
            for (const placeholder &where : row.arguments) {
                if (where.source != noArgument) {
                    sentence = sentence.arg(argumentText(err, where));
                }
            }
        }
        return sentence;
    }
    return translated(unknownErrorSentence);
}

// Base 0 selects the binary sentence, 1 the octal and 2 the hexadecimal one; a negative base or
// one of 3 and above gives the general sentence.
QString overflowSentence(const calc::overflowError &err) {
    // Taken from the array itself, so the accepted range grows when a sentence is added.
    const int bases = int(sizeof overflowSentences / sizeof overflowSentences[0]);
    if (err.base >= 0 && err.base < bases) {
        return translated(overflowSentences[err.base]);
    }
    return translated(unknownErrorSentence);
}

QString outOfMemorySentenceText() {
    return translated(outOfMemorySentence);
}

// The enumerator's value is used directly as the index, so a new stateFileProblem needs its
// sentence at the same position in stateFileSentences.
QString stateFileSentence(stateFileProblem problem) {
    return translated(stateFileSentences[problem]);
}

QString stateFileBusySentence(const QString &path) {
    return QCoreApplication::translate(
               "QTCalc", "The file %1 is in use by another program; nothing was saved in it.")
        .arg(path);
}

QString stateFolderMissingSentence(const QString &folder) {
    return QCoreApplication::translate(
               "QTCalc", "The folder %1 does not exist; the variables and functions were not "
                         "saved.")
        .arg(folder);
}

// An empty copy selects the sentence saying that the file was left alone and nothing was saved;
// otherwise the sentence names the copy, so the caller must pass its path exactly when one is
// made.
QString stateFileUnloadableSentence(const QString &path, const QString &copy) {
    if (copy.isEmpty()) {
        return QCoreApplication::translate("QTCalc",
                                           "The file %1 is not a state file that can be loaded; it "
                                           "was left as it is and nothing was saved in it.")
            .arg(path);
    }
    // Both paths are inserted in one pass, since a file name may itself contain something like
    // "%2".
    return QCoreApplication::translate("QTCalc",
                                       "The file %1 is not a state file that can be loaded. It "
                                       "is copied to %2 before anything is saved in its place.")
        .arg(path, copy);
}

// The translated sentence of the problem opens the text and brings its own closing punctuation,
// which is why the pattern has none after %1.
QString stateFileKeptSentence(stateFileProblem problem, const QString &path, const QString &copy) {
    return QCoreApplication::translate(
               "QTCalc", "%1 The file %2 is copied to %3 before anything is saved in its place.")
        .arg(stateFileSentence(problem), path, copy);
}

QString stateFileLinkSentence(const QString &path) {
    return QCoreApplication::translate("QTCalc",
                                       "The file %1 is a link that another user owns or could "
                                       "have made; it was neither read nor written.")
        .arg(path);
}

// The names are inserted as given, so a caller with several must join them first. The limit is
// spelled out in the text, so a change of the input line's length also needs a new text here and
// new translations.
QString stateFileLongFunctionSentence(const QString &names, const QString &path) {
    return QCoreApplication::translate("QTCalc",
                                       "The function %1 in %2 is longer than the 32,767 characters "
                                       "the input line holds and was left out.")
        .arg(names, path);
}

// Here path is the file the unsaved entries were taken from; the sentence does not name the file
// that the next save writes.
QString stateFileUnsavedSentence(const QString &path) {
    return QCoreApplication::translate("QTCalc",
                                       "Variables and functions that could not be saved last time "
                                       "were taken from %1; they are saved with the next save.")
        .arg(path);
}
