/*
 * Builds the list of built-in functions and constants, each with its arguments and a one-line
 * description. A constant table holds the untranslated text, and every call walks it from top to
 * bottom, turning each row into a guideEntry and looking up its description in the translations
 * installed at that moment. Nothing translated is kept between calls, so a list fetched before a
 * language switch keeps its old wording until the function is called again.
 */
#include "ui/mainwindow/builtinguide.h"

#include <QCoreApplication>

// The entries come in the order of the table, which goes by subject and not by alphabet; a caller
// that needs another order has to sort them.
std::vector<guideEntry> builtinGuide() {
    // One row per name: the descriptions are the manual's, shortened to one line.
    struct row {
        // Plain ASCII, as it is read as Latin-1 below. A second name for the same function, such
        // as ln beside log or factorial beside faculty, has a row of its own.
        const char *name;
        // Shows the longest form where arguments may be left out: rand has "(a,b)" though rand()
        // and rand(n) work too, which its description says. An ellipsis stands for further
        // arguments, so "(a,b,…)" needs at least two and "(a,…)" at least one. An empty string
        // marks a constant.
        const char *arguments;
        // The English source text, which is also the key for the translation. Changing its wording
        // here leaves existing translations without a match, and the English text is shown until
        // they are updated.
        const char *description;
    };
    // The table is static and so can be set up before a translator is installed. QT_TRANSLATE_NOOP
    // therefore only marks the literal for the translation tools and gives it back unchanged; the
    // lookup itself happens in the loop below.
    static const row rows[] = {
        {"abs", "(x)", QT_TRANSLATE_NOOP("builtinGuide", "absolute value")},
        {"ceil", "(x)", QT_TRANSLATE_NOOP("builtinGuide", "smallest whole number not below x")},
        {"floor", "(x)", QT_TRANSLATE_NOOP("builtinGuide", "largest whole number not above x")},
        {"round", "(x)", QT_TRANSLATE_NOOP("builtinGuide", "nearest whole number; halves go up")},
        {"exp", "(x)", QT_TRANSLATE_NOOP("builtinGuide", "e to the power x")},
        {"log", "(x)", QT_TRANSLATE_NOOP("builtinGuide", "natural logarithm")},
        {"log10", "(x)", QT_TRANSLATE_NOOP("builtinGuide", "logarithm with base 10")},
        {"ln", "(x)", QT_TRANSLATE_NOOP("builtinGuide", "natural logarithm, the same as log")},
        {"log2", "(x)", QT_TRANSLATE_NOOP("builtinGuide", "logarithm with base 2")},
        {"sqrt", "(x)",
         QT_TRANSLATE_NOOP("builtinGuide", "square root; of a negative number it is nan")},
        {"cbrt", "(x)", QT_TRANSLATE_NOOP("builtinGuide", "cube root, also of negative numbers")},
        {"trunc", "(x)", QT_TRANSLATE_NOOP("builtinGuide", "the whole part, the fraction dropped")},
        {"frac", "(x)",
         QT_TRANSLATE_NOOP("builtinGuide", "the fraction: x − trunc(x), with the sign of x")},
        {"sign", "(x)",
         QT_TRANSLATE_NOOP("builtinGuide",
                           "-1, 0 or 1 for a negative number, zero or a positive number")},
        {"sin", "(x)",
         QT_TRANSLATE_NOOP("builtinGuide", "sine of an angle in the chosen angle unit")},
        {"cos", "(x)",
         QT_TRANSLATE_NOOP("builtinGuide", "cosine of an angle in the chosen angle unit")},
        {"tan", "(x)",
         QT_TRANSLATE_NOOP("builtinGuide", "tangent of an angle in the chosen angle unit")},
        {"asin", "(x)",
         QT_TRANSLATE_NOOP("builtinGuide", "inverse sine, giving an angle in the chosen unit")},
        {"acos", "(x)",
         QT_TRANSLATE_NOOP("builtinGuide", "inverse cosine, giving an angle in the chosen unit")},
        {"atan", "(x)",
         QT_TRANSLATE_NOOP("builtinGuide", "inverse tangent, giving an angle in the chosen unit")},
        {"atan2", "(y,x)",
         QT_TRANSLATE_NOOP("builtinGuide", "the angle of the point (x, y), in the chosen unit")},
        {"sinh", "(x)",
         QT_TRANSLATE_NOOP("builtinGuide", "hyperbolic sine; x is read in the chosen angle unit")},
        {"cosh", "(x)",
         QT_TRANSLATE_NOOP("builtinGuide",
                           "hyperbolic cosine; x is read in the chosen angle unit")},
        {"tanh", "(x)",
         QT_TRANSLATE_NOOP("builtinGuide",
                           "hyperbolic tangent; x is read in the chosen angle unit")},
        {"asinh", "(x)",
         QT_TRANSLATE_NOOP("builtinGuide",
                           "inverse hyperbolic sine, given in the chosen angle unit")},
        {"acosh", "(x)",
         QT_TRANSLATE_NOOP("builtinGuide",
                           "inverse hyperbolic cosine, given in the chosen angle unit")},
        {"atanh", "(x)",
         QT_TRANSLATE_NOOP("builtinGuide",
                           "inverse hyperbolic tangent, given in the chosen angle unit")},
        {"hypot", "(x,y)",
         QT_TRANSLATE_NOOP("builtinGuide",
                           "the length of the hypotenuse, the square root of x² + y²")},
        {"ncr", "(n,k)", QT_TRANSLATE_NOOP("builtinGuide", "the number of ways to choose k of n")},
        {"npr", "(n,k)",
         QT_TRANSLATE_NOOP("builtinGuide", "the number of ordered choices of k of n")},
        {"gcd", "(a,b,…)",
         QT_TRANSLATE_NOOP("builtinGuide", "greatest common divisor of two or more whole numbers")},
        {"lcm", "(a,b,…)",
         QT_TRANSLATE_NOOP("builtinGuide", "least common multiple of two or more whole numbers")},
        {"min", "(a,…)", QT_TRANSLATE_NOOP("builtinGuide", "the smallest of one or more numbers")},
        {"max", "(a,…)", QT_TRANSLATE_NOOP("builtinGuide", "the largest of one or more numbers")},
        {"sum", "(a,…)", QT_TRANSLATE_NOOP("builtinGuide", "the sum of one or more numbers")},
        {"avg", "(a,…)", QT_TRANSLATE_NOOP("builtinGuide", "the average of one or more numbers")},
        {"deg", "(x)", QT_TRANSLATE_NOOP("builtinGuide", "radians converted to degrees")},
        {"rad", "(x)", QT_TRANSLATE_NOOP("builtinGuide", "degrees converted to radians")},
        {"faculty", "(x)", QT_TRANSLATE_NOOP("builtinGuide", "factorial x·(x-1)·(x-2)·…")},
        {"factorial", "(x)", QT_TRANSLATE_NOOP("builtinGuide", "factorial x·(x-1)·(x-2)·…")},
        {"rand", "(a,b)",
         QT_TRANSLATE_NOOP("builtinGuide",
                           "a random number: rand() from 0 to 1, rand(n) from 0 to n, rand(a,b) "
                           "from a to b")},
        {"if", "(c,a,b)",
         QT_TRANSLATE_NOOP("builtinGuide", "a when c is not 0, otherwise b (or 0 without b)")},
        {"pi", "", QT_TRANSLATE_NOOP("builtinGuide", "constant pi")},
        {"e", "",
         QT_TRANSLATE_NOOP("builtinGuide", "constant e, the base of the natural logarithm")},
        {"phi", "", QT_TRANSLATE_NOOP("builtinGuide", "constant phi, the golden ratio")},
    };
    std::vector<guideEntry> entries;
    entries.reserve(std::size(rows));
    for (const row &entry : rows) {
        // The arguments need UTF-8 because of the ellipsis: read as Latin-1, its three bytes would
        // become three wrong characters. The context given to translate has to be the same
        // "builtinGuide" as in the table's macros, or no translation is found and the English text
        // comes back.
        entries.push_back({QString::fromLatin1(entry.name), QString::fromUtf8(entry.arguments),
                           QCoreApplication::translate("builtinGuide", entry.description)});
    }
    return entries;
}
