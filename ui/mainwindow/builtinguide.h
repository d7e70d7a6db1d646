#pragma once

#include <QString>

#include <vector>

// One built-in function or constant as the name completion offers it.
struct guideEntry {
    QString name;
    // The arguments as the manual writes them, with their brackets ("(x)", "(y,x)"); empty for
    // a constant.
    QString arguments;
    // One line saying what it gives, in the language installed now.
    QString description;
};

// The built-in functions and constants with their one-line descriptions, in the words of the
// manual's table, translated into the language installed now. Functions are listed by their
// small-letter names.
std::vector<guideEntry> builtinGuide();
