#include "service/qtcalc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstddef>

namespace {

// Texts cross to the engine as 8-bit strings and come back the same way.
std::string toEngine(const QString &text) {
    return text.toLatin1().toStdString();
}
QString fromEngine(const std::string &text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// Where a placeholder takes its value from in an engine error.
enum argumentSource {
    noArgument,
    textArgument,     // texts[index]
    numberArgument,   // numbers[index]
    positionArgument, // numbers[index] + 1: the engine counts positions from 0
    numberList        // every number, for an argument the user gave
};

struct placeholder {
    argumentSource source;
    std::size_t index;
};

// One sentence of the error table. A null message matches any message of that code; a null
// pattern means the engine's message followed by ": %1". bothTextsAtOnce fills %1 and %2 in
// one step.
struct errorSentence {
    int code;
    const char *message;
    const char *pattern;
    placeholder arguments[3];
    bool bothTextsAtOnce;
};

const errorSentence errorSentences[] = {
    {1,
     nullptr,
     QT_TRANSLATE_NOOP("QTCalc", "Unknown token: '%1', at position %2"),
     {{textArgument, 0}, {positionArgument, 0}, {noArgument, 0}},
     false},
    {2,
     "Unexpected token",
     QT_TRANSLATE_NOOP("QTCalc", "Unexpected token: '%1', at position %2"),
     {{textArgument, 0}, {positionArgument, 0}, {noArgument, 0}},
     false},
    {2,
     nullptr,
     QT_TRANSLATE_NOOP("QTCalc", "Unexpected token: '%1'"),
     {{textArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {3,
     nullptr,
     QT_TRANSLATE_NOOP("QTCalc",
                       "You didn't close all brackets, %1 brackets still need to be closed!"),
     {{numberArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {4,
     nullptr,
     QT_TRANSLATE_NOOP("QTCalc", "Invalid expression: '%1', in function %2"),
     {{textArgument, 0}, {textArgument, 1}, {noArgument, 0}},
     true},
    {5,
     "Non integer root",
     QT_TRANSLATE_NOOP("QTCalc", "The second operand of a root must be an integer"),
     {{noArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {5,
     "Root of a negative value",
     QT_TRANSLATE_NOOP("QTCalc", "Can't take root of %1"),
     {{numberArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {5,
     "Division by 0",
     QT_TRANSLATE_NOOP("QTCalc", "Can't divide by 0!"),
     {{noArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {5,
     "Modulo by 0",
     QT_TRANSLATE_NOOP("QTCalc", "Can't modulo by 0!"),
     {{noArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {6,
     "Too less arguments",
     QT_TRANSLATE_NOOP("QTCalc", "To less arguments: %1 given, %2 expected in function %3"),
     {{numberArgument, 0}, {numberArgument, 1}, {textArgument, 0}},
     false},
    {6,
     "Too many arguments",
     QT_TRANSLATE_NOOP("QTCalc", "To many arguments: %1 given, %2 expected in function %3"),
     {{numberArgument, 0}, {numberArgument, 1}, {textArgument, 0}},
     false},
    {6,
     nullptr,
     QT_TRANSLATE_NOOP("QTCalc", "Invalid argument: %1, given to function %2"),
     {{numberList, 0}, {textArgument, 0}, {noArgument, 0}},
     false},
    {7, nullptr, nullptr, {{textArgument, 0}, {noArgument, 0}, {noArgument, 0}}, false},
    {8,
     nullptr,
     QT_TRANSLATE_NOOP("QTCalc", "Can't calculate an empty expression!"),
     {{noArgument, 0}, {noArgument, 0}, {noArgument, 0}},
     false},
    {9,
     nullptr,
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

const char *const unknownErrorSentence =
    QT_TRANSLATE_NOOP("QTCalc", "An unknown error has occurred!");

// Indexed by calc::overflowError::base.
const char *const overflowSentences[] = {
    QT_TRANSLATE_NOOP("QTCalc", "Value too big to convert to binary"),
    QT_TRANSLATE_NOOP("QTCalc", "Value too big to convert to octal"),
    QT_TRANSLATE_NOOP("QTCalc", "Value too big to convert to hexadecimal"),
};

const char *const saveFailedSentence =
    QT_TRANSLATE_NOOP("QTCalc", "An unexpected error occurred while trying to save the settings!");
const char *const corruptedSentence =
    QT_TRANSLATE_NOOP("QTCalc", "Couldn't load the settings, the file seems to be corrupted!");
const char *const unknownVersionSentence =
    QT_TRANSLATE_NOOP("QTCalc", "An unexpected occurred error while loading the settings!");
const char *const loadFailedSentence =
    QT_TRANSLATE_NOOP("QTCalc", "An unexpected error occurred while trying to load the settings!");

// Shown where the engine supplied no value for a placeholder.
const char absentArgument[] = "?";

QString translated(const char *pattern) {
    return QCoreApplication::translate("QTCalc", pattern);
}

// General format, six significant digits, C locale.
QString numberText(calc::real number) {
    return QString::number(number, 'g', 6);
}

QString argumentText(const calc::calcError &err, const placeholder &where) {
    switch (where.source) {
    case textArgument:
        if (where.index < err.texts.size())
            return fromEngine(err.texts[where.index]);
        break;
    case numberArgument:
        if (where.index < err.numbers.size())
            return numberText(err.numbers[where.index]);
        break;
    case positionArgument:
        if (where.index < err.numbers.size())
            return numberText(err.numbers[where.index] + 1);
        break;
    case numberList:
        if (err.numbers.size() == 1)
            return numberText(err.numbers.front());
        if (!err.numbers.empty()) {
            QStringList numbers;
            for (calc::real number : err.numbers)
                numbers << numberText(number);
            return QLatin1Char('(') + numbers.join(QLatin1String(", ")) + QLatin1Char(')');
        }
        break;
    case noArgument:
        return QString();
    }
    return QString::fromLatin1(absentArgument);
}

// The engine format for an output type; automatic shows a time when the expression has ":".
int engineFormat(outputType type, const QString &expr) {
    switch (type) {
    case outputAuto:
        return expr.contains(QLatin1Char(':')) ? calc::formatTime : calc::formatAuto;
    case outputBinary:
        return calc::formatBinary;
    case outputOctal:
        return calc::formatOctal;
    case outputDecimal:
        return calc::formatDecimal;
    case outputHexadecimal:
        return calc::formatHexadecimal;
    case outputScientific:
        return calc::formatScientific;
    case outputTime:
        return calc::formatTime;
    }
    return calc::formatAuto;
}

} // namespace

QTCalc::QTCalc(const outputType &initialOutputType, const angleType &initialAngleType)
    : QObject(nullptr), engine("", true), settingsFile(QStringLiteral("calcsettings")),
      currentOutputType(initialOutputType), currentAngleType(initialAngleType) {
    registerBuiltins();
    defaultVars = calc::calculator::getVariables();
    connect(&saveTimer, &QTimer::timeout, this, &QTCalc::saveSettings);
    saveTimer.setInterval(5000);
    saveTimer.setSingleShot(true);
}

QTCalc::~QTCalc() {
    // What the owning calculator does on its destruction, done before the built-ins go:
    // engine-owned functions are deleted and their entries emptied. The entries of the
    // built-ins are emptied too, so that nothing reads them once they are deleted below.
    std::vector<std::string> names;
    for (const auto &entry : calc::calculator::getFunctions())
        names.push_back(entry.first);
    for (const std::string &name : names) {
        calc::mathFunction *function = calc::calculator::getFunction(name);
        if (function != nullptr)
            calc::calculator::setFunction(name, nullptr);
    }
    std::vector<calc::mathFunction *> deleted;
    for (const auto &entry : builtinFuncs) {
        bool seen = false;
        for (calc::mathFunction *function : deleted)
            seen = seen || function == entry.second;
        if (!seen) {
            deleted.push_back(entry.second);
            delete entry.second;
        }
    }
}

std::map<QString, calc::real> QTCalc::getVars() const {
    std::map<QString, calc::real> vars;
    for (const auto &variable : calc::calculator::getVariables())
        vars[fromEngine(variable.first)] = variable.second;
    return vars;
}

std::map<QString, QString> QTCalc::getFuncs() const {
    std::map<QString, QString> funcs;
    for (const auto &entry : calc::calculator::getFunctions()) {
        auto *function = dynamic_cast<calc::userDefinedMathFunction *>(entry.second);
        if (function != nullptr)
            funcs[fromEngine(entry.first)] = fromEngine(function->getExpression());
    }
    return funcs;
}

void QTCalc::calculate(const QString &expr) {
    try {
        evaluated(engine.calculate(toEngine(expr)), expr);
    } catch (const calc::calcError &err) {
        calcErrorOccurred(err);
    } catch (const calc::overflowError &err) {
        calcErrorOccurred(err);
    }
}

void QTCalc::recalculate() {
    try {
        evaluated(engine.calculate(), fromEngine(engine.expression));
    } catch (const calc::calcError &err) {
        calcErrorOccurred(err);
    } catch (const calc::overflowError &err) {
        calcErrorOccurred(err);
    }
}

// Formats a value for the current output type, reports it and counts it as a change.
// Throws calc::overflowError when an integer base cannot hold the value.
void QTCalc::evaluated(calc::real value, const QString &expr) {
    const std::string text = calc::realToString(value, engineFormat(currentOutputType, expr), -1);
    emit result(fromEngine(text), false);
    startSaveTimer();
}

void QTCalc::setOutputType(const outputType &newType) {
    currentOutputType = newType;
}

void QTCalc::setAngleType(const angleType &newType) {
    currentAngleType = newType;
}

void QTCalc::calcErrorOccurred(const calc::calcError &err) {
    for (const errorSentence &row : errorSentences) {
        if (row.code != err.code || (row.message != nullptr && err.message != row.message))
            continue;
        QString sentence = row.pattern != nullptr ? translated(row.pattern)
                                                  : translated((err.message + ": %1").c_str());
        if (row.bothTextsAtOnce) {
            sentence = sentence.arg(argumentText(err, row.arguments[0]),
                                    argumentText(err, row.arguments[1]));
        } else {
            for (const placeholder &where : row.arguments)
                if (where.source != noArgument)
                    sentence = sentence.arg(argumentText(err, where));
        }
        emit result(sentence, true);
        return;
    }
    emit result(translated(unknownErrorSentence), true);
}

void QTCalc::calcErrorOccurred(const calc::overflowError &err) {
    const int bases = int(sizeof overflowSentences / sizeof overflowSentences[0]);
    if (err.base >= 0 && err.base < bases)
        emit result(translated(overflowSentences[err.base]), true);
    else
        emit result(translated(unknownErrorSentence), true);
}

void QTCalc::startSaveTimer() {
    if (!saveTimer.isActive())
        saveTimer.start();
}

QString QTCalc::settingsPath() const {
    return QDir::currentPath() + QLatin1Char('/') + settingsFile;
}

void QTCalc::setVar(const QString &name, const calc::real &value) {
    calc::calculator::setVariable(toEngine(name), value);
    startSaveTimer();
}

void QTCalc::deleteVar(const QString &name) {
    const std::string key = toEngine(name);
    calc::calculator::deleteVariable(key);
    const auto constant = defaultVars.find(key);
    if (constant != defaultVars.end())
        calc::calculator::setVariable(key, constant->second);
    startSaveTimer();
}

void QTCalc::renameVar(const QString &oldName, const QString &newName) {
    const std::string oldKey = toEngine(oldName);
    calc::calculator::renameVariable(oldKey, toEngine(newName));
    const auto constant = defaultVars.find(oldKey);
    if (constant != defaultVars.end())
        calc::calculator::setVariable(oldKey, constant->second);
    startSaveTimer();
}

void QTCalc::setFunc(const QString &name, const QString &content) {
    const std::string key = toEngine(name);
    auto *existing =
        dynamic_cast<calc::userDefinedMathFunction *>(calc::calculator::getFunction(key));
    if (existing != nullptr)
        existing->setExpression(toEngine(content));
    else
        calc::calculator::setFunction(key,
                                      new calc::userDefinedMathFunction(toEngine(content), true));
    startSaveTimer();
}

void QTCalc::deleteFunc(const QString &name) {
    const std::string key = toEngine(name);
    calc::calculator::deleteFunction(key);
    const auto builtin = builtinFuncs.find(key);
    if (builtin != builtinFuncs.end())
        calc::calculator::setFunction(key, builtin->second);
    startSaveTimer();
}

void QTCalc::renameFunc(const QString &oldName, const QString &newName) {
    const std::string oldKey = toEngine(oldName);
    const std::string newKey = toEngine(newName);
    // A refused rename (no such function, or the new name taken by a user function) changes
    // nothing: the built-in under the new name is only set aside when the rename can happen,
    // and the built-in under the old name only comes back when the old name was freed.
    if (calc::calculator::getFunction(oldKey) != nullptr) {
        if (builtinFuncs.count(newKey) != 0 &&
            dynamic_cast<calc::userDefinedMathFunction *>(calc::calculator::getFunction(newKey)) ==
                nullptr)
            calc::calculator::deleteFunction(newKey);
        calc::calculator::renameFunction(oldKey, newKey);
        const auto builtin = builtinFuncs.find(oldKey);
        if (builtin != builtinFuncs.end() && calc::calculator::getFunction(oldKey) == nullptr)
            calc::calculator::setFunction(oldKey, builtin->second);
    }
    startSaveTimer();
}

void QTCalc::loadSettings() {
    loadSettingsFrom(settingsPath());
}

void QTCalc::saveSettings() {
    saveSettingsTo(settingsPath());
}

bool QTCalc::holdStateLock(const QString &path) {
    releaseStateLock();
    if (!stateLock.acquire(QFile::encodeName(path).toStdString()))
        return false;
    lockedStatePath = path;
    return true;
}

void QTCalc::releaseStateLock() {
    stateLock.release();
    lockedStatePath.clear();
}

bool QTCalc::loadSettingsFrom(const QString &path) {
    if (!QFile::exists(path))
        return true;
    // File names go to the engine in the file system's own encoding, so folders with names
    // outside ASCII work too.
    const std::string enginePath = QFile::encodeName(path).toStdString();
    // Another program saving the same file meanwhile is waited for.
    base::fileLock lock;
    if (!(stateLock.held() && lockedStatePath == path))
        lock.acquire(enginePath);
    try {
        state.readFile(enginePath);
        if (!state.applyTo(engine))
            throw calc::parseError("Corrupted file", enginePath);
        if (unloadableFile == path)
            unloadableFile.clear();
        return true;
    } catch (const calc::parseError &err) {
        // The file is kept aside before a save replaces it, so its content can be recovered.
        unloadableFile = path;
        emit error(translated(err.message == "Corrupted file" ? corruptedSentence
                                                              : unknownVersionSentence));
    } catch (const calc::fileError &) {
        // A file that exists but cannot be read is never replaced unseen either.
        unloadableFile = path;
        emit error(translated(loadFailedSentence));
    }
    return false;
}

bool QTCalc::saveSettingsTo(const QString &path) {
    const std::string enginePath = QFile::encodeName(path).toStdString();
    base::fileLock lock;
    if (!(stateLock.held() && lockedStatePath == path))
        lock.acquire(enginePath);
    if (!unloadableFile.isEmpty() && unloadableFile == path && QFile::exists(path)) {
        // The copy replaces an older one atomically: a copy that fails keeps the older one.
        // Something that is no regular file (a FIFO) is never read, and never replaced either.
        std::string content;
        if (base::readFile(enginePath, content) != base::readResult::read ||
            base::replaceFile(enginePath + ".bak", content) != base::replaceResult::replaced) {
            // Replacing the file now would destroy the only copy of the user's data.
            emit error(translated(saveFailedSentence));
            return false;
        }
        unloadableFile.clear();
    }
    try {
        state.capture(engine);
        state.writeFile(enginePath);
    } catch (const calc::fileError &) {
        emit error(translated(saveFailedSentence));
        return false;
    }
    saveTimer.stop();
    return true;
}
