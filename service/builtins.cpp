// The built-in functions and constants that the service puts into the engine.

#include "service/qtcalc.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

namespace {

// 180 / pi as a double: radians to degrees.
const calc::real degreesPerRadian = 57.29577951308232;

// The largest modulus that "rand" accepts: it must fit an unsigned 32-bit integer.
const calc::real largestModulus = 4294967295.0;

calc::calcError countError(std::size_t given, std::size_t expected) {
    return calc::calcError(given < expected ? calc::errorId::tooFewArguments
                                            : calc::errorId::tooManyArguments,
                           std::vector<std::string>(),
                           std::vector<calc::real>{calc::real(given), calc::real(expected)});
}

calc::real absolute(calc::real x) {
    return std::fabs(x);
}
calc::real ceiling(calc::real x) {
    return std::ceil(x);
}
calc::real flooring(calc::real x) {
    return std::floor(x);
}
calc::real exponential(calc::real x) {
    return std::exp(x);
}
calc::real naturalLog(calc::real x) {
    return std::log(x);
}
calc::real decimalLog(calc::real x) {
    return std::log10(x);
}
calc::real toDegrees(calc::real x) {
    return x * degreesPerRadian;
}
calc::real toRadians(calc::real x) {
    return x / degreesPerRadian;
}

calc::real squareRoot(calc::real x) {
    return std::sqrt(x);
}
calc::real cubeRoot(calc::real x) {
    return std::cbrt(x);
}
calc::real binaryLog(calc::real x) {
    return std::log2(x);
}
calc::real truncated(calc::real x) {
    return std::trunc(x);
}
// x - trunc(x): the part after the point, with the sign of x.
calc::real fraction(calc::real x) {
    return x - std::trunc(x);
}
// The hyperbolic functions take no angle: the angle unit leaves them alone.
calc::real hyperbolicSine(calc::real x) {
    return std::sinh(x);
}
calc::real hyperbolicCosine(calc::real x) {
    return std::cosh(x);
}
calc::real hyperbolicTangent(calc::real x) {
    return std::tanh(x);
}
calc::real inverseHyperbolicSine(calc::real x) {
    return std::asinh(x);
}
calc::real inverseHyperbolicCosine(calc::real x) {
    return std::acosh(x);
}
calc::real inverseHyperbolicTangent(calc::real x) {
    return std::atanh(x);
}

// -1, 0 or 1; NaN stays NaN.
calc::real signOf(calc::real x) {
    if (std::isnan(x)) {
        return x;
    }
    return x > 0 ? 1 : x < 0 ? -1 : 0;
}

// Whether x is a whole number (not NaN, not infinite).
bool isWhole(calc::real x) {
    return std::isfinite(x) && x == std::floor(x);
}

// A rejected argument list: the arguments travel along so the user sees them.
calc::calcError invalidArguments(const std::vector<calc::real> &arguments) {
    return calc::calcError(calc::errorId::invalidArgument, std::vector<std::string>(), arguments);
}

// Exactly count arguments, or the argument-count error.
void expectCount(const std::vector<calc::real> &arguments, std::size_t count) {
    if (arguments.size() != count) {
        throw countError(arguments.size(), count);
    }
}

// At least count arguments, or "Too less arguments" with count expected.
void expectAtLeast(const std::vector<calc::real> &arguments, std::size_t count) {
    if (arguments.size() < count) {
        throw countError(arguments.size(), count);
    }
}

calc::real hypotenuse(const std::vector<calc::real> &arguments) {
    expectCount(arguments, 2);
    return std::hypot(arguments[0], arguments[1]);
}

// n and k whole with 0 <= k <= n, or the invalid-argument error.
void checkChoice(const std::vector<calc::real> &arguments) {
    expectCount(arguments, 2);
    const calc::real n = arguments[0];
    const calc::real k = arguments[1];
    if (!isWhole(n) || !isWhole(k) || k < 0 || k > n) {
        throw invalidArguments(arguments);
    }
}

// The number of ways to choose k of n, n!/(k!(n-k)!). The product stops once it is infinite,
// so a huge n takes no more steps than the result's size allows.
calc::real combinations(const std::vector<calc::real> &arguments) {
    checkChoice(arguments);
    const calc::real n = arguments[0];
    const calc::real k = std::min(arguments[1], n - arguments[1]);
    calc::real result = 1;
    for (calc::real i = 1; i <= k && std::isfinite(result); i += 1) {
        result = result * (n - k + i) / i;
    }
    return std::isfinite(result) && result < 9007199254740992.0 ? std::round(result) : result;
}

// The number of ordered choices of k of n, n!/(n-k)!; stops once infinite like ncr.
calc::real permutations(const std::vector<calc::real> &arguments) {
    checkChoice(arguments);
    const calc::real n = arguments[0];
    const calc::real k = arguments[1];
    calc::real result = 1;
    for (calc::real i = 0; i < k && std::isfinite(result); i += 1) {
        result *= n - i;
    }
    return result;
}

// Whole arguments, at least two of them, or the matching error.
void checkWholeNumbers(const std::vector<calc::real> &arguments) {
    expectAtLeast(arguments, 2);
    for (const calc::real x : arguments) {
        if (!isWhole(x)) {
            throw invalidArguments(arguments);
        }
    }
}

// Euclid's algorithm on whole numbers of any size a double holds; never negative.
calc::real gcdOf(calc::real a, calc::real b) {
    a = std::fabs(a);
    b = std::fabs(b);
    while (b != 0) {
        const calc::real rest = std::fmod(a, b);
        a = b;
        b = rest;
    }
    return a;
}

calc::real greatestCommonDivisor(const std::vector<calc::real> &arguments) {
    checkWholeNumbers(arguments);
    calc::real result = 0;
    for (const calc::real x : arguments) {
        result = gcdOf(result, x);
    }
    return result;
}

calc::real leastCommonMultiple(const std::vector<calc::real> &arguments) {
    checkWholeNumbers(arguments);
    calc::real result = std::fabs(arguments[0]);
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const calc::real x = std::fabs(arguments[i]);
        if (result == 0 || x == 0) {
            result = 0;
        } else {
            result = result / gcdOf(result, x) * x;
        }
    }
    return result;
}

calc::real minimum(const std::vector<calc::real> &arguments) {
    expectAtLeast(arguments, 1);
    calc::real result = arguments[0];
    for (const calc::real x : arguments) {
        // A NaN anywhere makes the result NaN, whatever its place.
        if (std::isnan(x) || x < result) {
            result = x;
        }
        if (std::isnan(result)) {
            break;
        }
    }
    return result;
}

calc::real maximum(const std::vector<calc::real> &arguments) {
    expectAtLeast(arguments, 1);
    calc::real result = arguments[0];
    for (const calc::real x : arguments) {
        if (std::isnan(x) || x > result) {
            result = x;
        }
        if (std::isnan(result)) {
            break;
        }
    }
    return result;
}

calc::real total(const std::vector<calc::real> &arguments) {
    expectAtLeast(arguments, 1);
    calc::real result = 0;
    for (const calc::real x : arguments) {
        result += x;
    }
    return result;
}

calc::real average(const std::vector<calc::real> &arguments) {
    return total(arguments) / calc::real(arguments.size());
}

// The nearest integer; an exact half goes up, towards +infinity.
calc::real rounded(calc::real x) {
    const calc::real lo = std::floor(x);
    const calc::real hi = std::ceil(x);
    return hi - x > x - lo ? lo : hi;
}

// rand(): 0 to 1; rand(n): 0 to n; rand(a, b): a to b. A modulus that is NaN, infinite or
// beyond 32 bits is rejected rather than truncated.
calc::real randomNumber(const std::vector<calc::real> &arguments) {
    if (arguments.size() > 2) {
        throw countError(arguments.size(), 2);
    }
    const std::uint32_t r = std::uint32_t(QRandomGenerator::global()->bounded(32768));
    if (arguments.empty()) {
        return calc::real(r) / 32767;
    }
    const calc::real low = arguments.size() == 2 ? arguments[0] : 0;
    const calc::real high = arguments.back();
    if (!(low < high)) {
        throw invalidArguments(arguments);
    }
    const calc::real span = std::trunc(high - low + 1);
    if (!(span >= 1 && span <= largestModulus)) {
        throw invalidArguments(arguments);
    }
    return low + calc::real(r % std::uint32_t(span));
}

// if(c, a) and if(c, a, b): a when c is not 0 (NaN counts as not 0), else b or 0.
calc::real condition(const std::vector<calc::real> &arguments) {
    if (arguments.size() < 2) {
        throw countError(arguments.size(), 2);
    }
    if (arguments[0] != 0) {
        return arguments[1];
    }
    return arguments.size() == 2 ? 0 : arguments[2];
}

} // namespace

template <double (*routine)(double)>
calc::real QTCalc::trigFunction(const std::vector<calc::real> &arguments) {
    if (arguments.size() != 1) {
        throw countError(arguments.size(), 1);
    }
    if (currentAngleType == angleRadians) {
        return routine(arguments[0]);
    }
    return routine(arguments[0] / degreesPerRadian);
}

template <double (*routine)(double)>
calc::real QTCalc::arcFunction(const std::vector<calc::real> &arguments) {
    if (arguments.size() != 1) {
        throw countError(arguments.size(), 1);
    }
    if (currentAngleType == angleRadians) {
        return routine(arguments[0]);
    }
    return routine(arguments[0]) * degreesPerRadian;
}

calc::real QTCalc::angleOfPoint(const std::vector<calc::real> &arguments) {
    expectCount(arguments, 2);
    const calc::real angle = std::atan2(arguments[0], arguments[1]);
    return currentAngleType == angleRadians ? angle : angle * degreesPerRadian;
}

void QTCalc::registerBuiltins() {
    // One row per built-in: both names, and exactly one of the three kinds of routine.
    struct builtin {
        const char *upperName;
        const char *lowerName;
        calc::real (*unary)(calc::real);
        calc::real (*list)(const std::vector<calc::real> &);
        memberRoutine member;
        // Gives another value on every call, so a query (the live result) refuses it.
        bool random = false;
    };
    const builtin builtins[] = {
        {"ABS", "abs", absolute, nullptr, nullptr},
        {"CEIL", "ceil", ceiling, nullptr, nullptr},
        {"FLOOR", "floor", flooring, nullptr, nullptr},
        {"ROUND", "round", rounded, nullptr, nullptr},
        {"EXP", "exp", exponential, nullptr, nullptr},
        {"LOG", "log", naturalLog, nullptr, nullptr},
        {"LOG10", "log10", decimalLog, nullptr, nullptr},
        {"DEG", "deg", toDegrees, nullptr, nullptr},
        {"RAD", "rad", toRadians, nullptr, nullptr},
        {"FACULTY", "faculty", calc::factorial, nullptr, nullptr},
        {"FACTORIAL", "factorial", calc::factorial, nullptr, nullptr},
        {"SIN", "sin", nullptr, nullptr, &QTCalc::trigFunction<std::sin>},
        {"COS", "cos", nullptr, nullptr, &QTCalc::trigFunction<std::cos>},
        {"TAN", "tan", nullptr, nullptr, &QTCalc::trigFunction<std::tan>},
        {"SINH", "sinh", hyperbolicSine, nullptr, nullptr},
        {"COSH", "cosh", hyperbolicCosine, nullptr, nullptr},
        {"TANH", "tanh", hyperbolicTangent, nullptr, nullptr},
        {"ASIN", "asin", nullptr, nullptr, &QTCalc::arcFunction<std::asin>},
        {"ACOS", "acos", nullptr, nullptr, &QTCalc::arcFunction<std::acos>},
        {"ATAN", "atan", nullptr, nullptr, &QTCalc::arcFunction<std::atan>},
        {"SQRT", "sqrt", squareRoot, nullptr, nullptr},
        {"CBRT", "cbrt", cubeRoot, nullptr, nullptr},
        {"LOG2", "log2", binaryLog, nullptr, nullptr},
        {"LN", "ln", naturalLog, nullptr, nullptr},
        {"TRUNC", "trunc", truncated, nullptr, nullptr},
        {"FRAC", "frac", fraction, nullptr, nullptr},
        {"SIGN", "sign", signOf, nullptr, nullptr},
        {"ASINH", "asinh", inverseHyperbolicSine, nullptr, nullptr},
        {"ACOSH", "acosh", inverseHyperbolicCosine, nullptr, nullptr},
        {"ATANH", "atanh", inverseHyperbolicTangent, nullptr, nullptr},
        {"ATAN2", "atan2", nullptr, nullptr, &QTCalc::angleOfPoint},
        {"HYPOT", "hypot", nullptr, hypotenuse, nullptr},
        {"NCR", "ncr", nullptr, combinations, nullptr},
        {"NPR", "npr", nullptr, permutations, nullptr},
        {"GCD", "gcd", nullptr, greatestCommonDivisor, nullptr},
        {"LCM", "lcm", nullptr, leastCommonMultiple, nullptr},
        {"MIN", "min", nullptr, minimum, nullptr},
        {"MAX", "max", nullptr, maximum, nullptr},
        {"SUM", "sum", nullptr, total, nullptr},
        {"AVG", "avg", nullptr, average, nullptr},
        {"RAND", "rand", nullptr, randomNumber, nullptr, true},
        {"IF", "if", nullptr, condition, nullptr},
    };
    for (const builtin &row : builtins) {
        calc::mathFunction *function = nullptr;
        if (row.unary != nullptr) {
            function = new calc::cppMathFunction(row.unary, false);
        } else if (row.list != nullptr) {
            function = new calc::preDefinedMathFunction(row.list, false);
        } else {
            function = new QTCalcMemberMathFunction(row.member, this, false);
        }
        function->pure = !row.random;
        builtinFuncs[row.upperName] = function;
        builtinFuncs[row.lowerName] = function;
    }
    for (const auto &entry : builtinFuncs) {
        calc::calculator::setFunction(entry.first, entry.second);
    }

    // Each constant is the double nearest to its exact value.
    calc::calculator::setVariable("pi", 3.141592653589793);
    calc::calculator::setVariable("e", 2.718281828459045);
    calc::calculator::setVariable("phi", 1.618033988749895);
}

QTCalcMemberMathFunction::QTCalcMemberMathFunction(QTCalc::memberRoutine member, QTCalc *target,
                                                   bool owned)
    : calc::mathFunction(owned), member(member), target(target) {}

calc::real QTCalcMemberMathFunction::call(const std::vector<calc::real> &arguments,
                                          const std::string &name) {
    // The service makes its function objects with itself as the target, but the class is
    // public: one made without a service answers with an error instead of crashing.
    if (target == nullptr) {
        throw calc::calcError(calc::errorId::functionNotExecuted, name);
    }
    try {
        return (target->*member)(arguments);
    } catch (const calc::calcError &err) {
        calc::calcError named(err);
        named.texts.push_back(name);
        throw named;
    } catch (const std::bad_alloc &) {
        throw;
    } catch (...) {
        throw calc::calcError(calc::errorId::unknownError);
    }
}
