#pragma once

#include <string>
#include <vector>

namespace calc {

// The engine's number type: every value, variable, argument and result.
using real = double;

// Categories of calcError::code.
enum errorCode {
    errorUnknown = 0,           // internal or unexpected failure
    errorUnknownToken = 1,      // a character that fits no token
    errorUnexpectedToken = 2,   // a token where the grammar does not allow it
    errorUnclosedBrackets = 3,  // brackets left open at the end
    errorInvalidExpression = 4, // a user-defined function whose expression has syntax errors
    errorMath = 5,              // division or modulo by zero, bad root
    errorArguments = 6,         // wrong number of arguments or a rejected argument
    errorUnknownName = 7,       // unknown variable or function
    errorEmptyExpression = 8,   // nothing to calculate
    errorRecursion = 9          // a user-defined function calling itself, or a call chain too deep
};

// Root of every engine failure. Plain value classes: thrown by value, caught by reference.
class error {};

class errorWithMsg : public error {
public:
    // The English message; it is also the identity of the error.
    std::string message;

    explicit errorWithMsg(const std::string &message);
};

// Every syntax and evaluation failure of the engine.
class calcError : public errorWithMsg {
public:
    int code;
    std::vector<std::string> texts;
    std::vector<real> numbers;

    calcError(const std::string &message, int code, const std::vector<std::string> &texts = {},
              const std::vector<real> &numbers = {});
    calcError(const std::string &message, int code, real number);
    calcError(const std::string &message, int code, const std::string &text);
    calcError(const std::string &message, int code, const std::string &text, real number);
};

// A state file that is not in the expected format ("Unknown version", "Corrupted file").
class parseError : public errorWithMsg {
public:
    std::string fileName;

    parseError(const std::string &message, const std::string &fileName);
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
