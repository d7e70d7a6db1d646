#pragma once

#include "engine/errors.h"

#include <functional>
#include <string>
#include <vector>

// A function of the user's own defined in one line:  name(a, b) = body. The body uses the
// parameter names; the function table and the state file hold it over ARG0, ARG1, ... as
// every version reads it.
struct functionDefinition {
    std::string name;
    std::vector<std::string> parameters;
    // The body as written, over the parameter names, without blanks.
    std::string body;
    // The body with each parameter name replaced by ARG0, ARG1, ... in order.
    std::string storedBody;

    // The definition in its normal form: "area(w, h) = w*h".
    std::string text() const;
};

// Whether line has the shape of a definition: a name, or anything standing in its place,
// then a bracketed list, then "=". No expression of that shape calculates (the "=" after a
// bracket is a syntax error), so such a line is a definition or a definition error.
bool isDefinitionLine(const std::string &line);

// The definition in a line that isDefinitionLine. A body may name variables and functions
// that do not exist yet. Throws calcError of code 10 (errorDefinition): a name that is no
// name or names a built-in function (isBuiltin), a parameter that is no name, given twice,
// named with ARG and a digit or not used in the body, an empty body, or a body with a syntax
// error. Positions count characters over the whole line from 0.
functionDefinition parseDefinition(const std::string &line,
                                   const std::function<bool(const std::string &)> &isBuiltin);

// The syntax error of the body that an invalidFunctionBody error carries, with its position
// counted over the whole line.
calc::calcError definitionBodyError(const calc::calcError &err);
