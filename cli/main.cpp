// tarnivox-cli: evaluates expressions with the same calculator service as the window program,
// one result or error line per expression.

#include "service/qtcalc.h"
#include "updates/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Exit statuses.
const int allSucceeded = 0;
const int someFailed = 1;
const int usageError = 2;

// The words of the settings file and their long forms.
struct outputWord {
    const char *word;
    outputType type;
};

const outputWord outputWords[] = {
    {"auto", outputAuto},
    {"bin", outputBinary},
    {"binary", outputBinary},
    {"oct", outputOctal},
    {"octal", outputOctal},
    {"dec", outputDecimal},
    {"decimal", outputDecimal},
    {"hex", outputHexadecimal},
    {"hexadecimal", outputHexadecimal},
    {"scientific", outputScientific},
    {"sci", outputScientific},
    {"time", outputTime},
};

bool outputTypeFromWord(const QString &word, outputType *type) {
    for (const outputWord &row : outputWords) {
        if (word == QLatin1String(row.word)) {
            *type = row.type;
            return true;
        }
    }
    return false;
}

// One line, flushed at once so that both streams keep their order when joined. A line break
// inside the text (a function body read from a state file may hold one, and the sentence
// quotes it) is written as a blank, so that every expression still gives exactly one line.
void writeLine(std::FILE *stream, QString text) {
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

int usage(const QString &message) {
    writeLine(stderr, QStringLiteral("tarnivox-cli: %1 (see --help)").arg(message));
    return usageError;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnivox-cli"));
    QCoreApplication::setApplicationVersion(programVersion.toString());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Calculates each EXPRESSION, or each non-blank line of standard input when none is "
        "given.\nResults go to standard output, errors to standard error as \"error: ...\"."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption outputOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("How results are shown: auto (default), bin or binary, oct or octal, dec "
                       "or decimal, hex or hexadecimal, scientific or sci, time."),
        QStringLiteral("TYPE"), QStringLiteral("auto"));
    const QCommandLineOption degreesOption({QStringLiteral("d"), QStringLiteral("degrees")},
                                           QStringLiteral("Angles in degrees."));
    const QCommandLineOption radiansOption({QStringLiteral("r"), QStringLiteral("radians")},
                                           QStringLiteral("Angles in radians (default)."));
    const QCommandLineOption stateOption(
        QStringLiteral("state"),
        QStringLiteral("Load variables and functions from FILE first, save them back at the end."),
        QStringLiteral("FILE"));
    parser.addOptions({outputOption, degreesOption, radiansOption, stateOption});
    parser.addPositionalArgument(QStringLiteral("EXPRESSION"),
                                 QStringLiteral("Expressions to calculate, in order; put -- "
                                                "before one that starts with a minus."),
                                 QStringLiteral("[--] [EXPRESSION...]"));

    if (!parser.parse(QCoreApplication::arguments()))
        return usage(parser.errorText());
    if (parser.isSet(helpOption))
        parser.showHelp(allSucceeded);
    if (parser.isSet(versionOption))
        parser.showVersion();

    outputType output = outputAuto;
    if (!outputTypeFromWord(parser.value(outputOption), &output))
        return usage(QStringLiteral("unknown output type '%1'").arg(parser.value(outputOption)));
    if (parser.isSet(degreesOption) && parser.isSet(radiansOption))
        return usage(QStringLiteral("--degrees and --radians exclude each other"));
    const angleType angle = parser.isSet(degreesOption) ? angleDegrees : angleRadians;
    const bool keepState = parser.isSet(stateOption);
    const QString statePath = parser.value(stateOption);
    if (keepState && statePath.isEmpty())
        return usage(QStringLiteral("--state needs a file name"));

    QTCalc service(output, angle);
    bool failed = false;
    QObject::connect(&service, &QTCalc::result, [&failed](const QString &msg, const bool &error) {
        if (error) {
            failed = true;
            writeLine(stderr, QStringLiteral("error: ") + msg);
        } else {
            writeLine(stdout, msg);
        }
    });
    QObject::connect(&service, &QTCalc::error, [&failed](const QString &msg) {
        failed = true;
        writeLine(stderr, QStringLiteral("error: ") + msg);
    });

    // The state file stays locked from loading to saving, so that runs on the same file at the
    // same time take turns and none loses what another saved.
    if (keepState) {
        service.holdStateLock(statePath);
        service.loadSettingsFrom(statePath);
    }

    const QStringList expressions = parser.positionalArguments();
    if (!expressions.isEmpty()) {
        for (const QString &expression : expressions)
            service.calculate(expression);
    } else {
        std::string line;
        while (std::getline(std::cin, line)) {
            const QString expression = QString::fromLocal8Bit(line.data(), qsizetype(line.size()));
            if (!expression.trimmed().isEmpty())
                service.calculate(expression);
        }
    }

    // The event loop never runs, so the service's auto-save never fires: without --state no
    // file is read or written.
    if (keepState)
        service.saveSettingsTo(statePath);
    return failed ? someFailed : allSucceeded;
}
