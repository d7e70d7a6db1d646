#include "service/qtcalc.h"

#include "service/definition.h"
#include "service/enginetext.h"
#include "service/sentences.h"

#include "engine/literals.h"
#include "engine/statefile.h"

#include <QFile>
#include <QMetaMethod>

#include <algorithm>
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
        err.id == calc::errorId::malformedNumber || err.id == calc::errorId::emptyBrackets ||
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
      currentAngleType(initialAngleType), share(*this) {
    registerBuiltins();
    // Before the first calculation (a state file may bring an earlier one's) ans is 0.
    calc::calculator::setVariable(answerName, 0);
    defaultVars = calc::calculator::getVariables();
    // The built-ins and constants are where every program starts: no change to report.
    calc::calculator::takeChangedNames();
    connect(&share, &stateSharing::error, this, &QTCalc::error);
    connect(&share, &stateSharing::takenIn, this, [this] {
        reportChanges();
        emit stateTakenIn();
    });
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

bool QTCalc::variable(const QString &name, calc::real &value) const {
    const calc::calculator::variableTable &variables = calc::calculator::getVariables();
    const auto found = variables.find(toEngine(name));
    if (found == variables.end()) {
        return false;
    }
    value = found->second;
    return true;
}

bool QTCalc::function(const QString &name, QString &content) const {
    const auto *userFunction = dynamic_cast<calc::userDefinedMathFunction *>(
        calc::calculator::getFunction(toEngine(name)));
    if (userFunction == nullptr) {
        return false;
    }
    content = fromEngine(userFunction->getExpression());
    return true;
}

QStringList QTCalc::variableNames() const {
    QStringList names;
    names.reserve(qsizetype(calc::calculator::getVariables().size()));
    for (const auto &variable : calc::calculator::getVariables()) {
        names.append(fromEngine(variable.first));
    }
    return names;
}

bool QTCalc::isBuiltin(const QString &name) const {
    return builtinFuncs.count(toEngine(name)) != 0;
}

std::size_t QTCalc::nameCount() const {
    return calc::calculator::getVariables().size() + calc::calculator::getFunctions().size();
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
    writtenExpression = toEngine(expr);
    // The engine calculates the point form, so that calculating it again later gives the same
    // whatever the mark is then.
    const std::string text =
        calc::withDecimalMark(writtenExpression, mark, calc::decimalMark::point);
    const calcOutcome outcome =
        isDefinitionLine(text) ? define(text) : run([&] { return engine.calculate(text); }, expr);
    lastDefined = outcome.definition;
    reportChanges();
    return outcome;
}

QString QTCalc::storedForm(const QString &written) const {
    if (mark == calc::decimalMark::point) {
        return written;
    }
    return fromEngine(calc::withDecimalMark(toEngine(written), mark, calc::decimalMark::point));
}

QString QTCalc::shownForm(const QString &stored) const {
    if (mark == calc::decimalMark::point) {
        return stored;
    }
    return fromEngine(calc::withDecimalMark(toEngine(stored), calc::decimalMark::point, mark));
}

calc::calcError QTCalc::asWritten(const calc::calcError &err) const {
    if (mark == calc::decimalMark::point) {
        return err;
    }
    // The text and position of what the error points at; a body's error carries them after
    // the function's name, the inner message and the inner code.
    const bool inBody = err.id == calc::errorId::invalidFunctionBody;
    const bool positioned =
        inBody || err.id == calc::errorId::unknownToken ||
        err.id == calc::errorId::unexpectedToken || err.id == calc::errorId::malformedNumber ||
        err.id == calc::errorId::emptyBrackets || err.code == calc::errorDefinition;
    const std::size_t textAt = inBody ? 2 : 0;
    const std::size_t positionAt = inBody ? 1 : 0;
    if (!positioned || err.texts.size() <= textAt || err.numbers.size() <= positionAt ||
        err.numbers[positionAt] < 0) {
        return err;
    }
    // The point form differs from what was written only in its marks and separators, one
    // character for one: each of them in the text takes the one written in its place.
    const auto isMark = [](char c) { return c == '.' || c == ',' || c == ';'; };
    std::size_t at = 0;
    for (auto position = std::size_t(err.numbers[positionAt]);
         position > 0 && at < writtenExpression.size(); --position) {
        do {
            ++at;
        } while (at < writtenExpression.size() &&
                 (static_cast<unsigned char>(writtenExpression[at]) & 0xC0) == 0x80);
    }
    calc::calcError written = err;
    for (char &c : written.texts[textAt]) {
        if (!isMark(c)) {
            continue;
        }
        while (at < writtenExpression.size() && !isMark(writtenExpression[at])) {
            ++at;
        }
        if (at == writtenExpression.size()) {
            break;
        }
        c = writtenExpression[at++];
    }
    return written;
}

calcOutcome QTCalc::define(const std::string &line) {
    try {
        const functionDefinition definition = parseDefinition(
            line, [this](const std::string &name) { return builtinFuncs.count(name) != 0; });
        setFunc(fromEngine(definition.name), fromEngine(definition.storedBody));
        lastError = nullptr;
        lastPlace = errorPlace();
        calcOutcome outcome{shownForm(fromEngine(definition.text())), false};
        outcome.definition = true;
        return outcome;
    } catch (const calc::calcError &err) {
        return failure(err);
    } catch (const std::bad_alloc &) {
        return outOfMemory();
    }
}

calcOutcome QTCalc::evaluateAgain() {
    writtenExpression = toEngine(shownForm(fromEngine(engine.expression)));
    const calcOutcome outcome =
        run([&] { return engine.calculate(); }, fromEngine(engine.expression));
    reportChanges();
    return outcome;
}

QString QTCalc::preview(const QString &expr) {
    try {
        const QString value = resultText(
            previewer.query(calc::withDecimalMark(toEngine(expr), mark, calc::decimalMark::point)),
            expr);
        // An assignment shows the name it would give the value to.
        std::vector<const calc::token *> leading;
        for (const calc::token &item : previewer.tokens) {
            if (item.type != calc::tokenSpace) {
                leading.push_back(&item);
            }
            if (leading.size() == 2) {
                break;
            }
        }
        if (leading.size() == 2 && leading[0]->type == calc::tokenName &&
            leading[1]->type == calc::tokenAssign) {
            return fromEngine(leading[0]->text) + QStringLiteral(" = ") + value;
        }
        return value;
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
    // A number has at most one point; a time keeps its point.
    if (mark == calc::decimalMark::comma && format != calc::formatTime) {
        std::replace(text.begin(), text.end(), '.', ',');
    }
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
        share.changed();
        return {text, false};
    } catch (const calc::calcError &err) {
        return failure(err);
    } catch (const calc::overflowError &err) {
        return failure(err);
    } catch (const std::bad_alloc &) {
        return outOfMemory();
    }
}

calcOutcome QTCalc::failure(const calc::calcError &thrown) {
    const calc::calcError err = asWritten(thrown);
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

void QTCalc::setVar(const QString &name, const calc::real &value) {
    calc::calculator::setVariable(toEngine(name), value);
    share.changed();
    reportChanges();
}

void QTCalc::deleteVar(const QString &name) {
    const std::string key = toEngine(name);
    calc::calculator::deleteVariable(key);
    restoreOriginal(defaultVars, key, &calc::calculator::setVariable);
    share.changed();
    reportChanges();
}

bool QTCalc::renameVar(const QString &oldName, const QString &newName) {
    const std::string oldKey = toEngine(oldName);
    // A refused rename (no such variable, or the new name taken, by a constant too) changes
    // nothing. A renamed constant comes back under its own name with its original value.
    const bool renamed = calc::calculator::renameVariable(oldKey, toEngine(newName));
    if (renamed) {
        restoreOriginal(defaultVars, oldKey, &calc::calculator::setVariable);
    }
    share.changed();
    reportChanges();
    return renamed;
}

void QTCalc::setFunc(const QString &name, const QString &content) {
    const std::string key = toEngine(name);
    auto *existing =
        dynamic_cast<calc::userDefinedMathFunction *>(calc::calculator::getFunction(key));
    if (existing != nullptr) {
        existing->setExpression(toEngine(content));
        // Stored again under its name, so that the change is listed.
        calc::calculator::setFunction(key, existing);
    } else {
        calc::calculator::setFunction(key,
                                      new calc::userDefinedMathFunction(toEngine(content), true));
    }
    share.changed();
    reportChanges();
}

void QTCalc::deleteFunc(const QString &name) {
    const std::string key = toEngine(name);
    calc::calculator::deleteFunction(key);
    restoreOriginal(builtinFuncs, key, &calc::calculator::setFunction);
    share.changed();
    reportChanges();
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
    share.changed();
    reportChanges();
    return renamed;
}

void QTCalc::setStateFile(const QString &path) {
    share.setStateFile(path);
}

QString QTCalc::stateFile() const {
    return share.stateFile();
}

void QTCalc::loadSettings() {
    share.load();
    reportChanges();
}

void QTCalc::saveSettings() {
    share.save();
    reportChanges();
}

void QTCalc::setLockWait(int milliseconds) {
    share.setLockWait(milliseconds);
}

void QTCalc::setMakeFolders(bool make) {
    share.setMakeFolders(make);
}

base::lockResult QTCalc::holdStateLock(const QString &path, int waitMilliseconds) {
    return share.holdLock(QFile::encodeName(path), waitMilliseconds);
}

base::lockResult QTCalc::holdStateLockAt(const QByteArray &nativePath, int waitMilliseconds) {
    return share.holdLock(nativePath, waitMilliseconds);
}

void QTCalc::releaseStateLock() {
    share.releaseLock();
}

bool QTCalc::loadStateFrom(const QString &path) {
    return loadStateFileAt(QFile::encodeName(path));
}

bool QTCalc::saveStateTo(const QString &path) {
    return saveStateFileAt(QFile::encodeName(path));
}

bool QTCalc::loadStateFileAt(const QByteArray &nativePath) {
    const bool loaded = share.loadFrom(nativePath);
    reportChanges();
    return loaded;
}

bool QTCalc::saveStateFileAt(const QByteArray &nativePath) {
    const bool saved = share.saveTo(nativePath);
    reportChanges();
    return saved;
}

void QTCalc::watchStateFile() {
    share.watch();
}

void QTCalc::takeInStateFile() {
    share.takeIn();
    reportChanges();
}

std::map<std::string, std::string> QTCalc::entries() const {
    return calc::stateFile(engine).entries;
}

std::function<std::map<std::string, std::string>()> QTCalc::entriesLater() const {
    return calc::stateFile::captureLater(engine);
}

void QTCalc::apply(const calc::stateRecords &records, calc::preparedTables *prepared) {
    // Each name is listed only for a listener who shows it (the open variables dialog); the
    // sharer compares every entry after a load anyway.
    records.applyTo(engine, namesListened(), prepared);
}

bool QTCalc::namesListened() const {
    static const QMetaMethod signal = QMetaMethod::fromSignal(&QTCalc::namesChanged);
    return isSignalConnected(signal);
}

void QTCalc::adopt(const std::string &key, const std::string *value) {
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
                calc::calculator::setFunction(name, existing);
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

std::optional<std::vector<std::string>> QTCalc::changedKeys() {
    calc::changedNames taken = calc::calculator::takeChangedNames();
    if (taken.everything) {
        unreported = calc::changedNames();
        unreported.everything = true;
        return std::nullopt;
    }
    std::vector<std::string> keys;
    keys.reserve(taken.variables.size() + taken.functions.size());
    for (const std::string &name : taken.functions) {
        keys.push_back("f" + name);
    }
    for (const std::string &name : taken.variables) {
        keys.push_back("v" + name);
    }
    unreported.variables.merge(taken.variables);
    unreported.functions.merge(taken.functions);
    return keys;
}

std::string QTCalc::content() const {
    return calc::stateFile::contentOf(engine);
}

bool QTCalc::entry(const std::string &key, std::string &value) const {
    return calc::stateFile::entryOf(key, value);
}

void QTCalc::reportChanges() {
    calc::changedNames taken = calc::calculator::takeChangedNames();
    unreported.variables.merge(taken.variables);
    unreported.functions.merge(taken.functions);
    unreported.everything = unreported.everything || taken.everything;
    // Nobody listening (the console): nothing to spell out.
    if (!namesListened()) {
        unreported = calc::changedNames();
        return;
    }
    if (unreported.everything) {
        // Every name there is may have changed: each is listed.
        unreported = calc::changedNames();
        for (const auto &variable : calc::calculator::getVariables()) {
            unreported.variables.insert(unreported.variables.end(), variable.first);
        }
        for (const auto &function : calc::calculator::getFunctions()) {
            unreported.functions.insert(unreported.functions.end(), function.first);
        }
    }
    if (unreported.variables.empty() && unreported.functions.empty()) {
        return;
    }
    QStringList variables;
    QStringList functions;
    for (const std::string &name : unreported.variables) {
        variables.append(fromEngine(name));
    }
    for (const std::string &name : unreported.functions) {
        functions.append(fromEngine(name));
    }
    unreported = calc::changedNames();
    emit namesChanged(variables, functions);
}
