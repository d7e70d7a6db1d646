// tarnivox-cli: evaluates expressions with the same calculator service as the window program,
// one result or error line per expression.

#include "service/qtcalc.h"
#include "service/sentences.h"
#include "updates/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <string>
#include <unistd.h>

namespace {

// Exit statuses.
const int allSucceeded = 0;
const int someFailed = 1;
const int usageError = 2;

// The help text's list of output types: each stored word, "or" its other spelling.
QString outputTypeChoices() {
    QStringList choices;
    for (int code = outputAuto; code <= outputTime; ++code) {
        const outputType type = static_cast<outputType>(code);
        QString choice = QLatin1String(outputTypeWord(type));
        if (type == outputAuto) {
            choice += QStringLiteral(" (default)");
        }
        if (const char *other = outputTypeOtherWord(type)) {
            choice += QStringLiteral(" or ") + QLatin1String(other);
        }
        choices.append(choice);
    }
    return choices.join(QStringLiteral(", "));
}

// The longest expression taken, in characters: the window's input line holds no more.
const qsizetype inputLimit = 32767;
// A line is refused unread beyond this many bytes: no character takes more than four.
const std::size_t inputByteLimit = 4 * std::size_t(inputLimit);

// How long a run waits while another program holds the state file's lock.
const int stateLockWait = 10000;

// Why writing to standard output failed (a full disk, a closed output, a reader that has gone),
// as an errno value; 0 while it works. Once it failed, nothing more is written there, the
// calculations and the save go on, and the run ends with a sentence on standard error and
// exit status 1. The same for standard error, which then stays silent.
int outputError = 0;
int errorStreamError = 0;

int &errorOf(std::FILE *stream) {
    return stream == stdout ? outputError : errorStreamError;
}

void noteFailure(std::FILE *stream) {
    if (errorOf(stream) == 0) {
        errorOf(stream) = errno != 0 ? errno : EIO;
    }
}

// The stream written to last; the other one is flushed before a line goes to this one, so the
// two keep their order when joined, while each is written in large blocks.
std::FILE *lastStream = nullptr;

void flushOutput() {
    for (std::FILE *stream : {stdout, stderr}) {
        errno = 0;
        if (errorOf(stream) == 0 && std::fflush(stream) != 0) {
            noteFailure(stream);
        }
    }
}

// One line. A line break inside the text (a function body read from a state file may hold
// one, and the sentence quotes it) is written as a blank, so that every expression still
// gives exactly one line; so is a NUL character, which a terminal would not show.
void writeLine(std::FILE *stream, QString text) {
    text.replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QChar(0), QLatin1Char(' '));
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    if (lastStream != nullptr && lastStream != stream && errorOf(lastStream) == 0) {
        errno = 0;
        if (std::fflush(lastStream) != 0) {
            noteFailure(lastStream);
        }
    }
    lastStream = stream;
    if (errorOf(stream) != 0) {
        return;
    }
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) !=
            std::size_t(bytes.size()) ||
        (stream == stderr && std::fflush(stream) != 0)) {
        noteFailure(stream);
    }
}

// A standard stream that is closed at the start gets /dev/null in its place, so that no file
// the run opens (the state file, its lock) takes its number and receives the results. Returns
// whether it was open.
bool standardStreamOpen(int descriptor) {
    if (::fcntl(descriptor, F_GETFD) >= 0) {
        return true;
    }
    const int opened = ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != descriptor) {
        ::dup2(opened, descriptor);
        ::close(opened);
    }
    return false;
}

// Reads standard input line by line through a buffer of its own. The output written so far
// is flushed before every wait for more input, so a program that feeds one line and waits
// for its answer gets it. A line is kept up to inputByteLimit bytes; the rest of a longer
// line is passed over unstored, so memory stays bounded whatever the input.
class lineReader {
public:
    // The next line without its line break, and whether bytes beyond the limit were dropped.
    // False at the end of the input.
    bool next(std::string &line, bool &cut) {
        line.clear();
        cut = false;
        bool any = false;
        while (true) {
            if (begin == end && !refill()) {
                return any;
            }
            any = true;
            const char *start = buffer + begin;
            const void *found = std::memchr(start, '\n', end - begin);
            const std::size_t length =
                found ? std::size_t(static_cast<const char *>(found) - start) : end - begin;
            const std::size_t room = inputByteLimit + 1 - std::min(line.size(), inputByteLimit + 1);
            if (length > room) {
                cut = true;
            }
            line.append(start, std::min(length, room));
            begin += length;
            if (found) {
                ++begin;
                return true;
            }
        }
    }

private:
    bool refill() {
        flushOutput();
        ssize_t count;
        do {
            count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        } while (count < 0 && errno == EINTR);
        if (count <= 0) {
            return false;
        }
        begin = 0;
        end = std::size_t(count);
        return true;
    }

    char buffer[1 << 16];
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The value of the last --state option exactly as given: a file name need not be valid UTF-8,
// and its bytes reach the file system unchanged. Empty when the option is absent.
QByteArray rawStateArgument(int argc, char *argv[]) {
    QByteArray value;
    const QByteArray option("--state");
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--") {
            break;
        }
        if (argument == option && i + 1 < argc) {
            value = QByteArray(argv[++i]);
        } else if (argument.startsWith(option + '=')) {
            value = argument.mid(option.size() + 1);
        }
    }
    return value;
}

// Whether an argument that starts with a minus is an expression rather than an option: a minus
// followed by a digit, a point or a bracket (-5*2, -.5, -(1+2)) is no option of this program.
bool isMinusExpression(const QString &argument) {
    if (argument.size() < 2 || argument.at(0) != QLatin1Char('-')) {
        return false;
    }
    const char16_t next = argument.at(1).unicode();
    return (next >= u'0' && next <= u'9') || next == u'.' || next == u',' || next == u'(';
}

// Whether an option argument takes the argument after it as its value: -o, --output, --state,
// --decimal-mark, or a group of short options that ends with o (-go).
bool takesNextArgument(const QString &argument) {
    if (argument == QLatin1String("--output") || argument == QLatin1String("--state") ||
        argument == QLatin1String("--decimal-mark")) {
        return true;
    }
    if (argument.startsWith(QLatin1String("--"))) {
        return false;
    }
    return argument.indexOf(QLatin1Char('o')) == argument.size() - 1;
}

// The arguments with every expression after a "--", in their order, so that the parser takes
// an expression that starts with a minus and a digit, a point or a bracket as an expression.
// The options keep their order and their values.
QStringList withExpressionsLast(const QStringList &arguments) {
    QStringList options{arguments.value(0)};
    QStringList expressions;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--")) {
            expressions += arguments.mid(i + 1);
            break;
        }
        if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')) ||
            isMinusExpression(argument)) {
            expressions.append(argument);
            continue;
        }
        options.append(argument);
        if (takesNextArgument(argument) && i + 1 < arguments.size()) {
            options.append(arguments.at(++i));
        }
    }
    return options + QStringList{QStringLiteral("--")} + expressions;
}

int usage(const QString &message) {
    writeLine(stderr, QStringLiteral("tarnivox-cli: %1 (see --help)").arg(message));
    return usageError;
}

} // namespace

int main(int argc, char *argv[]) {
    // A reader that stops early (head) ends no run: writes then fail with EPIPE, and the
    // state is still saved.
    std::signal(SIGPIPE, SIG_IGN);
    standardStreamOpen(STDIN_FILENO);
    if (!standardStreamOpen(STDOUT_FILENO)) {
        outputError = EBADF;
    }
    if (!standardStreamOpen(STDERR_FILENO)) {
        errorStreamError = EBADF;
    }
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnivox-cli"));
    QCoreApplication::setApplicationVersion(programVersion.toString());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Calculates each EXPRESSION, or each non-blank line of standard input when none is "
        "given.\nResults go to standard output, errors to standard error as \"error: ...\" (for a "
        "line of standard input \"error: line N: ...\")."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption outputOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("How results are shown: %1.").arg(outputTypeChoices()),
        QStringLiteral("TYPE"), QStringLiteral("auto"));
    const QCommandLineOption degreesOption({QStringLiteral("d"), QStringLiteral("degrees")},
                                           QStringLiteral("Angles in degrees."));
    const QCommandLineOption radiansOption({QStringLiteral("r"), QStringLiteral("radians")},
                                           QStringLiteral("Angles in radians (default)."));
    const QCommandLineOption stateOption(
        QStringLiteral("state"),
        QStringLiteral("Load variables and functions from FILE first, save them back at the end."),
        QStringLiteral("FILE"));
    const QCommandLineOption groupOption(
        {QStringLiteral("g"), QStringLiteral("group")},
        QStringLiteral("Show the digits of results in groups, separated by thin spaces (U+2009): "
                       "three for decimal numbers, four for binary and hexadecimal."));
    const QCommandLineOption markOption(
        QStringLiteral("decimal-mark"),
        QStringLiteral("The decimal mark of expressions and results: point (default) or comma. "
                       "With comma, a point is read as the mark too and ; separates the "
                       "arguments of a function: max(1,5; 2)."),
        QStringLiteral("MARK"), QStringLiteral("point"));
    parser.addOptions(
        {outputOption, degreesOption, radiansOption, stateOption, groupOption, markOption});
    parser.addPositionalArgument(QStringLiteral("EXPRESSION"),
                                 QStringLiteral("Expressions to calculate, in order. One that "
                                                "starts with a minus and a digit, a point or a "
                                                "bracket (-5*2) is an expression, not an option; "
                                                "put -- before any other that starts with a "
                                                "minus."),
                                 QStringLiteral("[--] [EXPRESSION...]"));

    if (!parser.parse(withExpressionsLast(QCoreApplication::arguments()))) {
        return usage(parser.errorText());
    }
    if (parser.isSet(helpOption)) {
        parser.showHelp(allSucceeded);
    }
    if (parser.isSet(versionOption)) {
        parser.showVersion();
    }

    outputType output = outputAuto;
    if (!outputTypeFromWord(parser.value(outputOption), &output, storedOrOtherWord)) {
        return usage(QStringLiteral("unknown output type '%1'").arg(parser.value(outputOption)));
    }
    if (parser.isSet(degreesOption) && parser.isSet(radiansOption)) {
        return usage(QStringLiteral("--degrees and --radians exclude each other"));
    }
    const angleType angle = parser.isSet(degreesOption) ? angleDegrees : angleRadians;
    const QString markWord = parser.value(markOption);
    if (markWord != QLatin1String("point") && markWord != QLatin1String("comma")) {
        return usage(QStringLiteral("unknown decimal mark '%1' (point or comma)").arg(markWord));
    }
    bool keepState = parser.isSet(stateOption);
    const QByteArray statePath = rawStateArgument(argc, argv);
    if (keepState && statePath.isEmpty()) {
        return usage(QStringLiteral("--state needs a file name"));
    }

    // The sentences' source texts are translation keys; their English reading is the
    // catalogue's. Without it (it is compiled in) the source texts stand.
    QTranslator english;
    if (english.load(QStringLiteral(":/catalogue/lang_en.qm"))) {
        QCoreApplication::installTranslator(&english);
    }

    QTCalc service(output, angle);
    service.setDigitGrouping(parser.isSet(groupOption));
    service.setDecimalMark(markWord == QLatin1String("comma") ? calc::decimalMark::comma
                                                              : calc::decimalMark::point);
    // A file given with --state that does not load is left as it is: the run says so and
    // saves nothing over it.
    service.sharing().setReplacesUnloadable(false);
    bool failed = false;
    QObject::connect(&service, &QTCalc::error, [&failed](const QString &msg) {
        failed = true;
        writeLine(stderr, QStringLiteral("error: ") + msg);
    });

    // Running out of memory is reported like any failure and ends nothing but the step that
    // needed the memory.
    auto outOfMemory = [&failed](const char *what) {
        failed = true;
        writeLine(stderr, QStringLiteral("error: not enough memory %1").arg(QLatin1String(what)));
    };
    // An error about a line of standard input names the line (counted from 1, blank lines
    // included), so that it can be found when the errors are kept apart from the results.
    auto errorPrefix = [](qint64 lineNumber) {
        return lineNumber > 0 ? QStringLiteral("error: line %1: ").arg(lineNumber)
                              : QStringLiteral("error: ");
    };
    auto tooLong = [&](qint64 lineNumber) {
        failed = true;
        writeLine(stderr, errorPrefix(lineNumber) +
                              QStringLiteral("Expression too long: more than %1 characters, "
                                             "the most the input line takes")
                                  .arg(inputLimit));
    };
    // lineNumber is 0 for an expression given as an argument.
    auto calculate = [&](const QString &expression, qint64 lineNumber) {
        if (expression.size() > inputLimit) {
            tooLong(lineNumber);
            return;
        }
        try {
            const calcOutcome outcome = service.evaluate(expression);
            if (outcome.failed) {
                failed = true;
                writeLine(stderr, errorPrefix(lineNumber) + outcome.text);
            } else {
                writeLine(stdout, outcome.text);
            }
        } catch (const std::bad_alloc &) {
            outOfMemory("to calculate the expression");
        }
    };

    // The state file stays locked from loading to saving, so that runs on the same file at the
    // same time take turns and none loses what another saved.
    if (keepState) {
        // Another run working on the file is waited for, but not without end: after the wait
        // nothing is calculated or written.
        if (service.holdStateLockAt(statePath, stateLockWait) == base::lockResult::busy) {
            writeLine(stderr, QStringLiteral("error: ") +
                                  stateFileBusySentence(QFile::decodeName(statePath)));
            flushOutput();
            return someFailed;
        }
        try {
            service.loadStateFileAt(statePath);
        } catch (const std::bad_alloc &) {
            outOfMemory("to load the state file");
            // What could not be read in full is never replaced by less.
            keepState = false;
        }
    }

    const QStringList expressions = parser.positionalArguments();
    if (!expressions.isEmpty()) {
        for (const QString &expression : expressions) {
            calculate(expression, 0);
        }
    } else {
        lineReader input;
        std::string line;
        bool cut;
        qint64 lineNumber = 0;
        while (input.next(line, cut)) {
            ++lineNumber;
            if (cut) {
                tooLong(lineNumber);
                continue;
            }
            const QString expression = QString::fromLocal8Bit(line.data(), qsizetype(line.size()));
            if (!expression.trimmed().isEmpty()) {
                calculate(expression, lineNumber);
            }
        }
    }

    // The event loop never runs, so the service's auto-save never fires: without --state no
    // file is read or written.
    if (keepState) {
        try {
            service.saveStateFileAt(statePath);
        } catch (const std::bad_alloc &) {
            outOfMemory("to save the state file");
        }
    }
    flushOutput();
    if (outputError != 0) {
        writeLine(stderr, QStringLiteral("tarnivox-cli: the results could not be written to "
                                         "standard output: %1")
                              .arg(QString::fromLocal8Bit(std::strerror(outputError))));
    }
    return failed || outputError != 0 || errorStreamError != 0 ? someFailed : allSucceeded;
}
