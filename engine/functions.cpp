#include "engine/calculator.h"

#include <algorithm>
#include <map>
#include <new>
#include <utility>

namespace calc {

std::vector<std::string> userDefinedMathFunction::callStack;

namespace {

// A code 6 error of a routine names the function it came from.
[[noreturn]] void rethrowWithName(calcError failure, const std::string &name) {
    if (failure.code == errorArguments) {
        failure.texts.push_back(name);
    }
    throw failure;
}

// The deepest bracket nesting of a checked token list.
int bracketDepth(const std::vector<token> &tokens) {
    int deepest = 0;
    int depth = 0;
    for (const token &t : tokens) {
        if (t.type == tokenOpen) {
            deepest = std::max(deepest, ++depth);
        } else if (t.type == tokenClose) {
            --depth;
        }
    }
    return deepest;
}

} // namespace

real mathFunction::query(const std::vector<real> &arguments, const std::string &name,
                         variableOverlay &) {
    if (!pure) {
        throw calcError(errorId::impureFunction, name);
    }
    return call(arguments, name);
}

cppMathFunction::cppMathFunction(routineType routine, bool owned)
    : mathFunction(owned), routine(routine) {}

real cppMathFunction::call(const std::vector<real> &arguments, const std::string &name) {
    if (arguments.empty()) {
        throw calcError(errorId::tooFewArguments, {name}, {0, 1});
    }
    if (arguments.size() > 1) {
        throw calcError(errorId::tooManyArguments, {name}, {real(arguments.size()), 1});
    }
    try {
        return routine(arguments[0]);
    } catch (const calcError &failure) {
        rethrowWithName(failure, name);
    } catch (const std::bad_alloc &) {
        throw;
    } catch (...) {
        throw calcError(errorId::unknownError);
    }
}

preDefinedMathFunction::preDefinedMathFunction(routineType routine, bool owned)
    : mathFunction(owned), routine(routine) {}

real preDefinedMathFunction::call(const std::vector<real> &arguments, const std::string &name) {
    try {
        return routine(arguments);
    } catch (const calcError &failure) {
        rethrowWithName(failure, name);
    } catch (const std::bad_alloc &) {
        throw;
    } catch (...) {
        throw calcError(errorId::unknownError, name);
    }
}

userDefinedMathFunction::userDefinedMathFunction(const std::string &expression, bool owned)
    : mathFunction(owned), body(expression, false) {}

std::string userDefinedMathFunction::getExpression() const {
    return body.expression;
}

void userDefinedMathFunction::setExpression(const std::string &text) {
    body.setExpression(text);
}

real userDefinedMathFunction::call(const std::vector<real> &arguments, const std::string &name) {
    return evaluateBody(arguments, name, nullptr);
}

real userDefinedMathFunction::query(const std::vector<real> &arguments, const std::string &name,
                                    variableOverlay &overlay) {
    return evaluateBody(arguments, name, &overlay);
}

real userDefinedMathFunction::evaluateBody(const std::vector<real> &arguments,
                                           const std::string &name, variableOverlay *overlay) {
    // The body calculator must not be evaluated again while its evaluation is in progress.
    if (std::find(callStack.begin(), callStack.end(), name) != callStack.end()) {
        callStack.clear();
        throw calcError(errorId::recursion, name);
    }
    callStack.push_back(name);
    // A query binds the arguments in its overlay, which shadows the shared table; a call
    // binds them in the shared table.
    std::map<std::string, real> &bindings = overlay ? *overlay : calculator::variables;
    // What each bound argument variable held before the call, to be put back afterwards.
    struct binding {
        std::string variable;
        bool existed;
        real value;
    };
    std::vector<binding> before;
    const auto unbind = [&] {
        for (const binding &bound : before) {
            if (bound.existed) {
                bindings[bound.variable] = bound.value;
            } else {
                bindings.erase(bound.variable);
            }
        }
    };
    try {
        // Arity: the first k for which "ARGk" does not occur in the body's text.
        const std::string &text = body.expression;
        std::size_t arity = 0;
        while (arity < 65535 &&
               text.find("ARG" + realToString(real(arity), formatAuto, -1)) != std::string::npos) {
            ++arity;
        }
        if (arguments.size() < arity) {
            throw calcError(errorId::tooFewArguments, {name},
                            {real(arguments.size()), real(arity)});
        }
        if (arguments.size() > arity) {
            throw calcError(errorId::tooManyArguments, {name},
                            {real(arguments.size()), real(arity)});
        }

        body.tokenizeIfNeeded();
        if (!body.isValid()) {
            throw calcError(errorId::invalidExpression, {body.expression, name});
        }

        // A chain of calls whose bodies would nest deeper than the evaluation depth the stack
        // is sized for is refused like a call of a function on the chain.
        if (calculator::evaluationDepth + 1 + bracketDepth(body.tokens) > maxEvaluationDepth) {
            throw calcError(errorId::recursion, name);
        }

        before.reserve(arguments.size());
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string variable = "ARG" + realToString(real(i), formatAuto, -1);
            const auto existing = bindings.find(variable);
            const bool existed = existing != bindings.end();
            before.push_back({variable, existed, existed ? existing->second : 0});
            bindings[variable] = arguments[i];
        }

        const real result = body.evaluateWith(overlay);

        unbind();
        callStack.pop_back();
        return result;
    } catch (...) {
        callStack.clear();
        unbind();
        throw;
    }
}

} // namespace calc
