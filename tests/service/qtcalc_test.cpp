/*
 * Drives the calculator service from outside and checks the texts, signals, tables and state file
 * it produces. Expressions go in through the fixture's evaluate, through the service's own
 * evaluate, or through preview; errors are also handed straight to the service's slot, to reach
 * sentences without an expression. Signal spies tell what was emitted and how often. Several tests
 * save, recreate the service and load again, so what they check has gone through the file
 * calcsettings. Steps inside a test build on each other, because the variables, the functions, the
 * last expression and the last error stay in the service between calls.
 */
#include "service/qtcalc.h"
#include "tests/support/qtsupport.h"
#include "tests/support/servicefixture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

// These types stand in columns of the data tables, so QTest must be able to store them as
// meta-type values. The macros have to stand at global scope and before the first addColumn that
// uses the type.
Q_DECLARE_METATYPE(outputType)
Q_DECLARE_METATYPE(angleType)
Q_DECLARE_METATYPE(outputTypeSpellings)

namespace {

// Answers every lookup in the context "QTCalc" with a marked copy of the source text.
class markingTranslator : public QTranslator {
public:
    // A QTranslator without loaded messages counts as empty, and installTranslator refuses an
    // empty one. Without this override the QVERIFY around each installation would fail, although
    // translate below needs no file.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override {
        // A null string means that there is no translation here, so Qt goes on to the source text.
        // Texts of other contexts stay unmarked, and a mark in a result proves that the sentence
        // was looked up under QTCalc.
        if (QByteArray(context) != "QTCalc") {
            return QString();
        }
        return QStringLiteral("[nl] ") + QString::fromLatin1(sourceText);
    }
};

using testsupport::readFile;
using testsupport::writeFile;

// Bytes of a literal that may hold zero bytes.
template <std::size_t size> QByteArray bytes(const char (&text)[size]) {
    // The array of a literal counts the zero byte that the compiler appends, so one is taken off,
    // while zero bytes written in the literal stay. For "v\0" the array has three elements and the
    // result two bytes. Without an explicit size QByteArray would stop at the first zero.
    return QByteArray(text, int(size - 1));
}

} // namespace

// The fixture is a private base, which gives the tests service, evaluate and recreateService
// without making them part of the QObject's interface. QObject has to come first in the list of
// bases, as moc requires.
class tst_QTCalc : public QObject, private testsupport::serviceFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void errorSentences_data();
    void errorSentences();
    void overflowSentences_data();
    void overflowSentences();
    void expressionErrors_data();
    void expressionErrors();
    void errorPlaces_data();
    void errorPlaces();
    void noInputAnswersTheUnknownError();
    void sentencesAreTranslated();
    void lastErrorRendersInTheInstalledLanguage();

    void outputTypes_data();
    void outputTypes();
    // Runs over the same rows as outputTypes, so the emitted and the returned outcome are held
    // against one set of expectations. A row added to outputTypes_data is tested on both roads.
    void evaluateReturnsWhatCalculateEmits_data() { outputTypes_data(); }
    void evaluateReturnsWhatCalculateEmits();
    void outputTypeWords_data();
    void outputTypeWords();
    void typeChangesShowOnRecalculate();
    void recalculate();

    void builtins_data();
    void builtins();
    void everydayFunctions_data();
    void everydayFunctions();
    void storedNamesKeepWinningOverBuiltins();
    void ansHoldsTheLastResult_data();
    void ansHoldsTheLastResult();
    void ansIsSavedWithTheVariables();
    void groupedResultsReadBack_data();
    void groupedResultsReadBack();
    void randStaysInRange_data();
    void randStaysInRange();
    void memberFunction();

    void previewShowsWhatReturnWould_data();
    void previewShowsWhatReturnWould();
    void previewChangesNothing();
    void callLeavesNoArgumentVariables();
    void definitions_data();
    void definitions();
    void definitionErrors_data();
    void definitionErrors();
    void definitionsReplaceAndKeepTheRest();
    void longDefinition();

    void tablesAfterConstruction();
    void management_data();
    void management();

    void loadSettings_data();
    void loadSettings();
    void saveSettings();
    void newContentKeepsTheFunctionObject();
    void namesChangedListsWhatChanged_data();
    void namesChangedListsWhatChanged();
};

// QTest calls this before each row and not just once for a test, so no variable, function or last
// expression reaches the next row. Tests depend on that: a row expecting ans to be 0, or
// lastErrorSentence to be empty, holds only on a service that has calculated nothing.
void tst_QTCalc::init() {
    startService();
}

void tst_QTCalc::cleanup() {
    stopService();
}

// Every sentence of the error table, from the engine error as the engine builds it.
void tst_QTCalc::errorSentences_data() {
    // The first four columns are what a calcError is built from: message, code, texts and numbers.
    // The last is the sentence the service must make of them. Code and message together choose the
    // sentence; the texts and numbers fill its gaps.
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<QString>("sentence");

    // The engine counts positions from 0 and the sentence counts from 1, so the number 1 is shown
    // as position 2.
    QTest::newRow("unknown token, position counted from 1")
        << "Unknown token" << 1 << QStringList{"$"} << QList<double>{1}
        << "Unknown token: '$', at position 2";
    QTest::newRow("unexpected token with position")
        << "Unexpected token" << 2 << QStringList{"+"} << QList<double>{0}
        << "Unexpected token: '+', at position 1";
    // The code is the same as in the row before, but the message differs, and the number 4 must
    // not be shown as a position. Choosing the sentence by code alone would print one.
    QTest::newRow("unexpected token id, no position")
        << "Unexpected token id" << 2 << QStringList{"x"} << QList<double>{4}
        << "Unexpected token: 'x'";
    QTest::newRow("unclosed brackets")
        << "Unclosed bracket(s)" << 3 << QStringList{} << QList<double>{2}
        << "You didn't close all brackets, 2 brackets still need to be closed!";
    QTest::newRow("invalid expression in a function")
        << "Invalid expression in the function" << 4 << QStringList{"1+", "f"} << QList<double>{}
        << "Invalid expression: '1+', in function f";
    // The first text itself contains %2, which looks like a placeholder. If the texts were filled
    // in one after the other, the second step would replace that %2 as well and give 'ARG0f'.
    // Filling both in one step leaves inserted text alone, so ARG0%2 survives.
    QTest::newRow("invalid expression, both texts filled in one step")
        << "Invalid expression in the function" << 4 << QStringList{"ARG0%2", "f"}
        << QList<double>{} << "Invalid expression: 'ARG0%2', in function f";
    QTest::newRow("non integer root")
        << "Non integer root" << 5 << QStringList{} << QList<double>{0.5}
        << "The second operand of a root must be an integer";
    QTest::newRow("root of a negative value") << "Root of a negative value" << 5 << QStringList{}
                                              << QList<double>{-4} << "Can't take root of -4";
    QTest::newRow("division by zero")
        << "Division by 0" << 5 << QStringList{} << QList<double>{0} << "Can't divide by 0!";
    QTest::newRow("modulo by zero")
        << "Modulo by 0" << 5 << QStringList{} << QList<double>{0} << "Can't modulo by 0!";
    // Code 5 covers several sentences that only the message tells apart. A message that is not
    // among them ends in the general sentence instead of a wrong one.
    QTest::newRow("unknown math message") << "Something else" << 5 << QStringList{}
                                          << QList<double>{} << "An unknown error has occurred!";
    QTest::newRow("too few arguments")
        << "Too less arguments" << 6 << QStringList{"f"} << QList<double>{0, 1}
        << "To less arguments: 0 given, 1 expected in function f";
    QTest::newRow("too many arguments")
        << "Too many arguments" << 6 << QStringList{"sin"} << QList<double>{2, 1}
        << "To many arguments: 2 given, 1 expected in function sin";
    QTest::newRow("invalid argument with its number")
        << "Invalid argument!" << 6 << QStringList{"faculty"} << QList<double>{-1.5}
        << "Invalid argument: -1.5, given to function faculty";
    // The count of numbers decides the form: one number stands alone as in the row before, several
    // are joined in brackets as (6, 5), and without a number the next row expects a question mark.
    QTest::newRow("invalid argument list")
        << "Invalid argument!" << 6 << QStringList{"rand"} << QList<double>{6, 5}
        << "Invalid argument: (6, 5), given to function rand";
    QTest::newRow("invalid argument without a number")
        << "Invalid argument!" << 6 << QStringList{"rand"} << QList<double>{}
        << "Invalid argument: ?, given to function rand";
    QTest::newRow("unknown variable") << "Unknown variable" << 7 << QStringList{"-x"}
                                      << QList<double>{} << "Unknown variable: -x";
    QTest::newRow("unknown function")
        << "Unknown function" << 7 << QStringList{"g"} << QList<double>{} << "Unknown function: g";
    QTest::newRow("empty expression") << "Empty expression" << 8 << QStringList{} << QList<double>{}
                                      << "Can't calculate an empty expression!";
    QTest::newRow("recursion")
        << "A function may not (indirectly) call itself" << 9 << QStringList{"f"} << QList<double>{}
        << "A function may function may not (indirectly) call itself, f does";
    QTest::newRow("unknown error") << "Unknown error occurred" << 0 << QStringList{}
                                   << QList<double>{} << "An unknown error has occurred!";
    // The code lies outside the known ones, and texts and numbers are given all the same. The
    // answer must be the general sentence; the code must not be used to reach past the end of a
    // table.
    QTest::newRow("code beyond the table") << "Unexpected" << 12 << QStringList{"x"}
                                           << QList<double>{1} << "An unknown error has occurred!";
    // Numbers in sentences have six significant digits, so 1234567 is rounded and written with an
    // exponent as 1.23457e+06. Results have up to fifteen or so; the two formats must not be mixed
    // up.
    QTest::newRow("numbers in six significant digits")
        << "Unclosed bracket(s)" << 3 << QStringList{} << QList<double>{1234567}
        << "You didn't close all brackets, 1.23457e+06 brackets still need to be closed!";
    // The sentence needs a text and a number, but the error brings neither. Each gap shows a
    // question mark, so an incomplete error still gives a sentence and no read beyond the end of
    // the lists.
    QTest::newRow("absent arguments are never read")
        << "Unknown token" << 1 << QStringList{} << QList<double>{}
        << "Unknown token: '?', at position ?";
}

void tst_QTCalc::errorSentences() {
    QFETCH(QString, message);
    QFETCH(int, code);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, numbers);
    QFETCH(QString, sentence);

    // The engine works with std::string and std::vector, so the Qt types of the table are
    // converted here. The range constructor used for the numbers also converts each double to
    // calc::real.
    std::vector<std::string> engineTexts;
    for (const QString &text : texts) {
        engineTexts.push_back(text.toStdString());
    }
    const calc::calcError err(message.toStdString(), calc::errorCode(code), engineTexts,
                              std::vector<calc::real>(numbers.begin(), numbers.end()));
    QSignalSpy results(service.get(), &QTCalc::result);
    QSignalSpy errors(service.get(), &QTCalc::error);
    // The slot is called by its name, with no need for it to be public. The direct connection runs
    // it before invokeMethod returns, so the spies can be read right after. QVERIFY catches the
    // case in which no slot of that name and argument type is found.
    QVERIFY(QMetaObject::invokeMethod(service.get(), "calcErrorOccurred", Qt::DirectConnection,
                                      Q_ARG(calc::calcError, err)));
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.at(0).at(0).toString(), sentence);
    QCOMPARE(results.at(0).at(1).toBool(), true);
    // A failed calculation is reported through result with the flag set. The error signal stays
    // silent here; loadSettings is the test that expects it, for trouble with the state file.
    QCOMPARE(errors.count(), 0);
}

void tst_QTCalc::overflowSentences_data() {
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("sentence");
    // The number is the one that overflowError is built with: 0 stands for binary, 1 for octal and
    // 2 for hexadecimal. These are not the values of outputType, which the tests name by their
    // enumerators.
    QTest::newRow("binary") << 0 << "Value too big to convert to binary";
    QTest::newRow("octal") << 1 << "Value too big to convert to octal";
    QTest::newRow("hexadecimal") << 2 << "Value too big to convert to hexadecimal";
}

void tst_QTCalc::overflowSentences() {
    QFETCH(int, base);
    QFETCH(QString, sentence);
    QSignalSpy results(service.get(), &QTCalc::result);
    // The slot has the same name as the one for calcError; the type given in Q_ARG selects the
    // overload that takes an overflowError.
    QVERIFY(QMetaObject::invokeMethod(service.get(), "calcErrorOccurred", Qt::DirectConnection,
                                      Q_ARG(calc::overflowError, calc::overflowError(base))));
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.at(0).at(0).toString(), sentence);
    QCOMPARE(results.at(0).at(1).toBool(), true);
}

// The same sentences on the real road: expression, engine, service.
void tst_QTCalc::expressionErrors_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("unclosed bracket")
        << "(1+2"
        << "You didn't close all brackets, 1 brackets still need to be closed!";
    QTest::newRow("unknown token at 0") << "$"
                                        << "Unknown token: '$', at position 1";
    // After the unknown character the number 3 also stands where an operator belongs. Only the
    // error furthest to the left is reported, so the user is led to the place where the trouble
    // starts.
    QTest::newRow("first of two syntax errors") << "2$3"
                                                << "Unknown token: '$', at position 2";
    QTest::newRow("trailing operator") << "1+"
                                       << "Unexpected token: '+', at position 2";
    // Two things are wrong, the operator without a right operand and the open bracket; the
    // operator is reported. Its position is 5, its own place in the line, and not the end of the
    // text after the three blanks.
    QTest::newRow("trailing operator before blanks") << "(2*3-   "
                                                     << "Unexpected token: '-', at position 5";
    QTest::newRow("division by zero") << "1/0"
                                      << "Can't divide by 0!";
    QTest::newRow("modulo by zero") << "5%0"
                                    << "Can't modulo by 0!";
    QTest::newRow("two arguments to sin")
        << "sin(1,2)"
        << "To many arguments: 2 given, 1 expected in function sin";
    QTest::newRow("empty") << ""
                           << "Can't calculate an empty expression!";
    QTest::newRow("unknown variable") << "nothing+1"
                                      << "Unknown variable: nothing";
    QTest::newRow("unknown function") << "nothing(1)"
                                      << "Unknown function: nothing";
    QTest::newRow("only blanks") << "   "
                                 << "Can't calculate an empty expression!";
    QTest::newRow("empty brackets") << "()"
                                    << "Nothing between the brackets";
    // Blanks between brackets count as nothing, and the check also holds deep inside an argument.
    // The sentence is about the brackets and not about a wrong number of arguments to sin.
    QTest::newRow("empty brackets inside an argument") << "sin(2*( ))"
                                                       << "Nothing between the brackets";
    QTest::newRow("malformed number before a blank") << "1.2.3 +1"
                                                     << "Malformed number: '1.2.3', at position 1";
    // A leading zero makes a number octal, and 9 is no octal digit, so 09 is malformed and not
    // read as nine. The number starts at index 2, which the sentence gives as position 3.
    QTest::newRow("malformed octal number before a blank")
        << "2+09 +1"
        << "Malformed number: '09', at position 3";
    QTest::newRow("factorial sign without an operand") << "2*!3"
                                                       << "Unexpected token: '!', at position 3";
}

void tst_QTCalc::expressionErrors() {
    QFETCH(QString, expression);
    QFETCH(QString, sentence);
    bool failed = false;
    QCOMPARE(evaluate(expression, &failed), sentence);
    QVERIFY(failed);
}

// What the window selects after a failure: the offending text where it starts.
void tst_QTCalc::errorPlaces_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    // Places count from 0, as a selection in a line of text does, while the sentences count from
    // 1: the same input gives place 0 here and position 1 in expressionErrors_data.
    QTest::newRow("malformed number before a blank") << "1.2.3 +1"
                                                     << "1.2.3" << 0;
    QTest::newRow("malformed octal number before a blank") << "2+09 +1"
                                                           << "09" << 2;
    // The leading blanks are part of the typed line, so they count: the number starts at index 2.
    // Counting after the blanks were taken out would select the wrong characters.
    QTest::newRow("malformed number after blanks") << "  09"
                                                   << "09" << 2;
    QTest::newRow("empty brackets: the opening one") << "1+( )"
                                                     << "(" << 2;
    // A minus directly before a bracket forms one token with it. The place is therefore that of
    // the minus, index 2, and the text has both characters.
    QTest::newRow("empty negated brackets") << "2*-()"
                                            << "-(" << 2;
    // The position -1 means that there is a text but no known place for it. With an empty text, as
    // in the next row, there is nothing to show at all.
    QTest::newRow("unknown name: no position") << "1+nothing"
                                               << "nothing" << -1;
    QTest::newRow("division by zero: nothing to select") << "1/0"
                                                         << "" << -1;
}

void tst_QTCalc::errorPlaces() {
    QFETCH(QString, expression);
    QFETCH(QString, text);
    QFETCH(int, position);
    bool failed = false;
    evaluate(expression, &failed);
    QVERIFY(failed);
    QCOMPARE(service->lastErrorPlace().text, text);
    QCOMPARE(service->lastErrorPlace().position, position);
}

// Every input a user can type is answered with what is wrong with it: the sentence for
// internal failures never comes from the calculator fuzz target's seeds (the first line of a
// seed is the body of the function w, as the fuzz target reads it) nor from any input of up
// to four pieces of the language.
void tst_QTCalc::noInputAnswersTheUnknownError() {
    // Must stay equal to the sentence the service gives for an internal failure. If the wording
    // changed in the service only, no input would match here and the test would pass without
    // checking anything; errorSentences_data holds the same wording and fails in that case.
    const QString unknownSentence = QStringLiteral("An unknown error has occurred!");
    const struct {
        const char *name;
        const char *body;
    } userFunctions[] = {
        {"twice", "ARG0*2"},    {"add", "ARG0+ARG1"},   {"chain", "twice(ARG0)+add(ARG0,ARG1)"},
        {"self", "self(ARG0)"}, {"ping", "pong(ARG0)"}, {"pong", "ping(ARG0)"},
        {"broken", "1+"},       {"five", "5"},          {"callw", "w(ARG0,ARG1)"},
        {"f", "ARG0-1"},        {"w", "ARG0-ARG1"},
    };
    // Bodies with errors are accepted here and fail only when they are called. The set covers a
    // function calling itself, two calling each other, a broken body, one without arguments, and
    // calls within calls, so that short inputs reach the engine's less common failures.
    for (const auto &row : userFunctions) {
        service->setFunc(QString::fromLatin1(row.name), QString::fromLatin1(row.body));
    }
    QStringList offenders;
    qsizetype tried = 0;
    const auto attempt = [&](const QString &expression) {
        ++tried;
        const calcOutcome outcome = service->evaluate(expression);
        // After 20 offenders no more are kept, which keeps the failure message readable. The
        // attempts go on, so the count in tried stays right.
        if (outcome.failed && outcome.text == unknownSentence && offenders.size() < 20) {
            offenders << expression;
        }
    };

    const QDir seeds(QStringLiteral(TARNIVOX_CALCULATOR_SEEDS));
    const QStringList seedNames = seeds.entryList(QDir::Files);
    // A missing or nearly empty directory gives a short list and no error of its own. Without this
    // check the loop below would do nothing and the test would still pass.
    QVERIFY(seedNames.size() > 100);
    for (const QString &name : seedNames) {
        const QByteArray seed = readFile(seeds.filePath(name));
        // The first line of a seed is the body of w and the rest is the expression. From a seed
        // with "ARG0*3", a line end and "w(1,2)", the body is ARG0*3 and the expression w(1,2). A
        // seed without a line end is an expression as a whole, and w gets its usual body.
        const qsizetype lineEnd = seed.indexOf('\n');
        // Set again for each seed, because an earlier expression may have assigned to x. A seed
        // then gives the same answer whatever ran before it.
        service->setVar(QStringLiteral("x"), 4);
        service->setFunc(QStringLiteral("w"), lineEnd < 0 ? QStringLiteral("ARG0-ARG1")
                                                          : QString::fromUtf8(seed.left(lineEnd)));
        attempt(QString::fromUtf8(lineEnd < 0 ? seed : seed.mid(lineEnd + 1)));
    }
    // The last seed has left its own body in w. The usual one is put back, so that the sequences
    // below do not depend on which file came last.
    service->setFunc(QStringLiteral("w"), QStringLiteral("ARG0-ARG1"));

    // Every sequence of one to four pieces: numbers, names, calls, every operator and sign.
    const char *const pieces[] = {"1", "0", ".", ":", "e", "x", "f", "(", ")", ",",
                                  "-", "+", "*", "/", "^", "~", "%", "!", "=", " "};
    const int count = int(std::size(pieces));
    for (int length = 1; length <= 4; ++length) {
        // Becomes the count of pieces to the power of length: 20, 400, 8000 and 160000 for the
        // four lengths, 168420 expressions together.
        int combinations = 1;
        for (int i = 0; i < length; ++i) {
            combinations *= count;
        }
        for (int number = 0; number < combinations; ++number) {
            QString expression;
            // Reads number as a numeral in base 20 with the lowest digit first, each digit
            // choosing a piece. For length 2, number 20 gives digit 0 and then digit 1, so the
            // text is "10". Counting i up to length keeps the leading zero digits, which stand for
            // the piece at index 0; stopping when rest reaches 0 would lose those sequences.
            for (int rest = number, i = 0; i < length; ++i, rest /= count) {
                expression += QLatin1String(pieces[rest % count]);
            }
            attempt(expression);
        }
    }
    // Proves that the loops really ran. The sequences alone are 168420, so the limit leaves room
    // to shorten the list of pieces a little, but not to drop the sequences of four.
    QVERIFY(tried >= 100000 + seedNames.size());
    QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QStringLiteral(" | "))));
}

void tst_QTCalc::sentencesAreTranslated() {
    // The texts are collected while the translator is installed and compared after it is removed.
    // A failed QCOMPARE leaves the function at once, so comparing earlier would skip the removal.
    markingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString division = evaluate("1/0");
    const QString unknown = evaluate("nothing+1");
    const QString position = evaluate("1+");
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(division, QString("[nl] Can't divide by 0!"));
    // The composed pattern is looked up before its placeholder is filled.
    QCOMPARE(unknown, QString("[nl] Unknown variable: nothing"));
    QCOMPARE(position, QString("[nl] Unexpected token: '+', at position 2"));
}

// The last error is rendered anew from the engine's error, so a language installed after the
// evaluation shows; a result ends it.
void tst_QTCalc::lastErrorRendersInTheInstalledLanguage() {
    // Before the first calculation there is no error to render, and the sentence is empty.
    QCOMPARE(service->lastErrorSentence(), QString());
    QCOMPARE(evaluate("nothing+1"), QString("Unknown variable: nothing"));
    QCOMPARE(service->lastErrorSentence(), QString("Unknown variable: nothing"));
    markingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Nothing is calculated between installing the translator and this call, so the marked text
    // can only come from rendering the kept error again. After the removal the plain sentence is
    // back, which shows that no finished text is stored in between.
    const QString marked = service->lastErrorSentence();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(marked, QString("[nl] Unknown variable: nothing"));
    QCOMPARE(service->lastErrorSentence(), QString("Unknown variable: nothing"));

    // An overflow is a different error type from the engine's calcError, yet it is kept and
    // rendered in the same way. The number 4294967296 is 2^32, one more than 32 bits hold. The
    // result 101 that follows clears the kept error.
    service->setOutputType(outputBinary);
    QCOMPARE(evaluate("4294967296"), QString("Value too big to convert to binary"));
    QCOMPARE(service->lastErrorSentence(), QString("Value too big to convert to binary"));
    QCOMPARE(evaluate("5"), QString("101"));
    QCOMPARE(service->lastErrorSentence(), QString());
}

void tst_QTCalc::outputTypes_data() {
    QTest::addColumn<outputType>("type");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("failed");

    QTest::newRow("auto, number") << outputAuto << "1/4"
                                  << "0.25" << false;
    // A time is calculated in seconds and 1:30 means one hour and thirty minutes, that is 5400.
    // The colon in the expression makes the automatic type write it as a time.
    QTest::newRow("auto, time literal") << outputAuto << "1:30"
                                        << "01:30:00" << false;
    // It is enough that a colon stands somewhere in the expression: 45 seconds times 2 is 90,
    // written as 00:01:30. The value itself is a plain number and does not remember that it came
    // from a time.
    QTest::newRow("auto, colon anywhere") << outputAuto << "0:0:45*2"
                                          << "00:01:30" << false;
    QTest::newRow("binary") << outputBinary << "5"
                            << "101" << false;
    // The leading zero is how an octal number is written and read, so the result 010 can be typed
    // again and means eight.
    QTest::newRow("octal") << outputOctal << "8"
                           << "010" << false;
    // The decimal type writes the whole number out, where the automatic one would use an exponent
    // for a value of this size.
    QTest::newRow("decimal") << outputDecimal << "1e20"
                             << "100000000000000000000" << false;
    QTest::newRow("hexadecimal") << outputHexadecimal << "255"
                                 << "0xff" << false;
    QTest::newRow("scientific") << outputScientific << "1500"
                                << "1.5e3" << false;
    QTest::newRow("time") << outputTime << "5400"
                          << "01:30:00" << false;
    QTest::newRow("binary overflow") << outputBinary << "4294967296"
                                     << "Value too big to convert to binary" << true;
    // The limit holds for the size of the number and not only for positive ones: -4294967296 is as
    // far out as 2^32 in the row before.
    QTest::newRow("octal overflow") << outputOctal << "-4294967296"
                                    << "Value too big to convert to octal" << true;
    QTest::newRow("hexadecimal overflow") << outputHexadecimal << "2^40"
                                          << "Value too big to convert to hexadecimal" << true;
}

void tst_QTCalc::outputTypes() {
    QFETCH(outputType, type);
    QFETCH(QString, expression);
    QFETCH(QString, text);
    QFETCH(bool, failed);
    service->setOutputType(type);
    QCOMPARE(service->getOutputType(), type);
    // Set to the opposite of what is expected, so the comparison below fails when evaluate does
    // not write the flag.
    bool errorOccurred = !failed;
    QCOMPARE(evaluate(expression, &errorOccurred), text);
    QCOMPARE(errorOccurred, failed);
}

// The console's road: evaluate() and evaluateAgain() return the outcome that calculate() and
// recalculate() emit, and emit nothing themselves.
void tst_QTCalc::evaluateReturnsWhatCalculateEmits() {
    QFETCH(outputType, type);
    QFETCH(QString, expression);
    QFETCH(QString, text);
    QFETCH(bool, failed);
    service->setOutputType(type);
    QSignalSpy results(service.get(), &QTCalc::result);
    // This is the service's own evaluate and not the fixture's helper of the same name: it returns
    // the outcome and must leave the spy empty. The helper goes the way that emits, as
    // typeChangesShowOnRecalculate shows by counting it.
    const calcOutcome first = service->evaluate(expression);
    const calcOutcome again = service->evaluateAgain();
    QCOMPARE(results.count(), 0);
    QCOMPARE(first.text, text);
    QCOMPARE(first.failed, failed);
    QCOMPARE(again.text, text);
    QCOMPARE(again.failed, failed);
    // Although nothing is emitted, the last error is kept as usual: after a failure its sentence
    // is the returned text, after a result it is empty.
    QCOMPARE(service->lastErrorSentence(), failed ? text : QString());
}

// The one table of output-type words that settings.ini and the console front-end share:
// every stored word names its type and back, the console's other spellings count only where
// asked for, and nothing else names a type.
void tst_QTCalc::outputTypeWords_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<outputTypeSpellings>("accepted");
    QTest::addColumn<bool>("found");
    QTest::addColumn<outputType>("type");
    const struct {
        const char *word;
        outputType type;
    } stored[] = {{"auto", outputAuto},       {"bin", outputBinary},
                  {"oct", outputOctal},       {"dec", outputDecimal},
                  {"hex", outputHexadecimal}, {"scientific", outputScientific},
                  {"time", outputTime}};
    // The row names are built with addRow, which takes a format as printf does. Each word also
    // appears in the name, so a failing row tells which one it was.
    for (const auto &row : stored) {
        QTest::addRow("stored %s", row.word)
            << QString::fromLatin1(row.word) << storedWordOnly << true << row.type;
    }
    const struct {
        const char *word;
        outputType type;
    } other[] = {{"binary", outputBinary},
                 {"octal", outputOctal},
                 {"decimal", outputDecimal},
                 {"hexadecimal", outputHexadecimal},
                 {"sci", outputScientific}};
    for (const auto &row : other) {
        QTest::addRow("console %s", row.word)
            << QString::fromLatin1(row.word) << storedOrOtherWord << true << row.type;
        // For rows that are not found, the type column holds the sentinel that outputTypeWords
        // starts with. The row thus checks two things: the word is refused, and the caller's
        // variable keeps its value.
        QTest::addRow("%s is not a stored word", row.word)
            << QString::fromLatin1(row.word) << storedWordOnly << false << outputTime;
    }
    QTest::newRow("stored word on the console")
        << "hex" << storedOrOtherWord << true << outputHexadecimal;
    QTest::newRow("letter case counts") << "Hex" << storedOrOtherWord << false << outputTime;
    QTest::newRow("no blanks around") << " hex" << storedOrOtherWord << false << outputTime;
    QTest::newRow("empty") << "" << storedOrOtherWord << false << outputTime;
}

void tst_QTCalc::outputTypeWords() {
    QFETCH(QString, word);
    QFETCH(outputTypeSpellings, accepted);
    QFETCH(bool, found);
    QFETCH(outputType, type);
    // A sentinel that a failed lookup must leave alone.
    outputType result = outputTime;
    QCOMPARE(outputTypeFromWord(word, &result, accepted), found);
    QCOMPARE(result, type);
    // The way back is checked for stored words only, because a type has one word to be written as.
    // The spelling sci names the scientific type when read, but the word written for that type is
    // scientific.
    if (found && accepted == storedWordOnly) {
        QCOMPARE(QString::fromLatin1(outputTypeWord(type)), word);
    }
}

void tst_QTCalc::typeChangesShowOnRecalculate() {
    QCOMPARE(evaluate("255"), QString("255"));
    QSignalSpy results(service.get(), &QTCalc::result);
    // Neither setter calculates or emits by itself; the new type shows only when recalculate is
    // called. A caller that changes both settings therefore gets one result and not two.
    service->setOutputType(outputHexadecimal);
    service->setAngleType(angleDegrees);
    QCOMPARE(results.count(), 0);
    QCOMPARE(service->getAngleType(), angleDegrees);
    service->recalculate();
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.at(0).at(0).toString(), QString("0xff"));

    // Automatic output looks for ":" in the stored expression.
    service->setOutputType(outputDecimal);
    // This helper call emits on the spy too, so the results are: 0xff from the first recalculate,
    // 5400 from here, and the time from the second recalculate. That is why the count below is 3
    // and the index 2.
    QCOMPARE(evaluate("1:30"), QString("5400"));
    service->setOutputType(outputAuto);
    service->recalculate();
    QCOMPARE(results.count(), 3);
    QCOMPARE(results.at(2).at(0).toString(), QString("01:30:00"));
}

void tst_QTCalc::recalculate() {
    QSignalSpy results(service.get(), &QTCalc::result);
    // There is no last expression yet, and recalculating then answers like an empty line: one
    // result, marked as failed, and not silence.
    service->recalculate();
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.at(0).at(0).toString(), QString("Can't calculate an empty expression!"));
    QCOMPARE(results.at(0).at(1).toBool(), true);

    QCOMPARE(evaluate("x=2"), QString("2"));
    QCOMPARE(evaluate("x*10"), QString("20"));
    // Recalculating runs the expression again and does not repeat the old result: with x changed
    // from 2 to 5, x*10 gives 50 instead of 20.
    service->setVar("x", 5);
    results.clear();
    service->recalculate();
    QCOMPARE(results.at(0).at(0).toString(), QString("50"));

    // An error is reported again until a new expression is calculated.
    evaluate("1/0");
    // The failing calculation above has already put its result in the spy. Clearing it makes index
    // 0 the one from recalculate.
    results.clear();
    service->recalculate();
    QCOMPARE(results.at(0).at(0).toString(), QString("Can't divide by 0!"));
}

void tst_QTCalc::builtins_data() {
    // Error sentences stand in the same column as values, since builtins compares only the text. A
    // row has no flag, so its text must be one that tells a failure from a result.
    QTest::addColumn<angleType>("angle");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("text");

    const angleType deg = angleDegrees;
    const angleType rad = angleRadians;
    QTest::newRow("deg: sin(90)") << deg << "sin(90)"
                                  << "1";
    QTest::newRow("deg: SIN is the same function") << deg << "SIN(90)"
                                                   << "1";
    QTest::newRow("deg: cos(180)") << deg << "cos(180)"
                                   << "-1";
    QTest::newRow("deg: tan(45)") << deg << "tan(45)"
                                  << "1";
    // With degrees the unit applies to the result of an inverse function, whereas for sin and cos
    // it applies to the argument.
    QTest::newRow("deg: asin(1)") << deg << "asin(1)"
                                  << "90";
    QTest::newRow("deg: atan(1)") << deg << "atan(1)"
                                  << "45";
    // A hyperbolic function takes no angle: the unit touches neither argument nor result.
    QTest::newRow("deg: cosh takes no angle") << deg << "cosh(1)"
                                              << "1.54308063481524";
    QTest::newRow("deg: sinh takes no angle") << deg << "sinh(1)"
                                              << "1.1752011936438";
    QTest::newRow("deg: TANH takes no angle") << deg << "TANH(1)"
                                              << "0.761594155955765";
    QTest::newRow("deg: acosh gives no angle") << deg << "acosh(2)"
                                               << "1.31695789692482";
    QTest::newRow("rad: sinh(1)") << rad << "sinh(1)"
                                  << "1.1752011936438";
    QTest::newRow("deg: cosh(0)") << deg << "cosh(0)"
                                  << "1";
    QTest::newRow("rad: sin(pi/2)") << rad << "sin(pi/2)"
                                    << "1";
    QTest::newRow("rad: asin(1)") << rad << "asin(1)"
                                  << "1.5707963267949";
    QTest::newRow("rad: cosh(1)") << rad << "cosh(1)"
                                  << "1.54308063481524";
    QTest::newRow("rad: acos(-1)") << rad << "acos(-1)"
                                   << "3.14159265358979";
    // deg and rad convert whatever unit is set: deg(pi) is 180 and rad(180) is 3.14159265359,
    // together 183.14159265359. If the setting were applied as well, the sum would be different in
    // degrees and radians.
    QTest::newRow("deg: deg and rad ignore the unit") << deg << "deg(pi)+rad(180)"
                                                      << "183.14159265359";
    QTest::newRow("rad: deg(pi)") << rad << "deg(pi)"
                                  << "180";
    // Halves go up and not away from zero, as floor(x + 0.5) does: 2.5 gives 3, but -2.5 gives -2.
    // std::round would give -3 for the second, so it cannot simply take its place.
    QTest::newRow("rad: round half up") << rad << "round(2.5)"
                                        << "3";
    QTest::newRow("rad: round negative half up") << rad << "round(-2.5)"
                                                 << "-2";
    QTest::newRow("rad: round(-2.6)") << rad << "ROUND(-2.6)"
                                      << "-3";
    QTest::newRow("rad: abs") << rad << "abs(-3)"
                              << "3";
    // Rounding down goes towards minus infinity for negative numbers: ceil(1.2) is 2 and
    // floor(-1.2) is -2, so the sum is 20 - 2 = 18. Cutting the fraction off would give 19.
    QTest::newRow("rad: ceil and floor") << rad << "ceil(1.2)*10+floor(-1.2)"
                                         << "18";
    QTest::newRow("rad: exp and log") << rad << "exp(0)+log(1)+log10(1000)"
                                      << "4";
    // A value outside the domain of a math routine is no failure; NaN is handed on and shown as
    // nan. The rows with if and rand further down make use of log(-1) to get a NaN.
    QTest::newRow("rad: log of a negative number") << rad << "log(-1)"
                                                   << "nan";
    QTest::newRow("rad: faculty(0)") << rad << "faculty(0)"
                                     << "1";
    QTest::newRow("rad: faculty(1)") << rad << "faculty(1)"
                                     << "1";
    QTest::newRow("rad: faculty(5)") << rad << "FACULTY(5)"
                                     << "120";
    // For a fraction the factors go down in steps of one and end above 1: 3.5 * 2.5 * 1.5 =
    // 13.125. This is not the gamma function, which would give about 11.63 here.
    QTest::newRow("rad: faculty(3.5)") << rad << "faculty(3.5)"
                                       << "13.125";
    QTest::newRow("rad: faculty(170)") << rad << "faculty(170)"
                                       << "7.257415615308e306";
    QTest::newRow("rad: faculty(1000)") << rad << "faculty(1000)"
                                        << "inf";
    // The value is inf from well below this size on, so the product has to end as soon as it
    // overflows. Running through 1e300 factors would never finish.
    QTest::newRow("rad: faculty(1e300)") << rad << "faculty(1e300)"
                                         << "inf";
    QTest::newRow("rad: factorial is faculty") << rad << "factorial(3.5)"
                                               << "13.125";
    QTest::newRow("rad: FACTORIAL(5)") << rad << "FACTORIAL(5)"
                                       << "120";
    QTest::newRow("rad: the factorial sign") << rad << "5!"
                                             << "120";
    QTest::newRow("rad: the factorial sign after a bracket") << rad << "(2+1)!"
                                                             << "6";
    // The sign binds tighter than the power: 3! is 6 and 6^2 is 36.
    QTest::newRow("rad: the factorial sign before a power") << rad << "3!^2"
                                                            << "36";
    QTest::newRow("rad: the factorial sign after a call") << rad << "sqrt(9)!"
                                                          << "6";
    // Without a third argument the false branch has the value 0, so two arguments are enough. One
    // is too few, as a later row shows.
    QTest::newRow("rad: if false, two arguments") << rad << "if(0,1)"
                                                  << "0";
    QTest::newRow("rad: if true") << rad << "if(1,2,3)"
                                  << "2";
    QTest::newRow("rad: if false") << rad << "IF(0,2,3)"
                                   << "3";
    QTest::newRow("rad: if ignores a fourth") << rad << "if(0,2,3,4)"
                                              << "3";
    // The condition is true when it differs from 0, and NaN does. Comparing it with "greater than
    // zero" would choose the other branch.
    QTest::newRow("rad: if NaN counts as true") << rad << "if(log(-1),2,3)"
                                                << "2";
    // The large factor brings out the digits of e: 2718281828459.045 plus 1.618 is
    // 2718281828460.663, shown with fifteen significant digits.
    QTest::newRow("rad: constants") << rad << "e*1000000000000+phi"
                                    << "2718281828460.66";
    // The values of rand start at the lower bound and go up in whole steps while they stay below
    // or at the upper one. From 0.5 with the upper bound 1 only 0.5 fits, so the result is certain
    // in spite of the chance.
    QTest::newRow("rad: rand(0.5, 1) keeps the fraction") << rad << "rand(0.5,1)"
                                                          << "0.5";

    QTest::newRow("deg: sin without argument")
        << deg << "sin()"
        << "To less arguments: 0 given, 1 expected in function sin";
    QTest::newRow("deg: ACOS with two")
        << deg << "ACOS(1,2)"
        << "To many arguments: 2 given, 1 expected in function ACOS";
    QTest::newRow("rad: abs with two") << rad << "abs(1,2)"
                                       << "To many arguments: 2 given, 1 expected in function abs";
    QTest::newRow("rad: negative faculty") << rad << "faculty(-1)"
                                           << "Invalid argument: -1, given to function faculty";
    QTest::newRow("rad: negative factorial") << rad << "factorial(-1)"
                                             << "Invalid argument: -1, given to function factorial";
    // The minus belongs to the number here, so the factorial is taken of -3 and refused, and not
    // taken of 3 and negated afterwards. The sign is called by the name factorial in the sentence,
    // as the function is.
    QTest::newRow("rad: factorial sign after a negative number")
        << rad << "-3!"
        << "Invalid argument: -3, given to function factorial";
    QTest::newRow("rad: rand with three")
        << rad << "rand(1,2,3)"
        << "To many arguments: 3 given, 2 expected in function rand";
    // With two arguments the lower bound must be smaller than the upper one. Equal bounds are
    // refused as well, although one value would fit.
    QTest::newRow("rad: rand equal bounds") << rad << "rand(5,5)"
                                            << "Invalid argument: (5, 5), given to function rand";
    QTest::newRow("rad: rand reversed bounds")
        << rad << "rand(6,5)"
        << "Invalid argument: (6, 5), given to function rand";
    QTest::newRow("rad: rand(0)") << rad << "rand(0)"
                                  << "Invalid argument: 0, given to function rand";
    QTest::newRow("rad: rand(NaN)") << rad << "rand(log(-1))"
                                    << "Invalid argument: nan, given to function rand";
    // The largest argument allowed is 4294967294, used in randStaysInRange_data; one more is
    // refused. In the sentence it shows as 4.29497e+09 because of the six significant digits.
    QTest::newRow("rad: rand modulus beyond 32 bits")
        << rad << "rand(4294967295)"
        << "Invalid argument: 4.29497e+09, given to function rand";
    // Each bound on its own is not the point here but the distance between them, 4294967296, which
    // is too large. The next row does the same with an infinite bound.
    QTest::newRow("rad: rand span beyond 32 bits")
        << rad << "RAND(-1,4294967295)"
        << "Invalid argument: (-1, 4.29497e+09), given to function RAND";
    QTest::newRow("rad: rand infinite bound")
        << rad << "rand(0,faculty(1000))"
        << "Invalid argument: (0, inf), given to function rand";
    QTest::newRow("rad: if with one") << rad << "if(1)"
                                      << "To less arguments: 1 given, 2 expected in function if";
    // Arguments are calculated before the function is called, so an error in the branch that is
    // not chosen fails the whole expression. A condition cannot be used to guard a division.
    QTest::newRow("rad: if evaluates both branches") << rad << "if(1,2,1/0)"
                                                     << "Can't divide by 0!";
    // Function names exist in all lower and all upper case, and nothing in between, as the row for
    // Sin shows. Constants have the lower-case name only, so PI is an ordinary unknown variable.
    QTest::newRow("rad: PI is not a constant") << rad << "PI"
                                               << "Unknown variable: PI";
    QTest::newRow("rad: Sin is not a function") << rad << "Sin(1)"
                                                << "Unknown function: Sin";
}

void tst_QTCalc::builtins() {
    QFETCH(angleType, angle);
    QFETCH(QString, expression);
    QFETCH(QString, text);
    service->setAngleType(angle);
    QCOMPARE(evaluate(expression), text);
}

// Every everyday function under both its names: values, values outside its domain (NaN passed
// on for the math routines, "Invalid argument" for the whole-number ones) and its count
// sentences.
void tst_QTCalc::everydayFunctions_data() {
    QTest::addColumn<angleType>("angle");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("text");
    const angleType deg = angleDegrees;
    const angleType rad = angleRadians;
    // Builds the row's name from the unit and the expression, so no two rows with the same unit
    // should share an expression.
    const auto row = [](angleType angle, const char *expression, const char *text) {
        QTest::addRow("%s: %s", angle == angleDegrees ? "deg" : "rad", expression)
            << angle << QString::fromUtf8(expression) << QString::fromUtf8(text);
    };
    const auto tooFew = [&](const char *expression, int given, int expected, const char *name) {
        // qPrintable points into a temporary that lives until the end of this statement. That is
        // long enough, because row makes its own QString from it before it returns; keeping the
        // pointer for later would not work.
        row(rad, expression,
            qPrintable(QString("To less arguments: %1 given, %2 expected in function %3")
                           .arg(given)
                           .arg(expected)
                           .arg(name)));
    };
    const auto tooMany = [&](const char *expression, int given, int expected, const char *name) {
        row(rad, expression,
            qPrintable(QString("To many arguments: %1 given, %2 expected in function %3")
                           .arg(given)
                           .arg(expected)
                           .arg(name)));
    };

    row(rad, "sqrt(16)", "4");
    // The square of the rounded root is not exactly 2, but the difference lies beyond the fifteen
    // digits shown.
    row(rad, "SQRT(2)^2", "2");
    row(rad, "sqrt(-1)", "nan");
    tooFew("sqrt()", 0, 1, "sqrt");
    tooMany("SQRT(1,2)", 2, 1, "SQRT");
    row(rad, "cbrt(-27)", "-3");
    row(rad, "CBRT(8)", "2");
    row(rad, "log2(1024)", "10");
    row(rad, "LOG2(0.5)", "-1");
    row(rad, "log2(0)", "-inf");
    row(rad, "ln(e)", "1");
    row(rad, "LN(1)", "0");
    row(rad, "ln(-1)", "nan");
    tooMany("ln(1,2)", 2, 1, "ln");
    row(rad, "trunc(-2.7)", "-2");
    row(rad, "TRUNC(2.7)", "2");
    row(rad, "frac(2.75)", "0.75");
    // The fraction keeps the sign of its number, which fits trunc: -2.5 is -2 and -0.5. Taking
    // floor instead would give 0.5.
    row(rad, "FRAC(-2.5)", "-0.5");
    row(rad, "frac(3)", "0");
    row(rad, "sign(-5)", "-1");
    row(rad, "SIGN(3)", "1");
    row(rad, "sign(0)", "0");
    // 0*-1 is a negative zero. The result must read 0 and not -0, so the sign cannot simply be
    // copied from the argument.
    row(rad, "sign(0*-1)", "0");
    row(rad, "sign(log(-1))", "nan");
    tooFew("sign()", 0, 1, "sign");
    row(rad, "asinh(1)", "0.881373587019543");
    row(deg, "ASINH(1)", "0.881373587019543");
    row(rad, "acosh(2)", "1.31695789692482");
    row(rad, "ACOSH(1)", "0");
    row(rad, "acosh(0.5)", "nan");
    row(rad, "atanh(0.5)", "0.549306144334055");
    row(deg, "ATANH(0.5)", "0.549306144334055");
    row(rad, "atanh(2)", "nan");
    row(rad, "atan2(0,-1)", "3.14159265358979");
    // The result is an angle and follows the unit, while those of asinh, acosh and atanh do not.
    // The first argument is the vertical one: (1, 1) gives 45 degrees and (1, -1) gives 135.
    row(deg, "atan2(1,1)", "45");
    row(deg, "ATAN2(1,-1)", "135");
    tooFew("atan2(1)", 1, 2, "atan2");
    tooMany("atan2(1,2,3)", 3, 2, "atan2");
    row(rad, "hypot(3,4)", "5");
    row(rad, "HYPOT(-5,12)", "13");
    tooFew("hypot(1)", 1, 2, "hypot");
    row(rad, "ncr(5,2)", "10");
    row(rad, "NCR(52,5)", "2598960");
    row(rad, "ncr(5,0)+ncr(5,5)", "2");
    // The result fits in a double, though 1000! does not, as faculty(1000) shows. It has to be
    // built without dividing whole factorials, which would give inf by inf. The next row is too
    // large itself and rightly inf.
    row(rad, "ncr(1000,500)", "2.70288240945437e299");
    row(rad, "ncr(2000,1000)", "inf");
    row(rad, "ncr(5,6)", "Invalid argument: (5, 6), given to function ncr");
    row(rad, "ncr(5,-1)", "Invalid argument: (5, -1), given to function ncr");
    row(rad, "NCR(5.5,2)", "Invalid argument: (5.5, 2), given to function NCR");
    tooFew("ncr(5)", 1, 2, "ncr");
    row(rad, "npr(5,2)", "20");
    row(rad, "NPR(10,3)", "720");
    row(rad, "npr(5,0)", "1");
    // A product of 1e9 factors that overflows early: the answer must come as soon as it is inf,
    // not after the last factor.
    row(rad, "npr(1e9,1e9)", "inf");
    row(rad, "npr(3,4)", "Invalid argument: (3, 4), given to function npr");
    row(rad, "npr(log(-1),1)", "Invalid argument: (nan, 1), given to function npr");
    tooMany("npr(1,2,3)", 3, 2, "npr");
    row(rad, "gcd(12,18)", "6");
    // gcd and lcm take two or more arguments. Signs are dropped, as in gcd(-4,6) = 2, and 0 is
    // allowed: it leaves the other number for gcd and makes lcm 0, where dividing by the gcd must
    // not go wrong.
    row(rad, "GCD(12,18,8)", "2");
    row(rad, "gcd(-4,6)", "2");
    row(rad, "gcd(0,5)", "5");
    row(rad, "gcd(2.5,5)", "Invalid argument: (2.5, 5), given to function gcd");
    tooFew("gcd(5)", 1, 2, "gcd");
    row(rad, "lcm(4,6)", "12");
    row(rad, "LCM(2,3,4)", "12");
    row(rad, "lcm(-4,6)", "12");
    row(rad, "lcm(0,5)", "0");
    row(rad, "lcm(1.5,2)", "Invalid argument: (1.5, 2), given to function lcm");
    tooFew("lcm()", 0, 2, "lcm");
    row(rad, "min(3,1,2)", "1");
    row(rad, "MIN(5)", "5");
    // One NaN makes the whole result NaN. A plain "smaller than" would be false for it and leave 1
    // as the answer.
    row(rad, "min(1,log(-1))", "nan");
    tooFew("min()", 0, 1, "min");
    row(rad, "max(3,1,2)", "3");
    row(rad, "MAX(-1,-2)", "-1");
    tooFew("max()", 0, 1, "max");
    row(rad, "sum(1,2,3,4)", "10");
    row(rad, "SUM(5)", "5");
    tooFew("sum()", 0, 1, "sum");
    row(rad, "avg(1,2,3,4)", "2.5");
    row(rad, "AVG(7)", "7");
    tooFew("avg()", 0, 1, "avg");
}

void tst_QTCalc::everydayFunctions() {
    // The rows have the same three columns as those of builtins, and QFETCH finds them by name in
    // the current row. Renaming a column in one place means renaming it in the other.
    builtins();
}

// A user's own function or variable under a new built-in's name, from a state file of an
// earlier version, keeps its meaning; the built-in comes back once the user's function goes,
// and deleting or renaming a built-in brings it back like the older ones.
void tst_QTCalc::storedNamesKeepWinningOverBuiltins() {
    // A state file begins with the version byte 1. Then come records: the letter f or v, the name,
    // a zero byte, the body or value, and a zero byte. The escapes have three octal digits because
    // more would not be read as part of them: \0005 is a zero byte followed by the character 5.
    writeFile("calcsettings", bytes("\001fsqrt\000ARG0*10\000vsum\0005\000"));
    service->loadSettings();
    QCOMPARE(evaluate("sqrt(2)"), QString("20"));
    // A user's function hides only the spelling it is stored under, so sqrt gives 2*10 and SQRT is
    // still the built-in one.
    QCOMPARE(evaluate("SQRT(16)"), QString("4"));
    // Variables and functions are looked up apart from each other: sum is the user's 5, sum(1,2)
    // the built-in function, together 8.
    QCOMPARE(evaluate("sum+sum(1,2)"), QString("8"));
    service->saveSettings();
    recreateService();
    service->loadSettings();
    QCOMPARE(evaluate("sqrt(2)"), QString("20"));
    service->deleteFunc("sqrt");
    QCOMPARE(evaluate("sqrt(16)"), QString("4"));
    // Here the name is that of a built-in and no user function hides it; deleting has no lasting
    // effect. Renaming one works as a copy: divisor(4,6) and gcd(4,6) are both 2 afterwards, which
    // gives 4.
    service->deleteFunc("hypot");
    QCOMPARE(evaluate("hypot(3,4)"), QString("5"));
    QVERIFY(service->renameFunc("gcd", "divisor"));
    QCOMPARE(evaluate("divisor(4,6)+gcd(4,6)"), QString("4"));
}

void tst_QTCalc::ansHoldsTheLastResult_data() {
    QTest::addColumn<QStringList>("expressions");
    QTest::addColumn<QString>("text");
    QTest::newRow("the result before") << QStringList{"6*7", "ans+1"} << "43";
    // The text shown for 1/3 has fifteen digits, and three times that would be 0.999999999999999.
    // The answer 1 shows that ans holds the number itself and is not read back from the text.
    QTest::newRow("full precision, not the digits shown") << QStringList{"1/3", "ans*3"} << "1";
    QTest::newRow("an assignment's value") << QStringList{"x=5", "ans*2"} << "10";
    // The three lines are calculated in turn on one service and only the last text is compared.
    // The failing one in the middle must not set ans to 0 or NaN.
    QTest::newRow("a failure leaves it") << QStringList{"2", "1/0", "ans"} << "2";
    QTest::newRow("an unknown name leaves it") << QStringList{"3", "nothing", "ans"} << "3";
    QTest::newRow("in a function's body") << QStringList{"4", "ans^2"} << "16";
    QTest::newRow("0 before the first result") << QStringList{"ans"} << "0";
    QTest::newRow("0 to go on from before the first result") << QStringList{"ans+5"} << "5";
    QTest::newRow("a first failure leaves 0") << QStringList{"1/0", "ans"} << "0";
}

void tst_QTCalc::ansHoldsTheLastResult() {
    QFETCH(QStringList, expressions);
    QFETCH(QString, text);
    QString last;
    for (const QString &expression : expressions) {
        last = evaluate(expression);
    }
    QCOMPARE(last, text);
}

// ans is a variable like the others: saved and loaded with them. A value the output type
// cannot show is no result and leaves it as it was.
void tst_QTCalc::ansIsSavedWithTheVariables() {
    QCOMPARE(evaluate("2/3"), QString("0.666666666666667"));
    service->setOutputType(outputBinary);
    // The power itself calculates without trouble; only writing it in binary fails. So ans must be
    // set after the result has been written, and still holds 2/3 here.
    QCOMPARE(evaluate("2^40"), QString("Value too big to convert to binary"));
    service->saveSettings();
    recreateService();
    service->loadSettings();
    // The exact value has gone through the file: 0.666666666666667 times 3 would be slightly more
    // than 2. The answer also reads 2 and not 10, so the binary output is not in force in the new
    // service.
    QCOMPARE(evaluate("ans*3"), QString("2"));
    QVERIFY(service->getVars().count("ans") == 1);
}

// Grouped results: the digits of the whole part in threes (decimal, automatic, scientific)
// or fours (binary, hexadecimal), separated by thin spaces; such a text, calculated again,
// gives what the text without the separators gives.
void tst_QTCalc::groupedResultsReadBack_data() {
    QTest::addColumn<outputType>("type");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("text");
    const QString thin(QChar(0x2009));
    QTest::newRow("automatic") << outputAuto << "1234567.5"
                               << "1" + thin + "234" + thin + "567.5";
    // The minus is not counted as a digit, so no separator follows it directly: -123 and 456.
    QTest::newRow("automatic, negative") << outputAuto << "-123456"
                                         << "-123" + thin + "456";
    QTest::newRow("automatic, short") << outputAuto << "123"
                                      << "123";
    QTest::newRow("decimal") << outputDecimal << "2^40"
                             << "1" + thin + "099" + thin + "511" + thin + "627" + thin + "776";
    QTest::newRow("scientific") << outputScientific << "1500"
                                << "1.5e3";
    QTest::newRow("binary") << outputBinary << "255"
                            << "1111" + thin + "1111";
    // The prefix 0x stays outside the groups, which are counted from the right: 100000 is 186a0 in
    // hexadecimal, hence 1 and 86a0.
    QTest::newRow("hexadecimal") << outputHexadecimal << "100000"
                                 << "0x1" + thin + "86a0";
    QTest::newRow("octal, never grouped") << outputOctal << "123456"
                                          << "0361100";
    QTest::newRow("time, never grouped") << outputTime << "360000"
                                         << "100:00:00";
    QTest::newRow("infinity") << outputDecimal << "faculty(1000)"
                              << "inf";
}

void tst_QTCalc::groupedResultsReadBack() {
    QFETCH(outputType, type);
    QFETCH(QString, expression);
    QFETCH(QString, text);
    service->setOutputType(type);
    QVERIFY(!service->digitGrouping());
    // Taken while grouping is still off, which is also how the service starts. Removing the thin
    // spaces from the grouped text must give this one exactly, so grouping may add separators but
    // change no digit.
    const QString plain = evaluate(expression);
    service->setDigitGrouping(true);
    QCOMPARE(evaluate(expression), text);
    QCOMPARE(QString(text).remove(QChar(0x2009)), plain);
    service->setDigitGrouping(false);
    // Compares the grouped text with the plain one, both calculated again, and not with the first
    // result. The binary text 11111111 has no prefix and is read as a decimal number, so it does
    // not give 255, but both spellings must give the same.
    QCOMPARE(evaluate(text), evaluate(plain));
}

void tst_QTCalc::randStaysInRange_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("step");
    // A step of 0 marks a result that may be any fraction between the bounds. For the other rows
    // the step is 1 and the values are whole steps above low.
    QTest::newRow("no argument") << "rand()" << 0.0 << 1.0 << 0.0;
    QTest::newRow("rand(1)") << "rand(1)" << 0.0 << 1.0 << 1.0;
    QTest::newRow("rand(2, 4)") << "rand(2,4)" << 2.0 << 4.0 << 1.0;
    // The values can be 0.5, 1.5 and 2.5. The next one would be 3.5 and lie above the bound 3, so
    // high is 2.5 and not 3.
    QTest::newRow("fractional lower bound") << "rand(0.5,3)" << 0.5 << 2.5 << 1.0;
    QTest::newRow("largest modulus") << "rand(4294967294)" << 0.0 << 32767.0 << 1.0;
}

void tst_QTCalc::randStaysInRange() {
    QFETCH(QString, expression);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, step);
    // One draw could fall inside the range by luck; many draws make a wrong bound likely to show.
    // The test takes no account of how the values are spread.
    for (int draw = 0; draw < 300; ++draw) {
        bool failed = true;
        const QString text = evaluate(expression, &failed);
        QVERIFY2(!failed, qPrintable(text));
        bool isNumber = false;
        const double value = text.toDouble(&isNumber);
        QVERIFY2(isNumber, qPrintable(text));
        QVERIFY2(value >= low && value <= high, qPrintable(text));
        if (step > 0) {
            // Checks that value lies a whole number of steps above low: for 2.5 from 0.5 the
            // distance is 2 and the remainder 0. The step must not be 0 here, since fmod by 0 is
            // NaN, hence the condition before it.
            QCOMPARE(std::fmod(value - low, step), 0.0);
        }
    }
}

// The live result: what Return would show for the expression, in the output type, angle unit
// and grouping in force, or nothing where Return would not give a repeatable number.
void tst_QTCalc::previewShowsWhatReturnWould_data() {
    QTest::addColumn<outputType>("type");
    QTest::addColumn<angleType>("angle");
    QTest::addColumn<bool>("grouping");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("text"); // empty: shows nothing
    const QString thin(QChar(0x2009));

    QTest::newRow("plain sum") << outputAuto << angleRadians << false << "1 + 2"
                               << "3";
    // A preview names the variable that Return would set, while the result of Return is the value
    // alone. previewShowsWhatReturnWould has to take that name off before it compares the two.
    QTest::newRow("assignment shows its name and value")
        << outputAuto << angleRadians << false << "x=5*2"
        << "x = 10";
    // The assignment counts for the rest of the same expression: y is 3 when it is read again,
    // giving 9. A preview therefore has to calculate with the new value and yet leave none behind.
    QTest::newRow("later read of an assignment") << outputAuto << angleRadians << false << "(y=3)*y"
                                                 << "9";
    QTest::newRow("hexadecimal") << outputHexadecimal << angleRadians << false << "255"
                                 << "0xff";
    QTest::newRow("grouped") << outputAuto << angleRadians << true << "1234567.5"
                             << "1" + thin + "234" + thin + "567.5";
    QTest::newRow("degrees") << outputAuto << angleDegrees << false << "sin(90)"
                             << "1";
    QTest::newRow("time literal") << outputAuto << angleRadians << false << "1:30+0:30"
                                  << "02:00:00";
    QTest::newRow("own function") << outputAuto << angleRadians << false << "twice(4)"
                                  << "8";
    QTest::newRow("rand") << outputAuto << angleRadians << false << "rand()"
                          << "";
    // Looking at the outermost call is not enough: rand is found inside an argument, in its
    // upper-case spelling, and in the next row within the body of a user's function.
    QTest::newRow("rand in an argument") << outputAuto << angleRadians << false << "1+abs(RAND(5))"
                                         << "";
    QTest::newRow("rand in an own function") << outputAuto << angleRadians << false << "noisy(1)"
                                             << "";
    QTest::newRow("incomplete") << outputAuto << angleRadians << false << "(1+2"
                                << "";
    QTest::newRow("trailing operator") << outputAuto << angleRadians << false << "1+"
                                       << "";
    QTest::newRow("empty") << outputAuto << angleRadians << false << ""
                           << "";
    QTest::newRow("blanks") << outputAuto << angleRadians << false << "   "
                            << "";
    QTest::newRow("unknown name") << outputAuto << angleRadians << false << "nothing+1"
                                  << "";
    QTest::newRow("division by zero") << outputAuto << angleRadians << false << "1/0"
                                      << "";
    QTest::newRow("binary overflow") << outputBinary << angleRadians << false << "4294967296"
                                     << "";
}

void tst_QTCalc::previewShowsWhatReturnWould() {
    QFETCH(outputType, type);
    QFETCH(angleType, angle);
    QFETCH(bool, grouping);
    QFETCH(QString, expression);
    QFETCH(QString, text);
    // Defined for each row, because twice and noisy are used by some of them. noisy contains rand
    // only in its body, so its name alone gives nothing away.
    service->setFunc("twice", "ARG0*2");
    service->setFunc("noisy", "ARG0+rand()");
    service->setOutputType(type);
    service->setAngleType(angle);
    service->setDigitGrouping(grouping);
    QCOMPARE(service->preview(expression), text);
    // Return gives the same text, or fails where the preview showed nothing (rand aside).
    bool failed = false;
    // The preview comes first, so this also shows that it left nothing that would change the real
    // result.
    const QString shown = evaluate(expression, &failed);
    if (!text.isEmpty()) {
        // Takes what follows the last " = ", so "x = 10" is compared as 10; a text without it is
        // taken whole. Rows with rand and noisy are left out below, because Return does give a
        // number where the preview stays empty.
        QCOMPARE(shown, text.section(" = ", -1));
    } else if (!expression.contains("rand", Qt::CaseInsensitive) && !expression.contains("noisy")) {
        QVERIFY(failed);
    }
}

// A preview changes no variable, function, "ans", last error or current expression, starts
// no save and emits nothing.
void tst_QTCalc::previewChangesNothing() {
    // Each expression would leave a trace if it were calculated in earnest: a variable, ans, an
    // argument variable, a nested assignment or an error. The one with (a=1)+1/0 fails after its
    // assignment has already taken place, so the old state must come back on that way too.
    const QStringList expressions = {"y=5",       "ans=9",      "twice(3)", "ARG0=1",
                                     "twice(y)",  "z=twice(y)", "rand()",   "1/0",
                                     "(a=1)+1/0", "1+",         "nothing"};
    QSignalSpy results(service.get(), &QTCalc::result);
    QSignalSpy errors(service.get(), &QTCalc::error);
    for (const QString &expression : expressions) {
        service->preview(expression);
    }
    // No save was started: none happens within the auto-save delay.
    QTest::qWait(5500);
    // The wait above runs the event loop for longer than the save delay, so a timer started by a
    // preview would have fired and written the file by now.
    QVERIFY(!QFile::exists("calcsettings"));

    service->setFunc("twice", "ARG0*2");
    QCOMPARE(evaluate("y=2"), QString("2"));
    QCOMPARE(evaluate("nothing+1"), QString("Unknown variable: nothing"));
    // Copies taken after the set-up and before the second round of previews. In this round twice
    // exists, so twice(3) really binds an argument, where the first round only met an unknown
    // function.
    const auto variables = service->getVars();
    const auto functions = service->getFuncs();
    const QTCalc::errorPlace place = service->lastErrorPlace();
    results.clear();
    for (const QString &expression : expressions) {
        service->preview(expression);
    }
    QCOMPARE(results.count(), 0);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(service->getVars(), variables);
    QCOMPARE(service->getFuncs(), functions);
    QCOMPARE(service->lastErrorSentence(), QString("Unknown variable: nothing"));
    QCOMPARE(service->lastErrorPlace().text, place.text);
    QCOMPARE(service->lastErrorPlace().position, place.position);
    // Recalculating runs the expression of the last Return, not the last preview.
    QCOMPARE(service->evaluateAgain().text, QString("Unknown variable: nothing"));
    QCOMPARE(evaluate("y*10"), QString("20"));
    // The preview names y as 7, yet the expression calculated again is y*10 with y still 2. Had
    // the preview stored y or itself as the last expression, the answer would be 70 or 7.
    QCOMPARE(service->preview("y=7"), QString("y = 7"));
    QCOMPARE(service->evaluateAgain().text, QString("20"));
    QCOMPARE(evaluate("ans"), QString("20"));
}

// The argument variables of a call are gone after it: not in the table, not in the state
// file. One the user made keeps its value.
void tst_QTCalc::callLeavesNoArgumentVariables() {
    service->setFunc("area", "ARG0*ARG1");
    service->setFunc("broken", "ARG0/0");
    QCOMPARE(evaluate("area(3, 4)"), QString("12"));
    bool failed = false;
    // The body fails while the argument is bound. The argument variable must be taken away on this
    // path as well as after a normal return.
    QCOMPARE(evaluate("broken(1)", &failed), QString("Can't divide by 0!"));
    QVERIFY(failed);
    QCOMPARE(service->getVars().count("ARG0"), 0u);
    QCOMPARE(service->getVars().count("ARG1"), 0u);
    service->saveSettings();
    // A variable's record begins with the letter v directly before its name, so vARG would be the
    // start of a saved argument variable.
    QVERIFY(!readFile("calcsettings").contains("vARG"));

    service->setVar("ARG0", 5);
    // The argument is calculated with the user's own ARG0 before the parameter of that name is
    // bound: 5*2 is 10. After the call the value 5 is put back, while ARG1, which did not exist,
    // is removed.
    QCOMPARE(evaluate("area(ARG0, 2)"), QString("10"));
    QCOMPARE(service->getVars().at("ARG0"), 5.0);
    QCOMPARE(service->getVars().count("ARG1"), 0u);
}

// One-line definitions: what the line shows, what the function table (and so the state file
// and the dialog) holds, and a call of the function.
void tst_QTCalc::definitions_data() {
    // The columns follow one function through its life: the line typed, the text shown for it, its
    // name, the body as it is stored, a call and what that call gives.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("result");

    QTest::newRow("one parameter") << "f(x) = x^2"
                                   << "f(x) = x^2"
                                   << "f"
                                   << "ARG0^2"
                                   << "f(3)"
                                   << "9";
    // The text shown is put in order and not a copy of the line: the parameters are separated by a
    // comma and a blank, and the equals sign stands between blanks. The stored body replaces w and
    // h by ARG0 and ARG1, in the order of the parameters.
    QTest::newRow("two parameters, no blanks") << "area(w,h)=w*h"
                                               << "area(w, h) = w*h"
                                               << "area"
                                               << "ARG0*ARG1"
                                               << "area(3, 4)"
                                               << "12";
    QTest::newRow("blanks everywhere") << "  vat ( amount )  =  amount * 1.21  "
                                       << "vat(amount) = amount*1.21"
                                       << "vat"
                                       << "ARG0*1.21"
                                       << "vat(100)"
                                       << "121";
    QTest::newRow("no parameters") << "g() = 2*pi"
                                   << "g() = 2*pi"
                                   << "g"
                                   << "2*pi"
                                   << "g()"
                                   << "6.28318530717959";
    // The numbers come from the order in the brackets and not from that in the body, so b is ARG1
    // although it is used first. With (1, 10) the result is 10 - 1 = 9.
    QTest::newRow("parameters in another order") << "minus(a, b) = b - a"
                                                 << "minus(a, b) = b-a"
                                                 << "minus"
                                                 << "ARG1-ARG0"
                                                 << "minus(1, 10)"
                                                 << "9";
    QTest::newRow("negated parameter") << "neg(x)=-x+1"
                                       << "neg(x) = -x+1"
                                       << "neg"
                                       << "-ARG0+1"
                                       << "neg(4)"
                                       << "-3";
    // A parameter goes before a variable of the same name, even a constant like pi. Before a
    // bracket sin remains the function, so the body is sin(ARG0*ARG1), and sin(1*0) is 0.
    QTest::newRow("a parameter named like a function and a variable") << "h(sin, pi) = sin(sin*pi)"
                                                                      << "h(sin, pi) = sin(sin*pi)"
                                                                      << "h"
                                                                      << "sin(ARG0*ARG1)"
                                                                      << "h(1, 0)"
                                                                      << "0";
    // Whole names are replaced, not letters: xx stays and is reported as an unknown variable in
    // the call. A plain text replacement would turn it into ARG0ARG0.
    QTest::newRow("a name within a longer name stays") << "f(x) = x + xx"
                                                       << "f(x) = x+xx"
                                                       << "f"
                                                       << "ARG0+xx"
                                                       << "f(1)"
                                                       << "Unknown variable: xx";
    // A body is checked for its form only, so it may name functions and variables that come later.
    // They are looked up when the function is called.
    QTest::newRow("a body naming what does not exist yet") << "later(x) = x*rate + other(x)"
                                                           << "later(x) = x*rate+other(x)"
                                                           << "later"
                                                           << "ARG0*rate+other(ARG0)"
                                                           << "later(2)"
                                                           << "Unknown function: other";
    // Blanks inside a number join its digits, and two minus signs in a row are kept as they are:
    // for 2 the body gives 2*1000 - -2 = 2002.
    QTest::newRow("blanks in a literal and around a minus") << "big(x) = x * 1 000 - -x"
                                                            << "big(x) = x*1000--x"
                                                            << "big"
                                                            << "ARG0*1000--ARG0"
                                                            << "big(2)"
                                                            << "2002";
    // With eleven parameters ARG1 is the beginning of ARG10, so the two must not be confused. Ten
    // ones and the last argument 2 times 100 make 210; a mix-up would give another sum.
    QTest::newRow("eleven parameters") << "s(a,b,c,d,e,f,g,h,i,j,k)=a+b+c+d+e+f+g+h+i+j+k*100"
                                       << "s(a, b, c, d, e, f, g, h, i, j, k) = "
                                          "a+b+c+d+e+f+g+h+i+j+k*100"
                                       << "s"
                                       << "ARG0+ARG1+ARG2+ARG3+ARG4+ARG5+ARG6+ARG7+ARG8+ARG9+"
                                          "ARG10*100"
                                       << "s(1,1,1,1,1,1,1,1,1,1,2)"
                                       << "210";
    QTest::newRow("a name of the user's own that shadows nothing built in") << "Sin(x) = x"
                                                                            << "Sin(x) = x"
                                                                            << "Sin"
                                                                            << "ARG0"
                                                                            << "Sin(5)+sin(0)"
                                                                            << "5";
}

void tst_QTCalc::definitions() {
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(QString, call);
    QFETCH(QString, result);
    // Gives ans and the last expression a known value, so that the checks after the definition can
    // tell whether either was touched.
    QCOMPARE(evaluate("40+2"), QString("42"));
    const auto variables = service->getVars();
    // A definition has no result to show in advance, so the preview is empty. It must not make the
    // function either, and the table is checked for its name.
    QCOMPARE(service->preview(line), QString());
    QCOMPARE(service->getFuncs().count(name), 0u);

    QSignalSpy results(service.get(), &QTCalc::result);
    const calcOutcome outcome = service->evaluate(line);
    QCOMPARE(results.count(), 0);
    QCOMPARE(outcome.text, shown);
    QVERIFY(!outcome.failed);
    // The outcome says that it is a definition, because neither the text nor the failed flag would
    // tell it from a result.
    QVERIFY(outcome.definition);
    QCOMPARE(service->lastErrorSentence(), QString());
    QCOMPARE(service->getFuncs().at(name), stored);
    // A definition is no number: "ans" and the current expression stay.
    QCOMPARE(service->getVars(), variables);
    QCOMPARE(service->evaluateAgain().text, QString("42"));
    // The window's road shows the same text.
    QCOMPARE(evaluate(line), shown);
    // The helper call above has made the same definition a second time, replacing the first. The
    // call must work all the same.
    QCOMPARE(evaluate(call), result);

    // The state file holds the body over ARG0, ARG1, ... and a new service calls it alike.
    service->saveSettings();
    // Looks for the whole record, the letter f, the name and the stored body with their zero
    // bytes. The check would miss a body stored with the user's own parameter names.
    QVERIFY(readFile("calcsettings").contains(("f" + name + '\0' + stored + '\0').toUtf8()));
    recreateService();
    service->loadSettings();
    QCOMPARE(evaluate(call), result);
}

// Each definition error: its sentence names the problem, and the place shows the token.
void tst_QTCalc::definitionErrors_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("placeText");
    QTest::addColumn<int>("placePosition");

    // The second x is the one pointed at. It stands at index 8, which the place gives as it is and
    // the sentence as position 9.
    QTest::newRow("parameter given twice") << "f(x, y, x) = x*y"
                                           << "The parameter x is given twice, at position 9"
                                           << "x" << 8;
    QTest::newRow("parameter that is a number") << "f(1) = 2"
                                                << "A parameter must be a name, not '1', at "
                                                   "position 3"
                                                << "1" << 2;
    QTest::newRow("negated parameter") << "f(-x) = 2"
                                       << "A parameter must be a name, not '-x', at position 3"
                                       << "-x" << 2;
    QTest::newRow("two names in one parameter")
        << "f(x y) = x"
        << "A parameter must be a name, not 'y', at position 5"
        << "y" << 4;
    // After the comma a name is expected and the closing bracket found instead. The bracket is
    // shown as the offending token, since an empty text could not be selected.
    QTest::newRow("empty parameter") << "f(x, ) = x"
                                     << "A parameter must be a name, not ')', at position 6"
                                     << ")" << 5;
    QTest::newRow("parameter with a call") << "f(g(x)) = 1"
                                           << "A parameter must be a name, not '(', at position 4"
                                           << "(" << 3;
    // Names of this form are bound when a function is called, so they may be neither a parameter
    // nor, as in the next row, part of a typed body. The function setFunc does take them, since
    // stored bodies are written that way.
    QTest::newRow("parameter named ARG and digits")
        << "f(ARG0) = ARG0*2"
        << "The name ARG0 is kept for the arguments of a call (ARG followed by digits), at "
           "position 3"
        << "ARG0" << 2;
    QTest::newRow("body naming ARG and digits")
        << "f(x) = x + ARG1"
        << "The name ARG1 is kept for the arguments of a call (ARG followed by digits), at "
           "position 12"
        << "ARG1" << 11;
    QTest::newRow("parameter not used") << "f(x, y) = x*2"
                                        << "The parameter y is not used in the body of the "
                                           "function, at position 6"
                                        << "y" << 5;
    QTest::newRow("empty body") << "f(x) =   "
                                << "The function f has no body after '='"
                                << "" << -1;
    // The error is found in the body, but its place is given for the whole line: the plus is at
    // index 9, position 10. The sentence of the body's own error is put inside that of the
    // definition.
    QTest::newRow("body with a dangling operator")
        << "f(x) = x +"
        << "The body of the function f is not well formed: Unexpected token: '+', at position 10"
        << "+" << 9;
    QTest::newRow("body with an unknown character")
        << "f(x) = x $ 2"
        << "The body of the function f is not well formed: Unknown token: '$', at position 10"
        << "$" << 9;
    // An open bracket has no position of its own, so the text is empty and the place -1, as for
    // the missing body above.
    QTest::newRow("body with an open bracket")
        << "f(x) = (x"
        << "The body of the function f is not well formed: You didn't close all brackets, 1 "
           "brackets still need to be closed!"
        << "" << -1;
    QTest::newRow("body with a second '='")
        << "f(x) == x"
        << "The body of the function f is not well formed: Unexpected token: '=', at position 7"
        << "=" << 6;
    // A typed line may not hide a built-in function. The state file and setFunc may, as
    // storedNamesKeepWinningOverBuiltins and the rows of management_data show.
    QTest::newRow("name of a built-in function")
        << "sqrt(x) = x"
        << "sqrt is a built-in function; give your own function another name"
        << "sqrt" << 0;
    QTest::newRow("upper-case name of a built-in function")
        << " SQRT(x) = x"
        << "SQRT is a built-in function; give your own function another name"
        << "SQRT" << 1;
    QTest::newRow("negated name") << "-f(x) = x"
                                  << "Not a valid function name: '-f', at position 1"
                                  << "-f" << 0;
    QTest::newRow("number for a name") << "2(x) = x"
                                       << "Not a valid function name: '2', at position 1"
                                       << "2" << 0;
}

void tst_QTCalc::definitionErrors() {
    QFETCH(QString, line);
    QFETCH(QString, sentence);
    QFETCH(QString, placeText);
    QFETCH(int, placePosition);
    // Most of the lines try to define f anew. It exists with another body beforehand, so a failing
    // definition that had already removed or changed it would show in the table.
    service->setFunc("f", "ARG0+1");
    QCOMPARE(evaluate("f(1)"), QString("2"));
    const auto functions = service->getFuncs();
    // Taken after the call of f(1), so ans is 2 in it. A failed definition leaves ans alone, like
    // other failures.
    const auto variables = service->getVars();

    QCOMPARE(service->preview(line), QString());
    bool failed = false;
    QCOMPARE(evaluate(line, &failed), sentence);
    QVERIFY(failed);
    QCOMPARE(service->lastErrorSentence(), sentence);
    QCOMPARE(service->lastErrorPlace().text, placeText);
    QCOMPARE(service->lastErrorPlace().position, placePosition);
    QCOMPARE(service->getFuncs(), functions);
    QCOMPARE(service->getVars(), variables);

    // The Dutch catalogue's road: the sentence is looked up, the body's own one too.
    markingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString marked = service->lastErrorSentence();
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(marked.startsWith("[nl] "), qPrintable(marked));
    // Where a body's error is put into the definition's sentence, both parts are looked up and
    // both are marked. Removing each mark must give the plain sentence again; the check before it
    // makes sure that there was one at the start.
    QCOMPARE(QString(marked).remove("[nl] "), sentence);
}

// A definition replaces the function of its name, whatever the dialog made it; variables and
// every other line keep their meaning.
void tst_QTCalc::definitionsReplaceAndKeepTheRest() {
    service->setFunc("f", "ARG0+ARG1");
    QCOMPARE(evaluate("f(x) = x*10"), QString("f(x) = x*10"));
    // The function had two arguments before and has one now. The table holds one entry for the
    // name, so functions are not kept apart by their number of arguments.
    QCOMPARE(service->getFuncs(), (std::map<QString, QString>{{"f", "ARG0*10"}}));
    QCOMPARE(evaluate("f(3)"), QString("30"));
    QCOMPARE(evaluate("f(a, b) = a - b"), QString("f(a, b) = a-b"));
    QCOMPARE(evaluate("f(3, 1)"), QString("2"));

    // These lines look partly like definitions but are none. They are calculated in this order and
    // depend on each other: f(a, b) is a - b from above, x is 5 for the next rows, and max(x = 7,
    // 2) changes it to 7 as it goes.
    const struct {
        const char *line;
        const char *result;
    } unchanged[] = {
        {"x = 5", "5"},
        {"y=(x)*2", "10"},
        {"f(x, 1)", "4"},
        {"(f(1, 1))", "0"},
        {"a = f(x, 2)", "3"},
        {"max(x = 7, 2)", "7"},
        {"(x)=1", "Unexpected token: '=', at position 4"},
        {"x(1)", "Unknown function: x"},
    };
    for (const auto &row : unchanged) {
        QCOMPARE(evaluate(row.line), QString(row.result));
    }
    QCOMPARE(service->getVars().at("x"), 7.0);
    // Still only f: none of the lines above has made a function by mistake, x(1) included.
    QCOMPARE(service->getFuncs().size(), 1u);
}

// A definition as long as the input line holds, with thousands of parameters, is made and
// called; each parameter keeps its own number, the tenth and the hundredth included.
void tst_QTCalc::longDefinition() {
    QStringList parameters;
    QStringList uses;
    QStringList arguments;
    for (int i = 0; i < 2000; ++i) {
        parameters << QStringLiteral("p%1").arg(i);
        // Parameter i is multiplied by i modulo 3 and later given i modulo 2, so neighbours
        // contribute different amounts and exchanged numbers would change the sum.
        uses << QStringLiteral("p%1*%2").arg(i).arg(i % 3);
        arguments << QString::number(i % 2);
    }
    const QString line = "big(" + parameters.join(',') + ")=" + uses.join('+');
    QVERIFY(line.size() < 32767);
    const calcOutcome outcome = service->evaluate(line);
    QVERIFY2(outcome.definition, qPrintable(outcome.text.left(200)));
    // Checks the start of the stored body, where the factors 0, 1, 2 and 0 repeat. The sum further
    // down covers the rest.
    QVERIFY(service->getFuncs().at("big").startsWith("ARG0*0+ARG1*1+ARG2*2+ARG3*0+"));
    calc::real expected = 0;
    for (int i = 0; i < 2000; ++i) {
        // In a run of six the products are 0, 1, 0, 0, 0 and 2, together 3. The first 1998
        // parameters hold 333 such runs, which makes 999, and the last one adds 1, so the result
        // is 1000 and short enough for QString::number's six digits.
        expected += (i % 2) * (i % 3);
    }
    QCOMPARE(evaluate("big(" + arguments.join(',') + ")"), QString::number(expected));
}

void tst_QTCalc::memberFunction() {
    std::vector<calc::real> one{1.0};
    // Made without a service and without a member function to call. It must answer with an error,
    // as the checks below spell out, and not follow the null pointers.
    QTCalcMemberMathFunction detached(nullptr, nullptr, false);
    try {
        detached.call(one, "f");
        QFAIL("a function without a service must fail");
    } catch (const calc::calcError &err) {
        // The code 0 is that of the unknown error. The name given to call is in the texts
        // nevertheless, because it is added to whatever error comes out.
        QCOMPARE(err.message, std::string("The function couldn't be executed"));
        QCOMPARE(err.code, 0);
        QCOMPARE(err.texts, std::vector<std::string>{"f"});
        QVERIFY(err.numbers.empty());
    }

    // The name used in the call is appended to every error of the member, whatever its code.
    auto *sine = calc::calculator::getFunction("sin");
    // Both spellings lead to one object, so the object cannot know by which name it was called.
    // That is why call takes the name as its second argument and the error below must say SIN.
    QVERIFY(dynamic_cast<QTCalcMemberMathFunction *>(sine) != nullptr);
    QVERIFY(sine == calc::calculator::getFunction("SIN"));
    try {
        sine->call({}, "SIN");
        QFAIL("sin() must fail");
    } catch (const calc::calcError &err) {
        QCOMPARE(err.message, std::string("Too less arguments"));
        QCOMPARE(err.code, 6);
        QCOMPARE(err.texts, std::vector<std::string>{"SIN"});
        // First the number of arguments given and then the number expected, the order in which the
        // sentence uses them.
        QCOMPARE(err.numbers, (std::vector<calc::real>{0, 1}));
    }
}

void tst_QTCalc::tablesAfterConstruction() {
    // The comparison is for the whole table with exact values, so ans has to be there with 0 from
    // the beginning and no further variable may be.
    const std::map<QString, calc::real> constants{{"ans", 0},
                                                  {"e", 2.718281828459045},
                                                  {"phi", 1.618033988749895},
                                                  {"pi", 3.141592653589793}};
    QCOMPARE(service->getVars(), constants);
    QVERIFY(service->getFuncs().empty());
    // Every built-in under both names, each pair one object.
    const char *const names[] = {
        "abs",     "ceil",  "floor", "round", "exp",   "log",      "log10", "deg",   "rad",
        "faculty", "sin",   "cos",   "tan",   "sinh",  "cosh",     "tanh",  "asin",  "acos",
        "atan",    "rand",  "if",    "sqrt",  "cbrt",  "log2",     "ln",    "trunc", "frac",
        "sign",    "asinh", "acosh", "atanh", "atan2", "hypot",    "ncr",   "npr",   "gcd",
        "lcm",     "min",   "max",   "sum",   "avg",   "factorial"};
    for (const char *name : names) {
        const std::string lower(name);
        const std::string upper = QString::fromLatin1(name).toUpper().toStdString();
        QVERIFY2(calc::calculator::getFunction(lower) != nullptr, name);
        QVERIFY2(calc::calculator::getFunction(lower) == calc::calculator::getFunction(upper),
                 name);
        // Built-ins are marked as not owned, while the functions a user makes are owned;
        // management relies on this mark to tell them apart.
        QVERIFY2(!calc::calculator::getFunction(lower)->owned, name);
    }
    // Two names for each entry of the list and nothing else. Whoever adds a built-in function has
    // to add it to the list above too, or this count fails.
    QCOMPARE(calc::calculator::getFunctions().size(), std::size(names) * 2);
}

// Steps: "var NAME=VALUE", "delvar NAME", "renvar OLD NEW", "func NAME=BODY", "delfunc NAME",
// "renfunc OLD NEW". Checks: "EXPRESSION => RESULT".
void tst_QTCalc::management_data() {
    // Each row is a small script: the steps change the tables in order and the checks are then
    // calculated on the same service. The word "refused" before a step says that the rename must
    // answer false.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("checks");

    QTest::newRow("deleting pi restores it")
        << QStringList{"var pi=3", "delvar pi"} << QStringList{"pi*1 => 3.14159265358979"};
    // The changed value moves to the new name and the constant comes back under its own, so pi
    // cannot be lost by renaming it.
    QTest::newRow("renaming pi keeps pi") << QStringList{"var pi=3", "renvar pi x"}
                                          << QStringList{"x => 3", "pi => 3.14159265358979"};
    QTest::newRow("renaming onto an existing variable is refused")
        << QStringList{"var a=1", "var b=2", "refused renvar a b"}
        << QStringList{"a => 1", "b => 2"};
    QTest::newRow("renaming a variable onto a constant is refused")
        << QStringList{"var x=5", "refused renvar x pi"}
        << QStringList{"x => 5", "pi => 3.14159265358979"};
    // The source is a constant with a changed value and the target another constant. The rename
    // must be refused before anything is moved, since pi has to keep its 3.
    QTest::newRow("renaming a changed constant onto a constant is refused")
        << QStringList{"var pi=3", "refused renvar pi e"}
        << QStringList{"pi => 3", "e => 2.71828182845905"};
    QTest::newRow("renaming an absent variable onto a constant changes nothing")
        << QStringList{"refused renvar absent phi"}
        << QStringList{"phi => 1.61803398874989", "absent => Unknown variable: absent"};
    QTest::newRow("deleting an unknown variable changes nothing")
        << QStringList{"delvar nothing"} << QStringList{"e => 2.71828182845905"};
    // The difference to exp(1) shows as exactly 0 only when the constant has its full precision.
    // The fifteen digits of the first check would not prove that.
    QTest::newRow("e is the double nearest to e")
        << QStringList{} << QStringList{"e => 2.71828182845905", "e-exp(1) => 0", "log(e) => 1"};
    QTest::newRow("deleting e restores it")
        << QStringList{"var e=3", "delvar e"} << QStringList{"e-exp(1) => 0"};
    QTest::newRow("renaming e restores it")
        << QStringList{"renvar e x"} << QStringList{"e-exp(1) => 0", "x-exp(1) => 0"};
    QTest::newRow("deleting sin keeps it")
        << QStringList{"delfunc sin"} << QStringList{"sin(pi/2) => 1", "SIN(pi/2) => 1"};
    // A built-in stays where it is, so renaming it makes a second name for it. For a user's
    // function it is a true move, as the later rows show.
    QTest::newRow("renaming sin copies it")
        << QStringList{"renfunc sin sine"} << QStringList{"sine(pi/2) => 1", "sin(pi/2) => 1"};
    QTest::newRow("a user function hides a built-in")
        << QStringList{"func sin=ARG0*2"} << QStringList{"sin(3) => 6", "SIN(pi/2) => 1"};
    QTest::newRow("deleting the user function brings the built-in back")
        << QStringList{"func sin=ARG0*2", "delfunc sin"}
        << QStringList{"sin(pi/2) => 1",
                       "sin(3,4) => To many arguments: 2 given, 1 expected in function sin"};
    QTest::newRow("renaming a user function onto a built-in name")
        << QStringList{"func f=ARG0*2", "renfunc f cos"}
        << QStringList{"cos(3) => 6", "f(3) => Unknown function: f"};
    // While f is called cos, the built-in is hidden and not destroyed; moving the name away
    // uncovers it again.
    QTest::newRow("renaming it back restores the built-in")
        << QStringList{"func f=ARG0*2", "renfunc f cos", "renfunc cos f"}
        << QStringList{"cos(0) => 1", "f(3) => 6"};
    QTest::newRow("renaming a user function hiding a built-in")
        << QStringList{"func sin=ARG0*2", "renfunc sin twice"}
        << QStringList{"twice(3) => 6", "sin(pi/2) => 1"};
    QTest::newRow("renaming onto a user function is refused")
        << QStringList{"func f=1", "func g=2", "refused renfunc f g"}
        << QStringList{"f() => 1", "g() => 2"};
    // The refusal has to come before the old name is given up. Otherwise sin would have fallen
    // back to the built-in, and sin(3) would not be 6.
    QTest::newRow("a refused rename keeps the user function hiding a built-in")
        << QStringList{"func sin=ARG0*2", "func f=1", "refused renfunc sin f"}
        << QStringList{"sin(3) => 6", "f() => 1"};
    QTest::newRow("renaming an absent function onto a built-in name changes nothing")
        << QStringList{"refused renfunc absent cos"}
        << QStringList{"cos(0) => 1", "absent() => Unknown function: absent"};
    QTest::newRow("deleting a user function")
        << QStringList{"func f=1", "delfunc f"} << QStringList{"f() => Unknown function: f"};
    QTest::newRow("new content for an existing function")
        << QStringList{"func f=ARG0+1", "func f=ARG0*10"} << QStringList{"f(2) => 20"};
    // Nothing is checked when the body is set. The error appears at the call and names both the
    // body and the function.
    QTest::newRow("content with errors shows at the call")
        << QStringList{"func f=1+"}
        << QStringList{"f() => Invalid expression: '1+', in function f"};
}

void tst_QTCalc::management() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, checks);
    std::map<QString, QString> functions;
    // Each step is copied, because the word "refused" is cut off it below.
    for (QString step : steps) {
        // A rename answers whether it happened: "refused" marks the ones that must not.
        const bool refused = step.startsWith("refused ");
        step.remove(QRegularExpression("^refused "));
        const QString verb = step.section(' ', 0, 0);
        const QString rest = step.section(' ', 1);
        // With an equals sign in it the rest is split there, otherwise at the first blank.
        // "sin=ARG0*2" becomes sin and ARG0*2, and "a b" becomes a and b. The right side is all
        // that follows the first separator, so a body may contain further ones.
        const QString left = rest.section(rest.contains('=') ? '=' : ' ', 0, 0);
        const QString right = rest.section(rest.contains('=') ? '=' : ' ', 1);
        if (verb == "var") {
            service->setVar(left, right.toDouble());
        } else if (verb == "delvar") {
            service->deleteVar(rest);
        } else if (verb == "renvar") {
            // The answer is compared in both directions: a rename that should work must say so,
            // and one marked as refused must answer false.
            QCOMPARE(service->renameVar(left, right), !refused);
        } else if (verb == "func") {
            service->setFunc(left, right);
        } else if (verb == "delfunc") {
            service->deleteFunc(rest);
        } else if (verb == "renfunc") {
            QCOMPARE(service->renameFunc(left, right), !refused);
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
    for (const QString &check : checks) {
        const QString expression = check.section(" => ", 0, 0);
        QCOMPARE(evaluate(expression), check.section(" => ", 1));
    }
    // Built-ins never show as user functions.
    for (const auto &function : service->getFuncs()) {
        // The pointer is used without a test for null, since a function from getFuncs must also be
        // found in the calculator's table; the two have to agree.
        QVERIFY(calc::calculator::getFunction(function.first.toStdString())->owned);
    }
}

// A damaged file's sentence at start-up: the problem, then the file and the copy it is kept as.
static QString kept(const char *problem) {
    return QString::fromUtf8(problem) +
           " The file <file> is copied to <file>.bak before anything is saved in its place.";
}

void tst_QTCalc::loadSettings_data() {
    QTest::addColumn<QByteArray>("content"); // "<none>" for no file, "<dir>" for a directory
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("check");

    QTest::newRow("no file is silent") << QByteArray("<none>") << ""
                                       << "x => Unknown variable: x";
    // The literal is cut after \x01 because a hexadecimal escape takes as many digits as follow,
    // and the f of ftwice is one. With x as 5 and pi as 3 the check gives 5*2 + 3 = 13.
    QTest::newRow("variables and functions") << bytes("\x01"
                                                      "ftwice\0ARG0*2\0vpi\0003\0vx\0"
                                                      "5\0")
                                             << ""
                                             << "twice(x)+pi => 13";
    // A file without the version byte is an error, unlike a missing file, which is silent. It gets
    // the sentence for an unexpected error, as an unknown version does, and not the one for a
    // corrupted file.
    QTest::newRow("empty file") << QByteArray("")
                                << kept("An unexpected occurred error while loading the settings!")
                                << "e => 2.71828182845905";
    QTest::newRow("unknown version")
        << bytes("\x02vx\0"
                 "5\0")
        << kept("An unexpected occurred error while loading the settings!")
        << "x => Unknown variable: x";
    // The record of y is complete, yet y must stay unknown. A file is taken as a whole or not at
    // all, so a damaged one does not leave half of its contents in the tables.
    QTest::newRow("cut after a name")
        << bytes("\x01vy\0"
                 "2\0vx\0")
        << kept("Couldn't load the settings, the file seems to be corrupted!")
        << "y => Unknown variable: y";
    // The value 98765 reads like a number, but the zero byte after it is missing. It may have lost
    // digits, so the file counts as corrupted instead of giving zz a value that is too small.
    QTest::newRow("cut inside the last record")
        << bytes("\x01vy\0"
                 "2\0vzz\0"
                 "98765")
        << kept("Couldn't load the settings, the file seems to be corrupted!")
        << "zz => Unknown variable: zz";
    QTest::newRow("a value that is no number")
        << bytes("\x01vy\0"
                 "2\0vx\0"
                 "12abc\0")
        << kept("Couldn't load the settings, the file seems to be corrupted!")
        << "x => Unknown variable: x";
    // Each part of the check proves one number. NaN fails all three comparisons and gives 1, -inf
    // is below 0 and gives 1, c/1e20 is 1 even with the exponent written as +020, and d is 2 more
    // than 2^53. Together that is 5.
    QTest::newRow("numbers as the program writes them")
        << bytes("\x01va\0"
                 "-nan\0vb\0"
                 "-inf\0vc\0"
                 "1e+020\0vd\0"
                 "9.007199254740994e+15\0")
        << ""
        << "if(a>0|a<0|a>-1,0,1)+(b<0)+c/1e20+(d-2^53) => 5";
    // The name begins with a digit and could not be typed in an expression. It makes the whole
    // file invalid, and y before it is not loaded.
    QTest::newRow("invalid name")
        << bytes("\x01vy\0"
                 "2\0v1x\0"
                 "3\0")
        << kept("Couldn't load the settings, the file seems to be corrupted!")
        << "y => Unknown variable: y";
    // A directory under the file's name exists but cannot be read as a file. Nothing has been
    // read, so the sentence speaks of no copy, and the constants are there as usual.
    QTest::newRow("unreadable") << QByteArray("<dir>")
                                << "An unexpected error occurred while trying to load the settings!"
                                << "pi => 3.14159265358979";
}

void tst_QTCalc::loadSettings() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(QString, check);
    message.replace("<file>", QFileInfo("calcsettings").absoluteFilePath());
    if (content == "<dir>") {
        QVERIFY(QDir().mkdir("calcsettings"));
    } else if (content != "<none>") {
        writeFile("calcsettings", content);
    }
    QSignalSpy errors(service.get(), &QTCalc::error);
    QSignalSpy results(service.get(), &QTCalc::result);
    service->loadSettings();
    // One sentence for one damaged file and none otherwise. The results spy must remain empty as
    // well: trouble with the file is not shown as the result of a calculation.
    QCOMPARE(errors.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(errors.at(0).at(0).toString(), message);
    }
    QCOMPARE(results.count(), 0);
    QCOMPARE(evaluate(check.section(" => ", 0, 0)), check.section(" => ", 1));
    // Loading is no change: nothing is written back on its own.
    QTest::qWait(200);
    if (content == "<none>") {
        QVERIFY(!QFile::exists("calcsettings"));
    }
}

void tst_QTCalc::saveSettings() {
    service->setVar("x", 0.5);
    service->setFunc("twice", "ARG0*2");
    service->setVar("my var", 1); // not a name the file can hold; left out
    QSignalSpy errors(service.get(), &QTCalc::error);
    service->saveSettings();
    QCOMPARE(errors.count(), 0);
    // Functions come before variables, and each kind is in the order of its names, as the maps
    // keep them. The constants and ans are saved like other variables, with sixteen digits for e,
    // phi and pi. The name with a blank is missing, and no error was emitted for it.
    QCOMPARE(readFile("calcsettings"), bytes("\x01"
                                             "ftwice\0ARG0*2\0vans\0"
                                             "0\0ve\0"
                                             "2.718281828459045\0"
                                             "vphi\0"
                                             "1.618033988749895\0"
                                             "vpi\0"
                                             "3.141592653589793\0vx\0"
                                             "0.5\0"));
    QVERIFY(!QFile::exists("calcsettings.bak"));

    // An explicit save stops the timer that the changes above started.
    QTest::qWait(5500);
    QVERIFY(QFile::remove("calcsettings"));
    QTest::qWait(100);
    QVERIFY(!QFile::exists("calcsettings"));

    service->setVar("pi", 3);
    service->saveSettings();
    recreateService();
    // The new service begins with its own tables, and x appears only after loadSettings. Without
    // this check the comparison below could pass on values left from the old service.
    QCOMPARE(evaluate("x"), QString("Unknown variable: x"));
    service->loadSettings();
    // The changed pi is saved too: 0.5*2 + 3 is 4, where the constant would give 4.14159.
    QCOMPARE(evaluate("twice(x)+pi"), QString("4"));
    QCOMPARE(service->getFuncs(), (std::map<QString, QString>{{"twice", "ARG0*2"}}));
}

// A function that is running (a call in progress, a pointer held elsewhere) stays valid when
// its content changes: the object is kept and only its expression replaced.
void tst_QTCalc::newContentKeepsTheFunctionObject() {
    service->setFunc("f", "ARG0+1");
    // Held across the change on purpose. The pointers are compared after setFunc, so replacing the
    // object with a new one would show even if the call gave the right number.
    calc::mathFunction *before = calc::calculator::getFunction("f");
    QVERIFY(before != nullptr);
    service->setFunc("f", "ARG0*10");
    QCOMPARE(calc::calculator::getFunction("f"), before);
    QCOMPARE(evaluate("f(2)"), QString("20"));
}

using serviceStep = std::function<void(QTCalc &)>;
// The alias gives the type one name for the macro, for addColumn and for QFETCH. A row can then
// carry the change itself as a function and needs no words to describe it.
Q_DECLARE_METATYPE(serviceStep)

void tst_QTCalc::namesChangedListsWhatChanged_data() {
    QTest::addColumn<serviceStep>("step");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("functions");
    const auto calculating = [](const char *expression) {
        // The lambda keeps the pointer and not a copy of the text. That works because the rows
        // pass string literals, which exist as long as the program does; a temporary text must not
        // be given here.
        return serviceStep([expression](QTCalc &calc) { calc.calculate(expression); });
    };
    QTest::newRow("a sum changes ans") << calculating("1+2") << QStringList{"ans"} << QStringList{};
    QTest::newRow("an assignment")
        << calculating("x=5") << QStringList{"ans", "x"} << QStringList{};
    // During the call ARG0 is set and removed again. The report compares the state before and
    // after, so only ans is in it.
    QTest::newRow("a call binds and puts back its argument")
        << calculating("dbl(3)") << QStringList{"ans"} << QStringList{};
    QTest::newRow("a failed calculation") << calculating("1/") << QStringList{} << QStringList{};
    QTest::newRow("a definition") << calculating("g(a)=a+1") << QStringList{} << QStringList{"g"};
    QTest::newRow("a function's body replaced")
        << serviceStep([](QTCalc &calc) { calc.setFunc("dbl", "ARG0*3"); }) << QStringList{}
        << QStringList{"dbl"};
    QTest::newRow("a value set") << serviceStep([](QTCalc &calc) { calc.setVar("y", 2); })
                                 << QStringList{"y"} << QStringList{};
    // Deleting pi puts the constant back at once, and the name is reported although its value is
    // the same as before.
    QTest::newRow("a deleted constant comes back")
        << serviceStep([](QTCalc &calc) { calc.deleteVar("pi"); }) << QStringList{"pi"}
        << QStringList{};
    // A rename is a change of two names, the one that goes and the one that comes, reported
    // together in one signal.
    QTest::newRow("a rename") << serviceStep([](QTCalc &calc) { calc.renameVar("y", "z"); })
                              << QStringList{"y", "z"} << QStringList{};
    QTest::newRow("a refused rename")
        << serviceStep([](QTCalc &calc) { calc.renameVar("y", "pi"); }) << QStringList{}
        << QStringList{};
    QTest::newRow("a function deleted") << serviceStep([](QTCalc &calc) { calc.deleteFunc("dbl"); })
                                        << QStringList{} << QStringList{"dbl"};
    // Only the names in the file are reported. The function dbl and the variable y from the set-up
    // are not among them, so loading adds to the tables and does not empty them first.
    QTest::newRow("a state file loaded") << serviceStep([](QTCalc &calc) {
        writeFile("other", bytes("\x01vq\x00"
                                 "4\x00"
                                 "fh\x00"
                                 "ARG0\x00"));
        calc.loadStateFrom("other");
    }) << QStringList{"q"} << QStringList{"h"};
}

// Every change of the tables is reported once it is over, naming what changed and no more.
void tst_QTCalc::namesChangedListsWhatChanged() {
    QFETCH(serviceStep, step);
    QFETCH(QStringList, variables);
    QFETCH(QStringList, functions);
    // Gives the steps something to change: the function dbl and the variable y. Both are made
    // before the spy, so their own signals are not counted.
    evaluate("dbl(a)=a*2");
    evaluate("y=1");
    QSignalSpy changes(service.get(), &QTCalc::namesChanged);
    step(*service);
    // Where nothing changed there must be no signal at all, not one with two empty lists.
    if (variables.isEmpty() && functions.isEmpty()) {
        QCOMPARE(changes.count(), 0);
        return;
    }
    // A step gives one signal, even when it changes two names as a rename does. The first argument
    // lists the variables and the second the functions, each compared in its exact order.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toStringList(), variables);
    QCOMPARE(changes.at(0).at(1).toStringList(), functions);
}

// The QCoreApplication made here has no window but does have an event loop, which the save timer
// needs during qWait, and it holds the installed translators.
QTEST_GUILESS_MAIN(tst_QTCalc)
#include "qtcalc_test.moc"
