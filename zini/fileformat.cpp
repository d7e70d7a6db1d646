// The text format of an iniFile and the two operations that move a document between memory
// and a file. The format is line-based and byte-transparent: every value text survives a
// save followed by a load unchanged.

#include "zini/inifile.h"

#include <cerrno>
#include <cstdio>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zini {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Drops leading white space and the comment: a ";" ends the line unless the byte kept
// before it is a backslash (that pair stays for the value parser to undo).
std::string stripLine(const std::string &line) {
    std::string::size_type i = 0;
    while (i < line.size() && isBlank(line[i])) {
        ++i;
    }
    std::string kept;
    for (; i < line.size(); ++i) {
        if (line[i] == ';' && (kept.empty() || kept.back() != '\\')) {
            break;
        }
        kept += line[i];
    }
    return kept;
}

// Parses a stripped value line into a value; false when the line is malformed (kind 1).
bool parseValueLine(const std::string &line, value &parsed) {
    std::string collected;
    bool inText = false;
    for (std::string::size_type i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!inText) {
            if (c == '=') {
                if (validName(collected)) {
                    parsed.setName(collected);
                }
                collected.clear();
                inText = true;
            } else if (isAsciiLetter(c) || c == '_' || (isAsciiDigit(c) && i != 0)) {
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
    parsed = collected;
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

// Writes all of data to fd, retrying short writes; false on any failure.
bool writeAll(int fd, const std::string &data) {
    const char *next = data.data();
    std::string::size_type left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        next += written;
        left -= static_cast<std::string::size_type>(written);
    }
    return true;
}

// Creates a new, empty temporary file in the target's directory and returns its descriptor,
// or -1 when no file can be created there.
int createTemporary(const std::string &fileName, std::string &temporaryName) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryName =
            fileName + ".tmp" + (attempt == 0 ? std::string() : std::to_string(attempt));
        const int fd = ::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

} // namespace

void iniFile::load(const std::string &fileName) {
    std::ifstream in(fileName, std::ios::in | std::ios::binary);
    if (!in.is_open()) {
        throw fileError{fileName, 3};
    }
    clear();
    int lineNumber = 1;
    std::string raw;
    while (std::getline(in, raw, '\n')) {
        if (in.eof()) {
            throw fileError{fileName, 1}; // the last line has no line feed: it is not used
        }
        const std::string line = stripLine(raw);
        if (!line.empty()) {
            if (line[0] == '[') {
                const std::string::size_type close = line.find(']', 1);
                if (close == std::string::npos) {
                    throw errorCorrupted{line, lineNumber, 0};
                }
                sections.push_back(section(line.substr(1, close - 1)));
            } else {
                if (sections.empty()) {
                    throw errorCorrupted{line, lineNumber, 2};
                }
                value parsed("name");
                if (!parseValueLine(line, parsed)) {
                    throw errorCorrupted{line, lineNumber, 1};
                }
                sections.back().add(parsed); // the first occurrence of a name wins
            }
        }
        ++lineNumber;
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

    // The previous file is replaced only once the new one is complete on disk.
    std::string temporaryName;
    const int fd = createTemporary(fileName, temporaryName);
    if (fd < 0) {
        throw fileError{fileName, 2};
    }
    struct stat previous;
    if (::stat(fileName.c_str(), &previous) == 0 && S_ISREG(previous.st_mode)) {
        ::fchmod(fd, previous.st_mode & 07777); // keep the permissions of the file replaced
    }
    bool written = writeAll(fd, content);
    written = (::fsync(fd) == 0) && written;
    written = (::close(fd) == 0) && written;
    if (!written) {
        std::remove(temporaryName.c_str());
        throw fileError{fileName, 0};
    }
    if (std::rename(temporaryName.c_str(), fileName.c_str()) != 0) {
        std::remove(temporaryName.c_str());
        throw fileError{fileName, 2};
    }
}

} // namespace zini
