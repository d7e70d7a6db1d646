#include "service/qtcalc.h"

#include "service/definition.h"
#include "service/enginetext.h"
#include "service/sentences.h"

#include "engine/literals.h"
#include "engine/statefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <sys/stat.h>

#include <cerrno>
#include <new>
#include <string>
#include <vector>

namespace {

// The variable that holds the result of the last successful calculation.
const char answerName[] = "ans";

// Puts the original entry of key back when originals holds one, so that a deleted or renamed
// constant or built-in returns under its own name.
template <typename Table, typename Set>
void restoreOriginal(const Table &originals, const std::string &key, Set set) {
    const auto original = originals.find(key);
    if (original != originals.end()) {
        set(key, original->second);
    }
}

// Milliseconds from a change to the automatic save, and from a save that found the state file
// locked by another program to the next try.
const int autoSaveDelay = 5000;
const int lockRetryDelay = 250;

// The user's way of writing a file name given in the file system's own bytes.
QString shownPath(const QByteArray &nativePath) {
    return QFile::decodeName(nativePath);
}

// What an engine error points at: the token of a syntax error with its position, or the
// unknown name (without the minus a negated name is written with).
QTCalc::errorPlace placeOf(const calc::calcError &err) {
    QTCalc::errorPlace place;
    if (err.id == calc::errorId::invalidFunctionBody) {
        return placeOf(definitionBodyError(err));
    }
    if (err.texts.empty()) {
        return place;
    }
    // The errors of definitions point at a token too, all but the empty body.
    const bool positioned =
        err.id == calc::errorId::unknownToken || err.id == calc::errorId::unexpectedToken ||
        err.id == calc::errorId::malformedNumber ||
        (err.code == calc::errorDefinition && err.id != calc::errorId::emptyFunctionBody);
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
    saveTimer.setInterval(autoSaveDelay);
    saveTimer.setSingleShot(true);
    // Several notices of one save (the folder and the file) are taken in once.
    takeInTimer.setInterval(100);
    takeInTimer.setSingleShot(true);
    connect(&takeInTimer, &QTimer::timeout, this, &QTCalc::takeInStateFile);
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
    const std::string text = toEngine(expr);
    if (isDefinitionLine(text)) {
        return define(text);
    }
    return run([&] { return engine.calculate(text); }, expr);
}

calcOutcome QTCalc::define(const std::string &line) {
    try {
        const functionDefinition definition = parseDefinition(
            line, [this](const std::string &name) { return builtinFuncs.count(name) != 0; });
        setFunc(fromEngine(definition.name), fromEngine(definition.storedBody));
        lastError = nullptr;
        lastPlace = errorPlace();
        calcOutcome outcome{fromEngine(definition.text()), false};
        outcome.definition = true;
        return outcome;
    } catch (const calc::calcError &err) {
        return failure(err);
    } catch (const std::bad_alloc &) {
        return outOfMemory();
    }
}

calcOutcome QTCalc::evaluateAgain() {
    return run([&] { return engine.calculate(); }, fromEngine(engine.expression));
}

QString QTCalc::preview(const QString &expr) {
    try {
        return resultText(previewer.query(toEngine(expr)), expr);
    } catch (const calc::calcError &) {
    } catch (const calc::overflowError &) {
    } catch (const std::bad_alloc &) {
        previewer.setExpression(std::string());
    }
    return QString();
}

QString QTCalc::resultText(calc::real value, const QString &expr) const {
    const calc::resultFormat format = outputTypeFormat(currentOutputType, expr);
    std::string text = calc::realToString(value, format, -1);
    if (grouping) {
        text = calc::groupDigits(text, format);
    }
    return fromEngine(text);
}

template <typename Evaluation> calcOutcome QTCalc::run(Evaluation evaluation, const QString &expr) {
    try {
        const calc::real value = evaluation();
        const QString text = resultText(value, expr);
        // The next expression can go on from this result, at full precision.
        calc::calculator::setVariable(answerName, value);
        lastError = nullptr;
        lastPlace = errorPlace();
        startSaveTimer();
        return {text, false};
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

void QTCalc::setDigitGrouping(bool group) {
    grouping = group;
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

void QTCalc::setLockWait(int milliseconds) {
    lockWait = milliseconds;
}

void QTCalc::setMakeFolders(bool make) {
    makeFolders = make;
}

base::lockResult QTCalc::holdStateLock(const QString &path, int waitMilliseconds) {
    return holdStateLockAt(QFile::encodeName(path), waitMilliseconds);
}

base::lockResult QTCalc::holdStateLockAt(const QByteArray &nativePath, int waitMilliseconds) {
    releaseStateLock();
    const base::lockResult result =
        stateLock.acquireWithin(nativePath.toStdString(), waitMilliseconds);
    if (result == base::lockResult::locked) {
        lockedStatePath = nativePath;
    }
    return result;
}

void QTCalc::releaseStateLock() {
    stateLock.release();
    lockedStatePath.clear();
}

bool QTCalc::loadStateFrom(const QString &path) {
    return loadStateFileAt(QFile::encodeName(path));
}

bool QTCalc::saveStateTo(const QString &path) {
    return saveStateFileAt(QFile::encodeName(path));
}

bool QTCalc::fileStamp::operator==(const fileStamp &other) const {
    return exists == other.exists && device == other.device && inode == other.inode &&
           size == other.size && seconds == other.seconds && nanoseconds == other.nanoseconds;
}

QTCalc::fileStamp QTCalc::stampOf(const std::string &path) {
    fileStamp stamp;
    struct stat status;
    if (::stat(path.c_str(), &status) == 0) {
        stamp.exists = true;
        stamp.device = status.st_dev;
        stamp.inode = status.st_ino;
        stamp.size = static_cast<unsigned long long>(status.st_size);
        stamp.seconds = status.st_mtim.tv_sec;
        stamp.nanoseconds = status.st_mtim.tv_nsec;
    }
    return stamp;
}

void QTCalc::recordBaseline(const std::string &path) {
    baseline = calc::stateFile(engine).entries;
    baselinePath = path;
    baselineStamp = stampOf(path);
}

void QTCalc::adoptEntry(const std::string &key, const std::string *value) {
    const std::string name = key.substr(1);
    if (key[0] == 'v') {
        if (value != nullptr) {
            calc::calculator::setVariable(name, calc::parseNumber(*value));
        } else {
            calc::calculator::deleteVariable(name);
            restoreOriginal(defaultVars, name, &calc::calculator::setVariable);
        }
    } else if (key[0] == 'f') {
        if (value != nullptr) {
            auto *existing =
                dynamic_cast<calc::userDefinedMathFunction *>(calc::calculator::getFunction(name));
            if (existing != nullptr) {
                existing->setExpression(*value);
            } else {
                calc::calculator::setFunction(name,
                                              new calc::userDefinedMathFunction(*value, true));
            }
        } else {
            calc::calculator::deleteFunction(name);
            restoreOriginal(builtinFuncs, name, &calc::calculator::setFunction);
        }
    }
}

bool QTCalc::mergeFrom(const std::string &path) {
    if (path != baselinePath) {
        return false;
    }
    const fileStamp stamp = stampOf(path);
    // Unchanged, or removed: a file that went away takes nothing from the engine.
    if (stamp == baselineStamp || !stamp.exists) {
        return false;
    }
    calc::stateFile theirs;
    try {
        theirs.readFile(path);
    } catch (...) {
        // Half a file or none is never taken in; the next save writes the engine's state.
        return false;
    }
    const std::map<std::string, std::string> ours = calc::stateFile(engine).entries;
    std::vector<std::string> keys;
    for (const auto &entry : baseline) {
        keys.push_back(entry.first);
    }
    for (const auto &entry : theirs.entries) {
        if (baseline.count(entry.first) == 0) {
            keys.push_back(entry.first);
        }
    }
    const auto valueIn = [](const std::map<std::string, std::string> &entries,
                            const std::string &key) -> const std::string * {
        const auto found = entries.find(key);
        return found == entries.end() ? nullptr : &found->second;
    };
    const auto same = [](const std::string *one, const std::string *other) {
        return one == nullptr ? other == nullptr : other != nullptr && *one == *other;
    };
    bool changed = false;
    for (const std::string &key : keys) {
        const std::string *before = valueIn(baseline, key);
        const std::string *saved = valueIn(theirs.entries, key);
        const std::string *current = valueIn(ours, key);
        // Taken in only what the other program changed and this one did not: of a name both
        // changed, this program's value is the newer one.
        if (key.size() < 2 || same(before, saved) || !same(current, before) ||
            same(current, saved)) {
            continue;
        }
        adoptEntry(key, saved);
        changed = true;
    }
    baseline = theirs.entries;
    baselineStamp = stamp;
    return changed;
}

void QTCalc::watchStateFile() {
    if (watcher == nullptr) {
        watcher = new QFileSystemWatcher(this);
        // A save by rename replaces the file, which ends the watch of it: the folder's notice
        // says so, and the file is watched again.
        connect(watcher, &QFileSystemWatcher::fileChanged, this, [this] { takeInTimer.start(); });
        connect(watcher, &QFileSystemWatcher::directoryChanged, this,
                [this] { takeInTimer.start(); });
    }
    watchFolderOf(stateFile());
}

void QTCalc::watchFolderOf(const QString &path) {
    if (watcher == nullptr) {
        return;
    }
    // A link's own folder and its target's: a save through another link replaces the target.
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QString &folder : {QFileInfo(path).absolutePath(),
                                  target.isEmpty() ? QString() : QFileInfo(target).path()}) {
        if (!folder.isEmpty() && !watcher->directories().contains(folder) &&
            QFileInfo(folder).isDir()) {
            watcher->addPath(folder);
        }
    }
    if (!watcher->files().contains(path) && QFileInfo::exists(path)) {
        watcher->addPath(path);
    }
}

void QTCalc::takeInStateFile() {
    const QString path = stateFile();
    watchFolderOf(path);
    if (mergeFrom(QFile::encodeName(path).toStdString())) {
        emit stateTakenIn();
    }
}

bool QTCalc::loadStateFileAt(const QByteArray &nativePath) {
    const std::string enginePath = nativePath.toStdString();
    struct stat status;
    if (::stat(enginePath.c_str(), &status) != 0 && errno == ENOENT) {
        recordBaseline(enginePath);
        return true;
    }
    // A save by another program is waited for as long as a save here would wait; the file
    // is replaced whole by every save, so reading it unlocked after that is safe too.
    base::fileLock lock;
    if (!(stateLock.held() && lockedStatePath == nativePath)) {
        lock.acquireWithin(enginePath, lockWait);
    }
    try {
        state.readFile(enginePath);
        if (!state.applyTo(engine)) {
            throw calc::parseError(calc::errorId::corruptedFile, enginePath);
        }
        if (unloadableFile == nativePath) {
            unloadableFile.clear();
        }
        recordBaseline(enginePath);
        return true;
    } catch (const calc::parseError &err) {
        // The file is kept aside before a save replaces it, so its content can be recovered.
        unloadableFile = nativePath;
        emit error(stateFileSentence(err.id == calc::errorId::corruptedFile ? fileCorrupted
                                                                            : unknownVersion));
    } catch (const calc::fileError &) {
        // A file that exists but cannot be read is never replaced unseen either.
        unloadableFile = nativePath;
        emit error(stateFileSentence(loadFailed));
    }
    return false;
}

bool QTCalc::saveStateFileAt(const QByteArray &nativePath) {
    const std::string enginePath = nativePath.toStdString();
    const QString folder = QFileInfo(shownPath(nativePath)).absolutePath();
    const std::string nativeFolder = QFile::encodeName(folder).toStdString();
    struct stat folderStatus;
    if (::stat(nativeFolder.c_str(), &folderStatus) != 0 && errno == ENOENT) {
        // The window makes its own data folder; a folder named by the user is never made.
        if (!makeFolders || !QDir().mkpath(folder)) {
            emit error(stateFolderMissingSentence(folder));
            return false;
        }
    }
    base::fileLock lock;
    if (!(stateLock.held() && lockedStatePath == nativePath) &&
        lock.acquireWithin(enginePath, lockWait) == base::lockResult::busy) {
        if (lockWait == 0) {
            // Another program is saving: the event loop goes on, and the save follows soon.
            saveTimer.start(lockRetryDelay);
            return false;
        }
        emit error(stateFileBusySentence(shownPath(nativePath)));
        return false;
    }
    struct stat fileStatus;
    if (!unloadableFile.isEmpty() && unloadableFile == nativePath &&
        ::lstat(enginePath.c_str(), &fileStatus) == 0) {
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
    const bool tookIn = mergeFrom(enginePath);
    try {
        state.capture(engine);
        state.writeFile(enginePath);
    } catch (const calc::fileError &) {
        emit error(stateFileSentence(saveFailed));
        return false;
    }
    recordBaseline(enginePath);
    saveTimer.stop();
    saveTimer.setInterval(autoSaveDelay);
    watchFolderOf(shownPath(nativePath));
    if (tookIn) {
        emit stateTakenIn();
    }
    return true;
}
