#pragma once

#include "engine/calculator.h"

#include <string>

// The user's choice of decimal mark: automatic follows the window's language.
enum class decimalMarkChoice { automatic, point, comma };

// Whether the language stored as word ("nl", "de", ...) writes numbers with a decimal comma.
bool writesDecimalComma(const std::string &languageWord);

// The mark in force for choice while the window speaks the language stored as languageWord.
calc::decimalMark markInForce(decimalMarkChoice choice, const std::string &languageWord);

// The word settings.ini keeps a choice as ("auto", "point", "comma"), and the choice a stored
// word names: automatic for any other word.
const char *decimalMarkWord(decimalMarkChoice choice);
decimalMarkChoice decimalMarkFromWord(const std::string &word);
