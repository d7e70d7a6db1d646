#pragma once

#include <string>
#include <string_view>

// Character classes of the C locale's ASCII tables, independent of the process locale: bytes of
// 0x80 and above belong to no class. The engine's names, the state file's keys and the
// settings file's names all follow the one name rule below.
namespace base {

// Space, tab, line feed, vertical tab, form feed, carriage return.
inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// The first byte of a name: "_" or an ASCII letter.
inline bool isNameStart(char c) {
    return c == '_' || isLetter(c);
}
// Any further byte of a name: "_", an ASCII letter or a digit.
inline bool isNameChar(char c) {
    return isNameStart(c) || isDigit(c);
}

// At least one byte; isNameStart first, isNameChar after it.
bool isValidName(std::string_view name);

} // namespace base
