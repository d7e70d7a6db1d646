#pragma once

#include <string>
#include <vector>

namespace calc {

// The engine's number type: every value, variable, argument and result.
using real = double;

// Categories of calcError::code.
enum errorCode : int {
    errorUnknown = 0,           // internal or unexpected failure
    errorUnknownToken = 1,      // a character that fits no token
    errorUnexpectedToken = 2,   // a token where the grammar does not allow it
    errorUnclosedBrackets = 3,  // brackets left open at the end
    errorInvalidExpression = 4, // a user-defined function whose expression has syntax errors
    errorMath = 5,              // division or modulo by zero, bad root
    errorArguments = 6,         // wrong number of arguments or a rejected argument
    errorUnknownName = 7,       // unknown variable or function
    errorEmptyExpression = 8,   // nothing to calculate
    errorRecursion = 9,         // a user-defined function calling itself, or a call chain too deep
    errorDefinition = 10        // a function defined in one line that cannot be made
};

// Every error the engine and the calculator service raise. Each has one English message and
// one category, defined once in errors.cpp; code that tells errors apart compares identities,
// never message texts.
enum class errorId {
    unlisted, // an error built from a message that no identity has
    emptyExpression,
    unknownToken,
    unexpectedToken,
    malformedNumber,
    unclosedBrackets,
    unknownVariable,
    unexpectedTokenId,
    divisionByZero,
    moduloByZero,
    nonIntegerRoot,
    nonIntegerPower,
    negativeRoot,
    unknownFunction,
    recursion,
    tooFewArguments,
    tooManyArguments,
    invalidExpression,
    invalidArgument,
    unknownError,         // a native routine failed
    stlError,             // a standard library failure during an evaluation
    unknownErrorOccurred, // any other failure during an evaluation
    functionNotExecuted,  // a service built-in without its service
    unknownVersion,       // a state file of another version (parseError)
    corruptedFile,        // a damaged state file (parseError)
    impureFunction,       // a query met a function that is not pure
    emptyBrackets,        // "(" closed at once, with no call before it
    // A one-line definition  name(a, b) = body  that cannot be made (code 10). Each points at
    // a token: its text, then its position, unless said otherwise.
    invalidFunctionName, // the name before the brackets is no name
    builtinFunctionName, // the name of a built-in function
    parameterNotName,    // a parameter that is not one plain name (or an empty one)
    duplicateParameter,  // a parameter named twice
    reservedName,        // a parameter or body name holding ARG and a digit: the call's variables
    unusedParameter,     // a parameter the body does not use, so the call's arity would not match
    emptyFunctionBody,   // nothing after "=": texts {function name}, no position
    // The body has a syntax error: texts {function name, its message, its texts...}, numbers
    // {its code, its numbers...}, positions counted over the whole line (definitionBodyError)
    invalidFunctionBody
};

// The English message of an error; the empty text for errorId::unlisted.
const std::string &errorMessage(errorId id);
// The category of an error; errorUnknown for errorId::unlisted.
errorCode errorCategory(errorId id);

// Root of every engine failure. Plain value classes: thrown by value, caught by reference.
class error {};

class errorWithMsg : public error {
public:
    // The English message; the catalogues translate the sentences built from it.
    std::string message;
    // Which error this is.
    errorId id;

    explicit errorWithMsg(errorId id);
    // The identity whose message is message, or errorId::unlisted.
    explicit errorWithMsg(const std::string &message);
};

// Every syntax and evaluation failure of the engine.
class calcError : public errorWithMsg {
public:
    errorCode code;
    std::vector<std::string> texts;
    std::vector<real> numbers;

    // The error id with its message and category.
    calcError(errorId id, const std::vector<std::string> &texts = {},
              const std::vector<real> &numbers = {});
    calcError(errorId id, real number);
    calcError(errorId id, const std::string &text);
    calcError(errorId id, const std::string &text, real number);

    // An error given by its message and code (a routine of a caller's own): it has the
    // identity whose message and category these are, or errorId::unlisted.
    calcError(const std::string &message, errorCode code,
              const std::vector<std::string> &texts = {}, const std::vector<real> &numbers = {});
    calcError(const std::string &message, errorCode code, real number);
    calcError(const std::string &message, errorCode code, const std::string &text);
};

// A state file that is not in the expected format (errorId::unknownVersion,
// errorId::corruptedFile).
class parseError : public errorWithMsg {
public:
    std::string fileName;

    parseError(errorId id, const std::string &fileName);
};

// A value too big for a 32-bit integer base; base is 0 binary, 1 octal, 2 hexadecimal.
class overflowError : public error {
public:
    int base;

    explicit overflowError(int base);
};

// A state file that could not be opened (code 1), read (code 2) or written (code 3).
// The settings library's zini::fileError numbers its codes differently (there 2 is "cannot
// be created" and 3 "cannot be opened for reading"): compare with the names below.
class fileError : public error {
public:
    enum codes {
        cannotOpen = 1,  // cannot be opened for reading, or created or replaced for writing
        readFailed = 2,  // reading failed for a reason other than the format
        writeFailed = 3, // writing, flushing or replacing failed after the file was created
    };

    std::string fileName;
    int code;

    fileError(const std::string &fileName, int code);
};

} // namespace calc
