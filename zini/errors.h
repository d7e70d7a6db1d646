#pragma once

#include <string>

namespace zini {

// The types a value's text converts to. A failed conversion throws the enumerator of the
// type that was asked for, by value.
enum valueType { intType = 0, doubleType = 1, charType = 2, boolType = 3 };

// Thrown by get() when no section or value of the requested name exists.
struct unknownName {
    std::string name; // the name that was asked for
};

// Thrown by iniFile::load when a line does not follow the file format.
// kind 0: header without "]"; 1: bad byte in a name or a dangling backslash;
// 2: value line before the first section header.
struct errorCorrupted {
    std::string line; // the line after leading white space and comment were removed
    int lineNumber;   // 1-based, counting every line of the file
    int kind;
};

// Thrown by iniFile::load and iniFile::save when the file itself cannot be handled.
// The engine's calc::fileError numbers its codes differently (there 1 is "cannot be opened"
// and 3 "writing failed"): compare with the names below.
struct fileError {
    // Code 1 is not used: a last line without a line feed is read like any other line.
    enum codes {
        writeFailed = 0,  // writing failed; the previous file is left as it was
        cannotCreate = 2, // the file cannot be created or replaced (or is no regular file)
        cannotOpen = 3,   // the file cannot be opened for reading (or is no regular file)
    };

    std::string fileName; // the name passed to load or save
    int code;
};

} // namespace zini
