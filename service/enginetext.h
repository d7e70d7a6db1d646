#pragma once

#include <QString>

#include <string>

// Texts cross between the interface and the engine in UTF-8.

// The engine's form of text.
std::string toEngine(const QString &text);
// A text of the engine; one that is no valid UTF-8 (a function body that an older version
// stored in 8 bits) is read as Latin-1, as it was written.
QString fromEngine(const std::string &text);
