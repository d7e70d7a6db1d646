// The text format of an iniFile and the two operations that move a document between memory
// and a file. The format is line-based and byte-transparent: every value text survives a
// save followed by a load unchanged.

#include "zini/inifile.h"

#include "base/ascii.h"
#include "base/files.h"

#include <algorithm>
#include <utility>

namespace zini {

namespace {

// Drops leading white space and the comment: a ";" ends the line unless the byte kept
// before it is a backslash (that pair stays for the value parser to undo). The line is the
// bytes [begin, end) of the file.
std::string stripLine(const char *begin, const char *end) {
    while (begin != end && base::isBlank(*begin)) {
        ++begin;
    }
    const char *stop = begin;
    while (stop != end && !(*stop == ';' && (stop == begin || stop[-1] != '\\'))) {
        ++stop;
    }
    return std::string(begin, stop);
}

// Parses a stripped value line into name and text; false when the line is malformed
// (kind 1). A name part that is no valid name leaves the default name "name".
bool parseValueLine(const std::string &line, std::string &name, std::string &text) {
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
    clear();
    const char *position = content.data();
    const char *const end = position + content.size();
    int lineNumber = 1;
    // A last line without a line feed is read like any other.
    for (; position != end; ++lineNumber) {
        const char *lineEnd = std::find(position, end, '\n');
        const std::string line = stripLine(position, lineEnd);
        position = lineEnd == end ? end : lineEnd + 1;
        if (line.empty()) {
            continue;
        }
        if (line[0] == '[') {
            const std::string::size_type close = line.find(']', 1);
            if (close == std::string::npos) {
                throw errorCorrupted{line, lineNumber, 0};
            }
            sections.append(section(line.substr(1, close - 1)));
        } else {
            if (sections.empty()) {
                throw errorCorrupted{line, lineNumber, 2};
            }
            std::string name;
            std::string text;
            if (!parseValueLine(line, name, text)) {
                throw errorCorrupted{line, lineNumber, 1};
            }
            sections.back().add(value(name, text)); // the first occurrence of a name wins
        }
    }
}

void iniFile::save(const std::string &fileName) const {
    std::string content;
    for (const section &s : sections) {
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
