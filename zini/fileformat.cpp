// The text format of an iniFile and the two operations that move a document between memory
// and a file. The format is line-based and byte-transparent: every value text survives a
// save followed by a load unchanged.

#include "zini/inifile.h"

#include "base/ascii.h"
#include "base/files.h"

#include <algorithm>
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

// The line that is the bytes [begin, end) of the file, stripped.
strippedLine stripLine(const char *begin, const char *end) {
    while (begin != end && base::isBlank(*begin)) {
        ++begin;
    }
    const char *stop = begin;
    while (stop != end && !(*stop == ';' && (stop == begin || stop[-1] != '\\'))) {
        ++stop;
    }
    return {begin, stop};
}

// Whether parseValueLine takes the stripped value line, found without making its texts.
bool valueLineValid(const strippedLine &line) {
    const char *c = line.begin;
    for (; c != line.end && *c != '='; ++c) {
        if (!(c == line.begin ? base::isNameStart(*c) : base::isNameChar(*c))) {
            return false;
        }
    }
    if (c == line.end) {
        return true; // no "=": the whole line is the text of "name"
    }
    for (++c; c != line.end; ++c) {
        if (*c == '\\' && ++c == line.end) {
            return false; // a backslash that escapes nothing
        }
    }
    return true;
}

// Parses a stripped value line into name and text; false when the line is malformed
// (kind 1). A name part that is no valid name leaves the default name "name".
bool parseValueLine(const strippedLine &stripped, std::string &name, std::string &text) {
    const std::string_view line(stripped.begin, std::size_t(stripped.end - stripped.begin));
    std::string collected;
    bool inText = false;
    name = "name";
    for (std::string::size_type i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!inText) {
            if (c == '=') {
                if (validName(collected)) {
                    name = collected;
                }
                collected.clear();
                inText = true;
            } else if (i == 0 ? base::isNameStart(c) : base::isNameChar(c)) {
                collected += c;
            } else {
                return false;
            }
        } else if (c == '\\') {
            if (++i == line.size()) {
                return false; // a backslash that escapes nothing
            }
            switch (line[i]) {
            case 'n':
                collected += '\n';
                break;
            case 'r':
                collected += '\r';
                break;
            case '0':
                collected += '\0';
                break;
            default:
                collected += line[i];
                break;
            }
        } else {
            collected += c;
        }
    }
    text = std::move(collected);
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
    parse(content);
}

namespace {

// Calls each(line, lineNumber, lineStart) for every line of [position, end) that is not empty
// once stripped, numbering from firstLine; lineStart is where the line begins. A last line
// without a line feed is read like any other.
template <typename Each>
void forEachLine(const char *position, const char *const end, int firstLine, Each each) {
    for (int lineNumber = firstLine; position != end; ++lineNumber) {
        const char *lineEnd = std::find(position, end, '\n');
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

void iniFile::parse(const std::string &content, const std::vector<std::string> &heldNames) {
    clear();
    // The held section whose lines are being read, as an index into held, and where its lines
    // begin in content.
    std::size_t holding = 0;
    bool isHolding = false;
    const char *holdingFrom = nullptr;
    const auto stopHolding = [&](const char *upTo) {
        if (isHolding) {
            held[holding].text.assign(holdingFrom, upTo);
            isHolding = false;
        }
    };
    const char *const begin = content.data();
    const char *const end = begin + content.size();
    forEachLine(begin, end, 1, [&](const strippedLine &line, int lineNumber, const char *start) {
        if (*line.begin == '[') {
            stopHolding(start);
            const char *close = std::find(line.begin + 1, line.end, ']');
            if (close == line.end) {
                throw errorCorrupted{line.text(), lineNumber, 0};
            }
            section header(std::string(line.begin + 1, close));
            const std::string name = header.getName();
            // Only the first section of a name is held, so that lookups find it by name.
            if (std::find(heldNames.begin(), heldNames.end(), name) != heldNames.end() &&
                sections.find(name) == nullptr) {
                const char *lineEnd = std::find(start, end, '\n');
                holdingFrom = lineEnd == end ? end : lineEnd + 1;
                held.push_back({name, std::string(), lineNumber + 1});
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
    });
    stopHolding(end);
}

section iniFile::made(const heldText &text) {
    section s(text.name);
    const char *const begin = text.text.data();
    forEachLine(begin, begin + text.text.size(), text.firstLine,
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
