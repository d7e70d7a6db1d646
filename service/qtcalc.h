#pragma once

#include "base/files.h"
#include "engine/calculator.h"
#include "service/outputtype.h"
#include "service/statesharing.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The unit in which the trigonometric built-ins read and give angles.
enum angleType { angleDegrees = 0, angleRadians = 1 };

// What one evaluation gave: the formatted result, or the error sentence when failed.
struct calcOutcome {
    QString text;
    bool failed = false;
    // The line defined a function of the user's own; text is the definition in its normal
    // form ("area(w, h) = w*h"), not a number.
    bool definition = false;
};

// The one object through which the interface reaches the expression engine: it owns the
// engine's calculator and the built-in functions, formats results, turns engine errors into
// translated sentences and keeps the engine's variables and functions in "calcsettings",
// which it shares with other programs through its stateSharing.
// The engine's tables are process-wide, so only one QTCalc may exist at a time.
class QTCalc : public QObject, private sharedState {
    Q_OBJECT

public:
    // A member routine that a built-in runs on the service.
    using memberRoutine = calc::real (QTCalc::*)(const std::vector<calc::real> &arguments);

    QTCalc(const outputType &initialOutputType, const angleType &initialAngleType);
    // Tears down the engine-owned user functions, then the built-ins; saves nothing.
    ~QTCalc() override;

    outputType getOutputType() const { return currentOutputType; }
    angleType getAngleType() const { return currentAngleType; }
    // Whether results show their digits in groups (groupDigits of the engine); off at first.
    // Like the output type it shows with the next evaluation.
    bool digitGrouping() const { return grouping; }
    void setDigitGrouping(bool group);

    // The decimal mark of what evaluate() and preview() read and of the results they give (a
    // time result keeps its point); the point at first. With the comma, ";" separates the
    // arguments of a call. The engine, the state file and the stored forms keep the point.
    calc::decimalMark decimalMark() const { return mark; }
    void setDecimalMark(calc::decimalMark newMark) { mark = newMark; }
    // An expression or result as written with the mark in force, in the point form that the
    // history, the results list and the files keep; the same text with the point.
    QString storedForm(const QString &written) const;
    // A stored (point-form) expression, function body or result, written with the mark in
    // force.
    QString shownForm(const QString &stored) const;

    // Every engine variable, the constants included.
    std::map<QString, calc::real> getVars() const;
    // The names of every engine variable, the constants included, without their values: much
    // cheaper than getVars() for many variables.
    QStringList variableNames() const;
    // Every user-defined function, name to expression text; built-ins are left out.
    std::map<QString, QString> getFuncs() const;
    // Whether name is a built-in function (in small letters or capitals).
    bool isBuiltin(const QString &name) const;
    // The value of one engine variable: true with it in value, or false when there is no such
    // variable. Costs the same however many variables there are.
    bool variable(const QString &name, calc::real &value) const;
    // The expression text of one user-defined function: true with it in content, or false
    // when name is no user-defined function.
    bool function(const QString &name, QString &content) const;
    // How many variables and functions the engine holds, constants and built-ins included: a
    // calculation that makes a new variable changes it, one that assigns an old one does not.
    std::size_t nameCount() const;

    // Loads the state file at path into the engine, adding to what it holds. A missing file is
    // silent; a failure emits error() and leaves the engine as it was. Returns false on failure.
    bool loadStateFrom(const QString &path);
    // Writes the engine state atomically to path, as stateSharing::saveTo does: a file that
    // failed to load is copied aside first, another program's changes are taken in, and the
    // lock wait (setLockWait) and folder rule (setMakeFolders) apply. On failure emits error()
    // and returns false.
    bool saveStateTo(const QString &path);
    // The same for a path given in the file system's own bytes, which need not be UTF-8.
    bool loadStateFileAt(const QByteArray &nativePath);
    bool saveStateFileAt(const QByteArray &nativePath);

    // The state file that loadSettings() and saveSettings() use from now on. Until one is
    // given, it is "calcsettings" in the current working directory of each call.
    void setStateFile(const QString &path);
    QString stateFile() const;
    // Calculates expr as the engine's new expression and returns the outcome; calculate()
    // emits the same outcome as result(). A success sets the variable "ans" to the value at
    // full precision and schedules the automatic save; a failure leaves "ans" as it was.
    // A definition  name(a, b) = body  instead defines (or replaces) that function of the
    // user's own, stored over ARG0, ARG1, ..., and schedules the automatic save; it leaves
    // "ans" and the engine's current expression as they were.
    calcOutcome evaluate(const QString &expr);
    // Evaluates the engine's current expression again, as recalculate() does.
    calcOutcome evaluateAgain();

    // What evaluate(expr) would show, formatted alike, found without changing anything: no
    // variable, function, "ans", last error or current expression, no auto-save, no signal.
    // An assignment shows as "name = value". Empty when expr is empty, incomplete or wrong, or
    // calls a function that is not pure (rand).
    QString preview(const QString &expr);

    // The error sentence of the last evaluation, rendered anew in the language installed
    // now; empty when that evaluation succeeded or none has run.
    QString lastErrorSentence() const;
    // What the last evaluation's error points at in the expression: the offending token's
    // text with its position (counted from 0 over the token texts), or the unknown name with
    // position -1; an empty text when the error points at nothing or the evaluation succeeded.
    struct errorPlace {
        QString text;
        int position = -1;
    };
    errorPlace lastErrorPlace() const { return lastPlace; }
    // Whether the last evaluate() (or calculate()) defined a function: its text is the
    // definition, no result.
    bool lastWasDefinition() const { return lastDefined; }

    // Holds the lock of the state file at path (the file path + ".lock" beside it) until
    // releaseStateLock() or destruction, waiting at most waitMilliseconds (negative: without
    // bound) while another program holds it. Programs that load, change and save one state
    // file in turns then lose none of each other's changes. Loads and saves of a path whose
    // lock is not held take it for their own duration. Unavailable when the lock cannot be
    // taken (a read-only folder): nothing is locked then.
    base::lockResult holdStateLock(const QString &path, int waitMilliseconds = -1);
    base::lockResult holdStateLockAt(const QByteArray &nativePath, int waitMilliseconds);
    void releaseStateLock();

    // How long a save waits for the lock of the state file: 0 (the window) never waits and
    // retries from the event loop; the default waits without bound.
    void setLockWait(int milliseconds);
    // Whether a save makes the state file's missing folder (the window's own data folder).
    void setMakeFolders(bool make);
    // Watches the state file: when another program saves it, its changes are taken in (as
    // before a save) and stateTakenIn() is emitted.
    void watchStateFile();
    // The sharing of the state file with other programs.
    stateSharing &sharing() { return share; }

signals:
    // After every evaluation: the formatted result, or the error sentence with errorOccurred.
    void result(const QString &msg, const bool &errorOccurred);
    // Loading or saving the state file failed.
    void error(const QString &msg);
    // Variables or functions changed because another program saved the state file.
    void stateTakenIn();
    // Once a change of the engine's tables is over, whatever made it (a calculation, a
    // setter, a load, another program's save taken in): the names of the variables and of
    // the user-defined or built-in functions that may have changed (made, set, deleted or
    // renamed). A name may be listed although its entry ends as it was.
    void namesChanged(const QStringList &variables, const QStringList &functions);

public slots:
    void calculate(const QString &expr);
    // Evaluates the engine's current expression again, against the current variables.
    void recalculate();
    void setVar(const QString &name, const calc::real &value);
    // True when the variable was renamed: false, changing nothing, when oldName is unknown
    // or newName is taken.
    bool renameVar(const QString &oldName, const QString &newName);
    void deleteVar(const QString &name);
    void setFunc(const QString &name, const QString &content);
    // True when the function was renamed: false, changing nothing, when oldName is unknown
    // or newName is taken by a user-defined function.
    bool renameFunc(const QString &oldName, const QString &newName);
    void deleteFunc(const QString &name);
    // The state file (stateFile()).
    void loadSettings();
    void saveSettings();
    // Only store the new value; the next evaluation shows it.
    void setOutputType(const outputType &newType);
    void setAngleType(const angleType &newType);
    // Takes in what another program saved in the state file since this service last loaded
    // or saved it; nothing when the file is unchanged or cannot be read.
    void takeInStateFile();

private slots:
    void calcErrorOccurred(const calc::calcError &err);
    void calcErrorOccurred(const calc::overflowError &err);

private:
    // Circular functions: the argument is read in the current angle unit.
    template <double (*routine)(double)>
    calc::real trigFunction(const std::vector<calc::real> &arguments);
    // Inverse functions: the result is given in the current angle unit.
    template <double (*routine)(double)>
    calc::real arcFunction(const std::vector<calc::real> &arguments);
    // atan2(y, x): the angle of the point (x, y), given in the current angle unit.
    calc::real angleOfPoint(const std::vector<calc::real> &arguments);

    void registerBuiltins();
    // Defines the function of a line that isDefinitionLine; a failure becomes the outcome's
    // sentence.
    calcOutcome define(const std::string &line);
    // A value as the current output type, angle unit and grouping show it (automatic shows a
    // time when expr has ":"). Throws calc::overflowError.
    QString resultText(calc::real value, const QString &expr) const;
    // Runs one evaluation of the engine and formats its value for the current output type
    // (automatic shows a time when expr has ":"). Every failure becomes the outcome's sentence.
    template <typename Evaluation> calcOutcome run(Evaluation evaluation, const QString &expr);
    // The failed outcomes: each remembers its sentence as the last error.
    calcOutcome failure(const calc::calcError &err);
    calcOutcome failure(const calc::overflowError &err);
    // An evaluation ran out of memory: the expression is dropped, which gives its memory back.
    calcOutcome outOfMemory();
    // The state file's view of the engine (sharedState).
    std::map<std::string, std::string> entries() const override;
    std::function<std::map<std::string, std::string>()> entriesLater() const override;
    void apply(const calc::stateRecords &records, calc::preparedTables *prepared) override;
    void adopt(const std::string &key, const std::string *value) override;
    std::optional<std::vector<std::string>> changedKeys() override;
    bool entry(const std::string &key, std::string &value) const override;
    std::string content() const override;
    // Emits namesChanged() for every name changed since the last report.
    void reportChanges();
    // Whether anybody listens to namesChanged() (the open variables dialog).
    bool namesListened() const;

    // The error of the expression as the user wrote it, with the mark in force: what a
    // syntax error points at is written as in written, not in the point form calculated.
    calc::calcError asWritten(const calc::calcError &err) const;

    calc::calculator engine;
    // Holds the expression of the last preview, apart from the engine's current one.
    calc::calculator previewer;
    outputType currentOutputType;
    angleType currentAngleType;
    bool grouping = false;
    calc::decimalMark mark = calc::decimalMark::point;
    // The expression of the evaluation under way as the user sees it, for asWritten().
    std::string writtenExpression;
    std::map<std::string, calc::real> defaultVars;
    std::map<std::string, calc::mathFunction *> builtinFuncs;
    // Renders the last evaluation's error sentence from the engine's error; empty after a
    // result.
    std::function<QString()> lastError;
    errorPlace lastPlace;
    bool lastDefined = false;
    // Names changed in the engine's tables that namesChanged() has not reported yet.
    calc::changedNames unreported;
    stateSharing share;
};

// A built-in that runs a member routine of the service, so that it can read the service's
// current angle unit. The name used in the call is added to every error it raises.
class QTCalcMemberMathFunction : public calc::mathFunction {
public:
    QTCalcMemberMathFunction(QTCalc::memberRoutine member, QTCalc *target, bool owned);

    calc::real call(const std::vector<calc::real> &arguments, const std::string &name) override;

private:
    QTCalc::memberRoutine member;
    QTCalc *target;
};
