// The text format of an iniFile and the two operations that move a document between memory
// and a file. The format is line-based and byte-transparent: every value text survives a
// save followed by a load unchanged.

#include "zini/inifile.h"

#include "base/ascii.h"
#include "base/files.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

namespace zini {

namespace {

// A line without leading white space and comment: a ";" ends the line unless the byte kept
// before it is a backslash (that pair stays for the value parser to undo).
struct strippedLine {
    const char *begin;
    const char *end;

    bool empty() const { return begin == end; }
    std::string text() const { return std::string(begin, end); }
};

// The first byte c in [begin, end), or end.
const char *findByte(const char *begin, const char *end, char c) {
    const void *found = std::memchr(begin, c, std::size_t(end - begin));
    return found != nullptr ? static_cast<const char *>(found) : end;
}

// The line that is the bytes [begin, end) of the file, stripped.
strippedLine stripLine(const char *begin, const char *end) {
    while (begin != end && base::isBlank(*begin)) {
        ++begin;
    }
    const char *stop = findByte(begin, end, ';');
    while (stop != end && stop != begin && stop[-1] == '\\') {
        stop = findByte(stop + 1, end, ';');
    }
    return {begin, stop};
}

// Which bytes base::isNameChar takes, as one table: every value line's name is checked, and
// a look-up per byte keeps that cheap.
struct nameBytes {
    bool taken[256] = {};
    nameBytes() {
        for (int c = 0; c < 256; ++c) {
            taken[c] = base::isNameChar(char(c));
        }
    }
    bool operator()(char c) const { return taken[static_cast<unsigned char>(c)]; }
};

// The bytes at which the walk over a held value line's text stops to look: the line feed,
// ";", the backslash, and zero (which ends the content, and may stand in a text).
struct textStopBytes {
    bool stops[256] = {};
    textStopBytes() {
        for (const char c : {'\n', ';', '\\', '\0'}) {
            stops[static_cast<unsigned char>(c)] = true;
        }
    }
    bool operator()(char c) const { return stops[static_cast<unsigned char>(c)]; }
};

// The end of the name part of a stripped value line (its "=", or the line's end when it has
// none), or nullptr when a byte before it may not stand in a name. The byte at the line's end
// is read: it is the ";" or the line feed that ended it, or the content's terminating zero,
// none of which stands in a name, so the walk over the name needs no other test.
const char *nameEnd(const strippedLine &line) {
    static const nameBytes isNameChar;
    const char *c = line.begin;
    if (c == line.end || *c == '=') {
        return c;
    }
    if (!base::isNameStart(*c)) {
        return nullptr;
    }
    while (isNameChar(*c)) {
        ++c;
    }
    return c == line.end || *c == '=' ? c : nullptr;
}

// The start of the next line when the line that starts at c surely needs nothing done in a
// held section: a blank line, a comment, or a value line that parseValueLine takes. nullptr
// for any other line (a header, or one to be judged in full). One walk over the line's bytes,
// which end at end (the content's terminating zero is read).
const char *nextIfPlain(const char *c, const char *const end) {
    static const nameBytes isNameChar;
    static const textStopBytes textStops;
    while (c != end && *c != '\n' && base::isBlank(*c)) {
        ++c;
    }
    if (c != end && *c != '\n' && *c != ';') {
        if (*c != '=') {
            if (!base::isNameStart(*c)) {
                return nullptr;
            }
            while (isNameChar(*c)) {
                ++c;
            }
        }
        if (c != end && *c == '=') {
            // The text: a ";" after anything but a backslash ends it; each backslash takes the
            // byte after it, and one that has none escapes nothing. Plain bytes are passed over
            // by one look-up each.
            for (++c;; ++c) {
                while (!textStops(*c)) {
                    ++c;
                }
                if (c == end || *c == '\n' || (*c == ';' && c[-1] != '\\')) {
                    break;
                }
                if (*c == '\\' && (++c == end || *c == '\n')) {
                    return nullptr;
                }
            }
        } else if (c != end && *c != '\n' && *c != ';') {
            return nullptr;
        }
    }
    if (c != end && *c != '\n') {
        c = findByte(c, end, '\n');
    }
    return c == end ? end : c + 1;
}

// Whether parseValueLine takes the stripped value line, found without making its texts.
bool valueLineValid(const strippedLine &line) {
    const char *c = nameEnd(line);
    if (c == nullptr) {
        return false;
    }
    // Backslashes pair up from the left; one left over at the end escapes nothing.
    for (c = findByte(c, line.end, '\\'); c != line.end; c = findByte(c + 2, line.end, '\\')) {
        if (c + 1 == line.end) {
            return false;
        }
    }
    return true;
}

// Parses a stripped value line into name and text; false when the line is malformed
// (kind 1). A name part that is no valid name leaves the default name "name"; a line without
// "=" is the text of "name".
bool parseValueLine(const strippedLine &line, std::string &name, std::string &text) {
    const char *c = nameEnd(line);
    if (c == nullptr) {
        return false;
    }
    name = "name";
    if (c == line.end) {
        text.assign(line.begin, line.end);
        return true;
    }
    std::string collected(line.begin, c);
    if (validName(collected)) {
        name = std::move(collected);
    }
    text.clear();
    // Runs of plain bytes are copied whole; each backslash takes the byte after it.
    for (++c; c != line.end;) {
        const char *slash = findByte(c, line.end, '\\');
        text.append(c, slash);
        if (slash == line.end) {
            break;
        }
        if (slash + 1 == line.end) {
            return false; // a backslash that escapes nothing
        }
        switch (slash[1]) {
        case 'n':
            text += '\n';
            break;
        case 'r':
            text += '\r';
            break;
        case '0':
            text += '\0';
            break;
        default:
            text += slash[1];
            break;
        }
        c = slash + 2;
    }
    return true;
}

void appendEscaped(std::string &out, const std::string &text) {
    for (char c : text) {
        switch (c) {
        case '\0':
            out += "\\0";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case ';':
        case '=':
        case '\\':
            out += '\\';
            out += c;
            break;
        default:
            out += c;
            break;
        }
    }
}

} // namespace

void iniFile::load(const std::string &fileName) {
    // The whole file is read first, so a file that cannot be read leaves the document as it
    // was; a FIFO or a device is refused without waiting on it.
    std::string content;
    if (base::readFile(fileName, content) != base::readResult::read) {
        throw fileError{fileName, fileError::cannotOpen};
    }
    parse(std::move(content));
}

namespace {

// Calls each(line, lineNumber, lineStart) for every line of [position, end) that is not empty
// once stripped, numbering from firstLine; lineStart is where the line begins. A last line
// without a line feed is read like any other.
template <typename Each>
void forEachLine(const char *position, const char *const end, int firstLine, Each each) {
    for (int lineNumber = firstLine; position != end; ++lineNumber) {
        const char *lineEnd = findByte(position, end, '\n');
        const strippedLine line = stripLine(position, lineEnd);
        const char *const next = lineEnd == end ? end : lineEnd + 1;
        if (!line.empty()) {
            each(line, lineNumber, position);
        }
        position = next;
    }
}

// Adds the value of a stripped value line to s; the first occurrence of a name wins.
void addValue(section &s, const strippedLine &line, int lineNumber) {
    std::string name;
    std::string text;
    if (!parseValueLine(line, name, text)) {
        throw errorCorrupted{line.text(), lineNumber, 1};
    }
    s.add(value(name, text));
}

} // namespace

void iniFile::parse(std::string text, const std::vector<std::string> &heldNames) {
    clear();
    content.reset();
    // The text stays while a section is held: the held sections are parts of it.
    const auto kept = std::make_shared<const std::string>(std::move(text));
    // The held section whose lines are being read, as an index into held.
    std::size_t holding = 0;
    bool isHolding = false;
    const char *const begin = kept->data();
    const char *const end = begin + kept->size();
    const auto stopHolding = [&](const char *upTo) {
        if (isHolding) {
            held[holding].end = std::size_t(upTo - begin);
            isHolding = false;
        }
    };
    const auto handle = [&](const strippedLine &line, int lineNumber, const char *start) {
        if (*line.begin == '[') {
            stopHolding(start);
            const char *close = findByte(line.begin + 1, line.end, ']');
            if (close == line.end) {
                throw errorCorrupted{line.text(), lineNumber, 0};
            }
            section header(std::string(line.begin + 1, close));
            const std::string name = header.getName();
            // Only the first section of a name is held, so that lookups find it by name.
            if (std::find(heldNames.begin(), heldNames.end(), name) != heldNames.end() &&
                sections.find(name) == nullptr) {
                const char *lineEnd = findByte(start, end, '\n');
                const std::size_t from = std::size_t((lineEnd == end ? end : lineEnd + 1) - begin);
                held.push_back({name, from, from, lineNumber + 1});
                holding = held.size() - 1;
                isHolding = true;
            }
            sections.append(std::move(header));
            return;
        }
        if (sections.empty()) {
            throw errorCorrupted{line.text(), lineNumber, 2};
        }
        if (isHolding) {
            if (!valueLineValid(line)) {
                stopHolding(start);
                throw errorCorrupted{line.text(), lineNumber, 1};
            }
            return;
        }
        addValue(sections.back(), line, lineNumber);
    };
    try {
        int lineNumber = 1;
        for (const char *position = begin; position != end; ++lineNumber) {
            // A held section's plain lines are passed over in one walk each; any other line
            // is judged below, as in a section that is not held.
            if (isHolding) {
                const char *next = nextIfPlain(position, end);
                if (next != nullptr) {
                    position = next;
                    continue;
                }
            }
            const char *lineEnd = findByte(position, end, '\n');
            const strippedLine line = stripLine(position, lineEnd);
            if (!line.empty()) {
                handle(line, lineNumber, position);
            }
            position = lineEnd == end ? end : lineEnd + 1;
        }
    } catch (...) {
        if (!held.empty()) {
            content = kept;
        }
        throw;
    }
    stopHolding(end);
    if (!held.empty()) {
        content = kept;
    }
}

section iniFile::made(const heldText &text) const {
    section s(text.name);
    const char *const begin = content->data();
    forEachLine(begin + text.begin, begin + text.end, text.firstLine,
                [&s](const strippedLine &line, int lineNumber, const char *) {
                    addValue(s, line, lineNumber);
                });
    return s;
}

void iniFile::save(const std::string &fileName) const {
    std::string content;
    const auto write = [&content](const section &s) {
        content += '[';
        content += s.getName();
        content += "]\n";
        for (const value &v : s) {
            content += v.getName();
            content += '=';
            appendEscaped(content, v.toString());
            content += '\n';
        }
        content += '\n';
    };
    for (const section &listed : sections) {
        // A held section is written as the section its text makes, which is not kept.
        const heldText *text = findHeld(listed.getName());
        if (text != nullptr && sections.find(text->name) == &listed) {
            write(made(*text));
        } else {
            write(listed);
        }
    }

    // The previous file is replaced only once the new one is complete on disk; see
    // base::replaceFile.
    switch (base::replaceFile(fileName, content)) {
    case base::replaceResult::replaced:
        return;
    case base::replaceResult::refused:
    case base::replaceResult::renameFailed:
        throw fileError{fileName, fileError::cannotCreate};
    case base::replaceResult::writeFailed:
        throw fileError{fileName, fileError::writeFailed};
    }
}

} // namespace zini
