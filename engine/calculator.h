#pragma once

// The expression engine: numbers, errors, tokens, literal conversions, result formatting,
// the calculator with its shared variable and function tables, the function kinds and the
// state file. No toolkit types; texts are 8-bit std::string.

#include "engine/errors.h"
#include "engine/format.h"
#include "engine/literals.h"
#include "engine/statefile.h"
#include "engine/token.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace calc {

// The names whose entries in the shared tables changed since they were last taken: set,
// made, deleted or renamed (both names), or a function stored again under its name. A name
// may be listed although its entry ends as it was; the argument variables that a call binds
// and puts back are not listed.
struct changedNames {
    std::set<std::string> variables;
    std::set<std::string> functions;
    // Any name may have changed (a whole state file was put in): the lists are empty then,
    // and a reader compares every entry.
    bool everything = false;
};

// Deepest bracket nesting one expression may have; validate() reports the first bracket
// beyond it as "Unexpected token" at its position.
constexpr int maxNestingDepth = 256;

// Deepest nesting of evaluations (bracket groups, arguments and user-defined function bodies
// together). A call of a user-defined function whose body could nest beyond it raises
// "A function may not (indirectly) call itself" (code 9) naming that function.
constexpr int maxEvaluationDepth = 512;

// How an expression writes the decimal mark of its numbers.
enum class decimalMark {
    point, // "1.5"; "," separates the arguments of a call
    comma  // "1,5", and a point is read as the mark too; ";" separates the arguments
};

// expression as read with the mark from, written with the mark to: the decimal marks of its
// numbers and the separators of its arguments change, every other character stays as it is,
// so every position in it stays too. Written with the comma, a time literal keeps its point,
// as a time result does. A malformed number keeps its malformation ("1.234,56" with the comma
// is "1.234.56" with the point).
std::string withDecimalMark(const std::string &expression, decimalMark from, decimalMark to);

// What a query would have written: the variables it assigned and the argument variables of
// the calls in progress, read before the shared variable table. Lives for one query only.
using variableOverlay = std::map<std::string, real>;

// x * (x - 1) * (x - 2) * ... over the terms above 1: 1 from 0 to 1, infinity from 171 on,
// NaN for NaN; fractions are allowed. Throws "Invalid argument!" (code 6) for x below 0.
// The "!" sign and the service's built-ins "factorial" and "faculty" all give it.
real factorial(real x);

// Something an expression can call; held in calculator's function table.
class mathFunction {
public:
    // Set when the function table owns (and deletes) the object.
    bool owned;
    // False for a function that gives another value on every call or changes something
    // (a random number): a query refuses to call it.
    bool pure = true;

    explicit mathFunction(bool owned) : owned(owned) {}
    virtual ~mathFunction() = default;

    // Calls the function with the evaluated arguments; name is the name used in the call,
    // without a leading minus. Throws calcError.
    virtual real call(const std::vector<real> &arguments, const std::string &name) = 0;

    // Calls the function on behalf of a query, which writes only to overlay. Throws
    // calcError: "Impure function" (code 0) naming it when it is not pure, otherwise what
    // call() throws.
    virtual real query(const std::vector<real> &arguments, const std::string &name,
                       variableOverlay &overlay);
};

// One expression with its tokens and syntax errors; the evaluation entry of the engine.
class calculator {
public:
    using variableTable = std::map<std::string, real>;
    using functionTable = std::map<std::string, mathFunction *>;

    std::string expression;
    // True once tokenize() has run on the current expression, errors or not.
    bool tokenized;
    // Syntax errors of the last tokenize(), in the order found.
    std::vector<calcError> errors;
    std::vector<token> tokens;
    // Fixed at construction: the destructor deletes every owned function of the table.
    bool ownsFunctions;
    // How tokenize() reads the decimal mark and the argument separator; the point at first.
    // A literal token keeps its text as written, "," included.
    decimalMark mark = decimalMark::point;

    explicit calculator(const std::string &expression = std::string(), bool ownsFunctions = false);
    // With ownsFunctions, deletes every owned function of the table and leaves a null pointer
    // in its entry.
    ~calculator();

    // Replaces the expression; tokens and errors are dropped until the next tokenize().
    void setExpression(const std::string &text);

    // setExpression(text), then calculate(). Throws calcError.
    real calculate(const std::string &text);

    // Evaluates the current expression against the shared tables.
    // Throws calcError; the token list is only read.
    real calculate();

    // Evaluates the current expression as calculate() does, but writes nothing: assignments
    // and the argument variables of calls go to an overlay that is read before the shared
    // variable table and thrown away afterwards. Throws calcError, also "Impure function"
    // for a call of a function that is not pure; afterwards, failed or not, the shared
    // tables, the call stack and the evaluation depth are as they were.
    real query();
    // setExpression(text), then query().
    real query(const std::string &text);

    // Splits expression into tokens, then validate(). Never throws for a bad expression.
    void tokenize();
    // Checks the token sequence, retypes called names to tokenFunction, appends to errors.
    void validate();
    // tokenize() unless tokenized is already true.
    void tokenizeIfNeeded();
    // True when tokenized and free of syntax errors; does not tokenize by itself.
    bool isValid() const;

    // The value of one operand token (value, literal or variable name). Throws calcError.
    real operandValue(const token &operand) const;

    // The reduction steps, highest precedence first. Each rewrites every construct it handles,
    // in one pass from left to right, into one tokenValue per construct and returns true, or
    // returns false when it found nothing. A failure leaves the constructs before the failing
    // one reduced and the rest untouched.
    bool reduceBrackets();
    bool reduceFunctions();
    bool reducePowers();
    bool reduceProducts();
    bool reduceSums();
    bool reduceComparisons();
    bool reduceBitwise();
    bool reduceAssignments();

    // The process-wide variable table, ordered byte-wise by name.
    static const variableTable &getVariables();
    // Creates the variable or overwrites its value.
    static void setVariable(const std::string &name, real value);
    // The same for names put in ascending order (a state file's records): hint is the entry
    // after the last name put in (begin() for the first), and the result is the hint for the
    // next name. A name that goes right before the hint goes in without a search of the
    // table; any other is searched for as usual.
    static variableTable::const_iterator setVariableInOrder(variableTable::const_iterator hint,
                                                            const std::string &name, real value);
    static bool variableExists(const std::string &name);
    // True when something was removed.
    static bool deleteVariable(const std::string &name);
    // False, changing nothing, when oldName is absent or newName exists.
    static bool renameVariable(const std::string &oldName, const std::string &newName);

    // The process-wide function table, ordered byte-wise by name; entries may hold null
    // after an owning calculator was destroyed.
    static const functionTable &getFunctions();
    // Stores function under name; a different owned function it replaces is deleted.
    static void setFunction(const std::string &name, mathFunction *function);
    // The function, or null when there is no such entry.
    static mathFunction *getFunction(const std::string &name);
    // False when absent; otherwise deletes an owned function and removes the entry.
    static bool deleteFunction(const std::string &name);
    // False, changing nothing, when oldName is absent or newName exists; the object moves.
    static bool renameFunction(const std::string &oldName, const std::string &newName);
    // Puts every entry of newVariables and newFunctions in the tables, over an entry of the
    // same name, as setVariable and setFunction would one by one. The two tables are taken
    // over whole, so this takes the time of the entries already held, not of those put in;
    // the emptied tables are left in the arguments.
    static void takeTables(variableTable &&newVariables, functionTable &&newFunctions);

    // The names changed since the last call, which empties the list. A reader of the tables
    // finds what changed from these names alone instead of comparing every entry; the list
    // never holds more names than the tables have ever held.
    static changedNames takeChangedNames();
    // Notes that any name may change, until the next takeChangedNames(): the names changed
    // from now on are not listed one by one. Putting a whole state file in costs no list of
    // ten thousand names that its reader would compare one by one anyway.
    static void noteWholeChange();

private:
    // The reduction steps over a working list that stands beside tokens (evaluator.cpp):
    // bracket groups and arguments are evaluated where they stand in that one list, so an
    // evaluation takes time and memory in proportion to the expression, however deep it nests,
    // and tokens itself is only read.
    class evaluation;
    // One public reduction step: a single pass of an operator step of evaluation over the
    // whole list, written back to tokens.
    bool reduceOnce(bool (evaluation::*pass)(std::uint32_t, std::uint32_t, std::uint32_t *));

    // calculate() with overlay null, query() with its overlay.
    real evaluateWith(variableOverlay *overlay);

    static variableTable variables;
    static functionTable functions;
    // What takeChangedNames() gives next.
    static changedNames changes;
    // Lists name in list (of changes) unless any name is noted as changed.
    static void noteChanged(std::set<std::string> &list, const std::string &name);
    // Evaluations in progress (nested evaluate() calls); bounds the stack use of chains of
    // user-defined functions.
    static int evaluationDepth;

    friend class userDefinedMathFunction;
};

// A native routine of one number.
class cppMathFunction : public mathFunction {
public:
    using routineType = real (*)(real);

    routineType routine;

    cppMathFunction(routineType routine, bool owned);

    // Exactly one argument ("Too less arguments"/"Too many arguments", code 6). A code 6
    // error of the routine gets the name appended; other failures become "Unknown error".
    real call(const std::vector<real> &arguments, const std::string &name) override;
};

// A native routine over the whole argument list; the routine checks the count itself.
class preDefinedMathFunction : public mathFunction {
public:
    using routineType = real (*)(const std::vector<real> &);

    routineType routine;

    preDefinedMathFunction(routineType routine, bool owned);

    // A code 6 error of the routine gets the name appended; other failures become
    // "Unknown error" naming the function.
    real call(const std::vector<real> &arguments, const std::string &name) override;
};

// A function written as an expression over the variables ARG0, ARG1, ...
class userDefinedMathFunction : public mathFunction {
public:
    // Names of the user-defined functions whose bodies are being evaluated, innermost last.
    // Empty between calculations; any failure empties it.
    static std::vector<std::string> callStack;

    userDefinedMathFunction(const std::string &expression, bool owned);

    // A copy of the body's expression text.
    std::string getExpression() const;
    // Replaces the body's expression; the next call tokenizes it again.
    void setExpression(const std::string &text);

    // Binds the arguments to ARG0, ARG1, ... and evaluates the body. Afterwards, failed or
    // not, an argument variable that existed before has its value back and one that did not
    // is gone. Throws calcError: recursion (9), arity (6), invalid body (4), or whatever the
    // body raises.
    real call(const std::vector<real> &arguments, const std::string &name) override;
    // The same, with the argument variables bound in overlay and the body queried: pure as
    // long as the functions its body calls are.
    real query(const std::vector<real> &arguments, const std::string &name,
               variableOverlay &overlay) override;

private:
    // call() with overlay null, query() with its overlay.
    real evaluateBody(const std::vector<real> &arguments, const std::string &name,
                      variableOverlay *overlay);

    calculator body;
};

} // namespace calc
