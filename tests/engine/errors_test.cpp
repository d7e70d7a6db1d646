/*
 * Pins the table that links an error's identity to its message and numeric code. An error can be
 * built from its identity, which supplies message and code, or from message and code, from which
 * the identity is found again; the tests go both ways and also cover pairs that match no identity.
 * Nothing here uses the shared engine tables, so these are plain tests without the engine fixture.
 */
#include "tests/engine/enginesupport.h"

#include <set>

namespace {

// Every error identity with the message and category users' catalogues and sentences rest
// on: the texts and code numbers never change.
struct identityCase {
    calc::errorId id;
    const char *message;
    int code;
};

// Several identities share a code, such as 5 for both division by zero and a non integer root, so
// the code alone can't identify an error and the messages have to differ. A new identity is
// checked once it has a row here.
const identityCase identities[] = {
    {calc::errorId::emptyExpression, "Empty expression", 8},
    {calc::errorId::unknownToken, "Unknown token", 1},
    {calc::errorId::unexpectedToken, "Unexpected token", 2},
    {calc::errorId::malformedNumber, "Malformed number", 2},
    {calc::errorId::unclosedBrackets, "Unclosed bracket(s)", 3},
    {calc::errorId::unknownVariable, "Unknown variable", 7},
    {calc::errorId::unexpectedTokenId, "Unexpected token id", 2},
    {calc::errorId::divisionByZero, "Division by 0", 5},
    {calc::errorId::moduloByZero, "Modulo by 0", 5},
    {calc::errorId::nonIntegerRoot, "Non integer root", 5},
    {calc::errorId::nonIntegerPower, "Non integer power", 5},
    {calc::errorId::negativeRoot, "Root of a negative value", 5},
    {calc::errorId::unknownFunction, "Unknown function", 7},
    {calc::errorId::recursion, "A function may not (indirectly) call itself", 9},
    {calc::errorId::tooFewArguments, "Too less arguments", 6},
    {calc::errorId::tooManyArguments, "Too many arguments", 6},
    {calc::errorId::invalidExpression, "Invalid expression in the function", 4},
    {calc::errorId::invalidArgument, "Invalid argument!", 6},
    {calc::errorId::unknownError, "Unknown error", 0},
    {calc::errorId::stlError, "STL error occurred", 0},
    {calc::errorId::unknownErrorOccurred, "Unknown error occurred", 0},
    {calc::errorId::functionNotExecuted, "The function couldn't be executed", 0},
    {calc::errorId::impureFunction, "Impure function", 0},
    {calc::errorId::emptyBrackets, "Empty brackets", 2},
    {calc::errorId::invalidFunctionName, "Invalid function name", 10},
    {calc::errorId::builtinFunctionName, "Built-in function name", 10},
    {calc::errorId::parameterNotName, "Parameter is not a name", 10},
    {calc::errorId::duplicateParameter, "Parameter given twice", 10},
    {calc::errorId::reservedName, "Reserved argument name", 10},
    {calc::errorId::unusedParameter, "Unused parameter", 10},
    {calc::errorId::emptyFunctionBody, "Empty function body", 10},
    {calc::errorId::invalidFunctionBody, "Invalid function body", 10},
};

// An error built from its identity carries its message and code; one built from its message
// and code (as a routine of another program would) gets the same identity back.
TEST(errorIdentities, messagesAndCodesStay) {
    std::set<std::string> messages;
    for (const identityCase &row : identities) {
        SCOPED_TRACE(row.message);
        // The text and number are arbitrary; they show that the extra arguments end up in texts
        // and numbers, beside the message and code taken from the identity.
        const calc::calcError byId(row.id, "text", 1);
        EXPECT_EQ(byId.message, row.message);
        EXPECT_EQ(byId.code, row.code);
        EXPECT_EQ(byId.texts, std::vector<std::string>{"text"});
        EXPECT_EQ(byId.numbers, std::vector<calc::real>{1});
        const calc::calcError byMessage(row.message, calc::errorCode(row.code));
        EXPECT_EQ(byMessage.id, row.id);
        // insert gives false in second when the message is already in the set.
        EXPECT_TRUE(messages.insert(row.message).second) << "message used twice";
    }
}

TEST(errorIdentities, unlistedErrors) {
    // The identity is found from message and code together: "Division by 0" belongs to code 5, so
    // with 6 it is unlisted. Message and code are still kept as given.
    const struct {
        const char *name;
        const char *message;
        int code;
    } rows[] = {
        {"a message of no identity", "Something else", 5},
        {"a known message under another code", "Division by 0", 6},
        {"a code beyond the table", "Unexpected", 12},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const calc::calcError failure(row.message, calc::errorCode(row.code));
        EXPECT_EQ(failure.id, calc::errorId::unlisted);
        EXPECT_EQ(failure.message, row.message);
        EXPECT_EQ(failure.code, row.code);
    }
}

TEST(errorIdentities, stateFileErrors) {
    // These two identities have no row in the table above; their error type also carries the name
    // of the file.
    EXPECT_EQ(calc::parseError(calc::errorId::unknownVersion, "f").message, "Unknown version");
    EXPECT_EQ(calc::parseError(calc::errorId::corruptedFile, "f").message, "Corrupted file");
    EXPECT_EQ(calc::parseError(calc::errorId::corruptedFile, "f").fileName, "f");
}

} // namespace
