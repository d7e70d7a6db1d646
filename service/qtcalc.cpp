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
        err.id == calc::errorId::unknownToken || err.id == calc::errorId::unexpectedToken;
    if (positioned && !err.numbers.empty()) {
        place.text = fromEngine(err.texts.front());
        place.position = static_cast<int>(err.numbers.front());
    } else if (err.id == calc::errorId::unknownVariable ||
               err.id == calc::errorId::unknownFunction) {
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
    const calcOutcome outcome = evaluate(expr);
    emit result(outcome.text, outcome.failed);
}

void QTCalc::recalculate() {
    const calcOutcome outcome = evaluateAgain();
    emit result(outcome.text, outcome.failed);
}

calcOutcome QTCalc::evaluate(const QString &expr) {
    return run([&] { return engine.calculate(toEngine(expr)); }, expr);
}

calcOutcome QTCalc::evaluateAgain() {
    return run([&] { return engine.calculate(); }, fromEngine(engine.expression));
}

template <typename Evaluation> calcOutcome QTCalc::run(Evaluation evaluation, const QString &expr) {
    try {
        const calc::real value = evaluation();
        const std::string text =
            calc::realToString(value, outputTypeFormat(currentOutputType, expr), -1);
        lastError = nullptr;
        lastPlace = errorPlace();
        startSaveTimer();
        return {fromEngine(text), false};
    } catch (const calc::calcError &err) {
        return failure(err);
    } catch (const calc::overflowError &err) {
        return failure(err);
    } catch (const std::bad_alloc &) {
        return outOfMemory();
    }
}

calcOutcome QTCalc::failure(const calc::calcError &err) {
    lastError = [err]() { return errorSentence(err); };
    lastPlace = placeOf(err);
    return {lastError(), true};
}

calcOutcome QTCalc::failure(const calc::overflowError &err) {
    lastError = [err]() { return overflowSentence(err); };
    lastPlace = errorPlace();
    return {lastError(), true};
}

calcOutcome QTCalc::outOfMemory() {
    engine.setExpression(std::string());
    lastError = []() { return outOfMemorySentenceText(); };
    lastPlace = errorPlace();
    return {lastError(), true};
}

void QTCalc::setOutputType(const outputType &newType) {
    currentOutputType = newType;
}

void QTCalc::setAngleType(const angleType &newType) {
    currentAngleType = newType;
}

void QTCalc::calcErrorOccurred(const calc::calcError &err) {
    emit result(failure(err).text, true);
}

void QTCalc::calcErrorOccurred(const calc::overflowError &err) {
    emit result(failure(err).text, true);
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

bool QTCalc::renameVar(const QString &oldName, const QString &newName) {
    const std::string oldKey = toEngine(oldName);
    // A refused rename (no such variable, or the new name taken, by a constant too) changes
    // nothing. A renamed constant comes back under its own name with its original value.
    const bool renamed = calc::calculator::renameVariable(oldKey, toEngine(newName));
    if (renamed) {
        restoreOriginal(defaultVars, oldKey, &calc::calculator::setVariable);
    }
    startSaveTimer();
    return renamed;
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

bool QTCalc::renameFunc(const QString &oldName, const QString &newName) {
    const std::string oldKey = toEngine(oldName);
    const std::string newKey = toEngine(newName);
    bool renamed = false;
    // A refused rename (no such function, or the new name taken by a user function) changes
    // nothing: the built-in under the new name is only set aside when the rename can happen,
    // and the built-in under the old name only comes back when the old name was freed.
    if (calc::calculator::getFunction(oldKey) != nullptr) {
        if (builtinFuncs.count(newKey) != 0 &&
            dynamic_cast<calc::userDefinedMathFunction *>(calc::calculator::getFunction(newKey)) ==
                nullptr) {
            calc::calculator::deleteFunction(newKey);
        }
        renamed = calc::calculator::renameFunction(oldKey, newKey);
        const auto builtin = builtinFuncs.find(oldKey);
        if (builtin != builtinFuncs.end() && calc::calculator::getFunction(oldKey) == nullptr) {
            calc::calculator::setFunction(oldKey, builtin->second);
        }
    }
    startSaveTimer();
    return renamed;
}

void QTCalc::loadSettings() {
    loadStateFrom(stateFile());
}

void QTCalc::saveSettings() {
    saveStateTo(stateFile());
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

bool QTCalc::loadStateFrom(const QString &path) {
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
            throw calc::parseError(calc::errorId::corruptedFile, enginePath);
        }
        if (unloadableFile == path) {
            unloadableFile.clear();
        }
        return true;
    } catch (const calc::parseError &err) {
        // The file is kept aside before a save replaces it, so its content can be recovered.
        unloadableFile = path;
        emit error(stateFileSentence(err.id == calc::errorId::corruptedFile ? fileCorrupted
                                                                            : unknownVersion));
    } catch (const calc::fileError &) {
        // A file that exists but cannot be read is never replaced unseen either.
        unloadableFile = path;
        emit error(stateFileSentence(loadFailed));
    }
    return false;
}

bool QTCalc::saveStateTo(const QString &path) {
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
