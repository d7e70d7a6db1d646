/*
 * Turns a stored choice and a language word into the decimal mark to use; one table serves both
 * directions of the word conversion, so a word that decimalMarkWord gives is read back by
 * decimalMarkFromWord as the same choice.
 */
#include "desktop/decimalmarkchoice.h"

#include <cstddef>

namespace {

// The languages of the window that write a decimal comma, by their stored word.
const char *const commaLanguages[] = {"nl", "de", "fr", "es"};

// The automatic row must stay first: decimalMarkWord falls back to row 0 for a value that has no
// row.
const struct {
    decimalMarkChoice choice;
    const char *word;
} choiceWords[] = {
    {decimalMarkChoice::automatic, "auto"},
    {decimalMarkChoice::point, "point"},
    {decimalMarkChoice::comma, "comma"},
};

} // namespace

bool writesDecimalComma(const std::string &languageWord) {
    for (const char *word : commaLanguages) {
        // The match is exact: "DE" or "de_DE" would count as a language with a decimal point.
        if (languageWord == word) {
            return true;
        }
    }
    return false;
}

calc::decimalMark markInForce(decimalMarkChoice choice, const std::string &languageWord) {
    switch (choice) {
    case decimalMarkChoice::point:
        return calc::decimalMark::point;
    case decimalMarkChoice::comma:
        return calc::decimalMark::comma;
    default:
        return writesDecimalComma(languageWord) ? calc::decimalMark::comma
                                                : calc::decimalMark::point;
    }
}

const char *decimalMarkWord(decimalMarkChoice choice) {
    for (const auto &row : choiceWords) {
        if (row.choice == choice) {
            return row.word;
        }
    }
    return choiceWords[0].word;
}

decimalMarkChoice decimalMarkFromWord(const std::string &word) {
    for (const auto &row : choiceWords) {
        if (word == row.word) {
            return row.choice;
        }
    }
    return decimalMarkChoice::automatic;
}
