#include "service/qtcalc.h"

#include "service/sentences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <new>
#include <string>
#include <vector>

namespace {

// Texts cross to the engine as 8-bit strings and come back the same way.
std::string toEngine(const QString &text) {
    return text.toLatin1().toStdString();
}
QString fromEngine(const std::string &text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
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

// Puts the original entry of key back when originals holds one, so that a deleted or renamed
// constant or built-in returns under its own name.
template <typename Table, typename Set>
void restoreOriginal(const Table &originals, const std::string &key, Set set) {
    const auto original = originals.find(key);
    if (original != originals.end()) {
        set(key, original->second);
    }
}

// What an engine error points at: the token of a syntax error with its position, or the
// unknown name (without the minus a negated name is written with).
QTCalc::errorPlace placeOf(const calc::calcError &err) {
    QTCalc::errorPlace place;
    if (err.texts.empty()) {
        return place;
    }
    const bool positioned =
        err.code == calc::errorUnknownToken ||
        (err.code == calc::errorUnexpectedToken && err.message == "Unexpected token");
    if (positioned && !err.numbers.empty()) {
        place.text = fromEngine(err.texts.front());
        place.position = static_cast<int>(err.numbers.front());
    } else if (err.code == calc::errorUnknownName) {
        place.text = fromEngine(err.texts.front());
        if (place.text.startsWith(QLatin1Char('-'))) {
            place.text.remove(0, 1);
        }
    }
    return place;
}

} // namespace

QTCalc::QTCalc(const outputType &initialOutputType, const angleType &initialAngleType)
    : QObject(nullptr), engine("", true), currentOutputType(initialOutputType),
      currentAngleType(initialAngleType) {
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
    for (const auto &entry : calc::calculator::getFunctions()) {
        names.push_back(entry.first);
    }
    for (const std::string &name : names) {
        calc::mathFunction *function = calc::calculator::getFunction(name);
        if (function != nullptr) {
            calc::calculator::setFunction(name, nullptr);
        }
    }
    std::vector<calc::mathFunction *> deleted;
    for (const auto &entry : builtinFuncs) {
        bool seen = false;
        for (calc::mathFunction *function : deleted) {
            seen = seen || function == entry.second;
        }
        if (!seen) {
            deleted.push_back(entry.second);
            delete entry.second;
        }
    }
}

std::map<QString, calc::real> QTCalc::getVars() const {
    std::map<QString, calc::real> vars;
    for (const auto &variable : calc::calculator::getVariables()) {
        vars[fromEngine(variable.first)] = variable.second;
    }
    return vars;
}

std::map<QString, QString> QTCalc::getFuncs() const {
    std::map<QString, QString> funcs;
    for (const auto &entry : calc::calculator::getFunctions()) {
        auto *function = dynamic_cast<calc::userDefinedMathFunction *>(entry.second);
        if (function != nullptr) {
            funcs[fromEngine(entry.first)] = fromEngine(function->getExpression());
        }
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
    } catch (const std::bad_alloc &) {
        outOfMemory();
    }
}

void QTCalc::recalculate() {
    try {
        evaluated(engine.calculate(), fromEngine(engine.expression));
    } catch (const calc::calcError &err) {
        calcErrorOccurred(err);
    } catch (const calc::overflowError &err) {
        calcErrorOccurred(err);
    } catch (const std::bad_alloc &) {
        outOfMemory();
    }
}

// Formats a value for the current output type, reports it and counts it as a change.
// Throws calc::overflowError when an integer base cannot hold the value.
void QTCalc::evaluated(calc::real value, const QString &expr) {
    const std::string text = calc::realToString(value, engineFormat(currentOutputType, expr), -1);
    lastError = nullptr;
    lastPlace = errorPlace();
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
    // The engine hands on a standard library failure under evaluation with its description.
    if (err.code == calc::errorUnknown && err.message == "STL error occurred" &&
        err.texts == std::vector<std::string>{std::bad_alloc().what()}) {
        outOfMemory();
        return;
    }
    lastError = [err]() { return errorSentence(err); };
    lastPlace = placeOf(err);
    emit result(lastError(), true);
}

// The expression is dropped, which gives its memory back; variables and functions stay.
void QTCalc::outOfMemory() {
    engine.setExpression(std::string());
    lastError = []() { return outOfMemorySentenceText(); };
    lastPlace = errorPlace();
    emit result(lastError(), true);
}

void QTCalc::calcErrorOccurred(const calc::overflowError &err) {
    lastError = [err]() { return overflowSentence(err); };
    lastPlace = errorPlace();
    emit result(lastError(), true);
}

QString QTCalc::lastErrorSentence() const {
    return lastError ? lastError() : QString();
}

void QTCalc::startSaveTimer() {
    if (!saveTimer.isActive()) {
        saveTimer.start();
    }
}

void QTCalc::setStateFile(const QString &path) {
    statePath = path;
}

QString QTCalc::stateFile() const {
    if (!statePath.isEmpty()) {
        return statePath;
    }
    return QDir::currentPath() + QStringLiteral("/calcsettings");
}

void QTCalc::setVar(const QString &name, const calc::real &value) {
    calc::calculator::setVariable(toEngine(name), value);
    startSaveTimer();
}

void QTCalc::deleteVar(const QString &name) {
    const std::string key = toEngine(name);
    calc::calculator::deleteVariable(key);
    restoreOriginal(defaultVars, key, &calc::calculator::setVariable);
    startSaveTimer();
}

void QTCalc::renameVar(const QString &oldName, const QString &newName) {
    const std::string oldKey = toEngine(oldName);
    // A refused rename (no such variable, or the new name taken, by a constant too) changes
    // nothing. A renamed constant comes back under its own name with its original value.
    if (calc::calculator::renameVariable(oldKey, toEngine(newName))) {
        restoreOriginal(defaultVars, oldKey, &calc::calculator::setVariable);
    }
    startSaveTimer();
}

void QTCalc::setFunc(const QString &name, const QString &content) {
    const std::string key = toEngine(name);
    auto *existing =
        dynamic_cast<calc::userDefinedMathFunction *>(calc::calculator::getFunction(key));
    if (existing != nullptr) {
        existing->setExpression(toEngine(content));
    } else {
        calc::calculator::setFunction(key,
                                      new calc::userDefinedMathFunction(toEngine(content), true));
    }
    startSaveTimer();
}

void QTCalc::deleteFunc(const QString &name) {
    const std::string key = toEngine(name);
    calc::calculator::deleteFunction(key);
    restoreOriginal(builtinFuncs, key, &calc::calculator::setFunction);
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
                nullptr) {
            calc::calculator::deleteFunction(newKey);
        }
        calc::calculator::renameFunction(oldKey, newKey);
        const auto builtin = builtinFuncs.find(oldKey);
        if (builtin != builtinFuncs.end() && calc::calculator::getFunction(oldKey) == nullptr) {
            calc::calculator::setFunction(oldKey, builtin->second);
        }
    }
    startSaveTimer();
}

void QTCalc::loadSettings() {
    loadSettingsFrom(stateFile());
}

void QTCalc::saveSettings() {
    saveSettingsTo(stateFile());
}

bool QTCalc::holdStateLock(const QString &path) {
    releaseStateLock();
    if (!stateLock.acquire(QFile::encodeName(path).toStdString())) {
        return false;
    }
    lockedStatePath = path;
    return true;
}

void QTCalc::releaseStateLock() {
    stateLock.release();
    lockedStatePath.clear();
}

bool QTCalc::loadSettingsFrom(const QString &path) {
    if (!QFile::exists(path)) {
        return true;
    }
    // File names go to the engine in the file system's own encoding, so folders with names
    // outside ASCII work too.
    const std::string enginePath = QFile::encodeName(path).toStdString();
    // Another program saving the same file meanwhile is waited for.
    base::fileLock lock;
    if (!(stateLock.held() && lockedStatePath == path)) {
        lock.acquire(enginePath);
    }
    try {
        state.readFile(enginePath);
        if (!state.applyTo(engine)) {
            throw calc::parseError("Corrupted file", enginePath);
        }
        if (unloadableFile == path) {
            unloadableFile.clear();
        }
        return true;
    } catch (const calc::parseError &err) {
        // The file is kept aside before a save replaces it, so its content can be recovered.
        unloadableFile = path;
        emit error(
            stateFileSentence(err.message == "Corrupted file" ? fileCorrupted : unknownVersion));
    } catch (const calc::fileError &) {
        // A file that exists but cannot be read is never replaced unseen either.
        unloadableFile = path;
        emit error(stateFileSentence(loadFailed));
    }
    return false;
}

bool QTCalc::saveSettingsTo(const QString &path) {
    const std::string enginePath = QFile::encodeName(path).toStdString();
    base::fileLock lock;
    if (!(stateLock.held() && lockedStatePath == path)) {
        lock.acquire(enginePath);
    }
    if (!unloadableFile.isEmpty() && unloadableFile == path && QFile::exists(path)) {
        // The copy replaces an older one atomically: a copy that fails keeps the older one.
        // Something that is no regular file (a FIFO) is never read, and never replaced either.
        std::string content;
        if (base::readFile(enginePath, content) != base::readResult::read ||
            base::replaceFile(enginePath + ".bak", content) != base::replaceResult::replaced) {
            // Replacing the file now would destroy the only copy of the user's data.
            emit error(stateFileSentence(saveFailed));
            return false;
        }
        unloadableFile.clear();
    }
    // The first save of an installed program makes its data folder; a folder that cannot be
    // made shows as the write's own failure.
    QDir().mkpath(QFileInfo(path).absolutePath());
    try {
        state.capture(engine);
        state.writeFile(enginePath);
    } catch (const calc::fileError &) {
        emit error(stateFileSentence(saveFailed));
        return false;
    }
    saveTimer.stop();
    return true;
}
