/*
 * Keeps one table that ties each listed error identity to its English message and category, and
 * builds the engine's exception objects from it. Constructors given an identity take the message,
 * and for calcError the category, from the table. Constructors given a message keep the caller's
 * text and search the table backwards for the identity. Either way handlers can compare identities
 * instead of texts.
 */
#include "engine/errors.h"

namespace calc {

namespace {

// Every error with its category and English message.
struct errorRow {
    errorId id;
    // Several identities may share a category: a malformed number and an unexpected token both
    // carry errorUnexpectedToken, so the code alone does not identify an error.
    errorCode code;
    const char *message;
};

// Row order does not affect lookups by identity. Messages must stay distinct, because a search by
// message returns the first row that fits. An identity without a row gets the empty message and
// errorUnknown.
const errorRow errorTable[] = {
    {errorId::emptyExpression, errorEmptyExpression, "Empty expression"},
    {errorId::unknownToken, errorUnknownToken, "Unknown token"},
    {errorId::unexpectedToken, errorUnexpectedToken, "Unexpected token"},
    {errorId::malformedNumber, errorUnexpectedToken, "Malformed number"},
    {errorId::unclosedBrackets, errorUnclosedBrackets, "Unclosed bracket(s)"},
    {errorId::unknownVariable, errorUnknownName, "Unknown variable"},
    {errorId::unexpectedTokenId, errorUnexpectedToken, "Unexpected token id"},
    {errorId::divisionByZero, errorMath, "Division by 0"},
    {errorId::moduloByZero, errorMath, "Modulo by 0"},
    {errorId::nonIntegerRoot, errorMath, "Non integer root"},
    {errorId::nonIntegerPower, errorMath, "Non integer power"},
    {errorId::negativeRoot, errorMath, "Root of a negative value"},
    {errorId::unknownFunction, errorUnknownName, "Unknown function"},
    {errorId::recursion, errorRecursion, "A function may not (indirectly) call itself"},
    {errorId::tooFewArguments, errorArguments, "Too less arguments"},
    {errorId::tooManyArguments, errorArguments, "Too many arguments"},
    {errorId::invalidExpression, errorInvalidExpression, "Invalid expression in the function"},
    {errorId::invalidArgument, errorArguments, "Invalid argument!"},
    {errorId::unknownError, errorUnknown, "Unknown error"},
    {errorId::stlError, errorUnknown, "STL error occurred"},
    {errorId::unknownErrorOccurred, errorUnknown, "Unknown error occurred"},
    {errorId::functionNotExecuted, errorUnknown, "The function couldn't be executed"},
    {errorId::unknownVersion, errorUnknown, "Unknown version"},
    {errorId::corruptedFile, errorUnknown, "Corrupted file"},
    {errorId::impureFunction, errorUnknown, "Impure function"},
    {errorId::emptyBrackets, errorUnexpectedToken, "Empty brackets"},
    {errorId::invalidFunctionName, errorDefinition, "Invalid function name"},
    {errorId::builtinFunctionName, errorDefinition, "Built-in function name"},
    {errorId::parameterNotName, errorDefinition, "Parameter is not a name"},
    {errorId::duplicateParameter, errorDefinition, "Parameter given twice"},
    {errorId::reservedName, errorDefinition, "Reserved argument name"},
    {errorId::unusedParameter, errorDefinition, "Unused parameter"},
    {errorId::emptyFunctionBody, errorDefinition, "Empty function body"},
    {errorId::invalidFunctionBody, errorDefinition, "Invalid function body"},
};

// Null for an identity that has no row, such as errorId::unlisted, so callers must test the
// result.
const errorRow *rowOf(errorId id) {
    for (const errorRow &row : errorTable) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

// The identity with this message (and, when given, this category).
errorId idOf(const std::string &message, const errorCode *code = nullptr) {
    // The whole text must match: "Unknown error occurred" does not give unknownError, whose
    // message is only its beginning.
    for (const errorRow &row : errorTable) {
        if (message == row.message && (code == nullptr || *code == row.code)) {
            return row.id;
        }
    }
    return errorId::unlisted;
}

} // namespace

const std::string &errorMessage(errorId id) {
    // Built once, so that every error shares the same texts.
    static const std::vector<std::string> messages = [] {
        // Slot 0 belongs to errorId::unlisted and stays empty, which also guarantees that front()
        // below exists.
        std::vector<std::string> texts(1);
        for (const errorRow &row : errorTable) {
            const std::size_t index = std::size_t(row.id);
            // Slots are numbered by identity, so the vector grows to fit: emptyExpression is 1,
            // and the first row resizes it from one slot to two. Slots skipped on the way hold
            // empty texts.
            if (texts.size() <= index) {
                texts.resize(index + 1);
            }
            texts[index] = row.message;
        }
        return texts;
    }();
    const std::size_t index = std::size_t(id);
    // The reference stays valid until the static vector is destroyed at program exit, since
    // nothing changes it after it is built. An identity beyond the last slot gets the empty text.
    return index < messages.size() ? messages[index] : messages.front();
}

errorCode errorCategory(errorId id) {
    const errorRow *row = rowOf(id);
    // Listed errors such as stlError have this category too, so errorUnknown does not prove that
    // an identity is unlisted.
    return row ? row->code : errorUnknown;
}

errorWithMsg::errorWithMsg(errorId id) : message(errorMessage(id)), id(id) {}

errorWithMsg::errorWithMsg(const std::string &message) : message(message), id(idOf(message)) {}

calcError::calcError(errorId id, const std::vector<std::string> &texts,
                     const std::vector<real> &numbers)
    : errorWithMsg(id), code(errorCategory(id)), texts(texts), numbers(numbers) {}

// The braces matter: numbers{number} holds that one number, while parentheses would take 3 as a
// size and make three zeros.
calcError::calcError(errorId id, real number)
    : errorWithMsg(id), code(errorCategory(id)), numbers{number} {}

calcError::calcError(errorId id, const std::string &text)
    : errorWithMsg(id), code(errorCategory(id)), texts{text} {}

calcError::calcError(errorId id, const std::string &text, real number)
    : errorWithMsg(id), code(errorCategory(id)), texts{text}, numbers{number} {}

calcError::calcError(const std::string &message, errorCode code,
                     const std::vector<std::string> &texts, const std::vector<real> &numbers)
    : errorWithMsg(message), code(code), texts(texts), numbers(numbers) {
    // The base constructor matched the message alone; this search also requires the category.
    // "Division by 0" with errorArguments therefore ends as unlisted, while message and code stay
    // as the caller gave them.
    id = idOf(message, &code);
}

// Delegates so that the identity is also matched against both message and code.
calcError::calcError(const std::string &message, errorCode code, real number)
    : calcError(message, code, std::vector<std::string>(), std::vector<real>{number}) {}

calcError::calcError(const std::string &message, errorCode code, const std::string &text)
    : calcError(message, code, std::vector<std::string>{text}) {}

parseError::parseError(errorId id, const std::string &fileName)
    : errorWithMsg(id), fileName(fileName) {}

// Derives from error directly and so has no message or identity; a handler for errorWithMsg does
// not catch it. The same holds for fileError.
overflowError::overflowError(int base) : base(base) {}

fileError::fileError(const std::string &fileName, int code) : fileName(fileName), code(code) {}

} // namespace calc
