// The text format of an iniFile and the two operations that move a document between memory
// and a file. The format is line-based and byte-transparent: every value text survives a
// save followed by a load unchanged.

#include "zini/inifile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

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

// Writes all of data to file and forces it onto the disk; false on any failure, the
// closing included. The file is closed in every case.
bool writeAndClose(std::FILE *file, const std::string &data) {
    bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    written = std::fflush(file) == 0 && written;
#ifdef _WIN32
    written = written && ::_commit(::_fileno(file)) == 0;
#else
    written = written && ::fsync(::fileno(file)) == 0;
#endif
    return std::fclose(file) == 0 && written;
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

    // The previous file is replaced only once the new one is complete on disk. The temporary
    // name is always the same, so a save cut short by a crash leaves nothing that blocks the
    // next one.
    namespace fs = std::filesystem;
    std::error_code ignored;
    // A symbolic link is followed, as writing into it would, so the link stays; an existing
    // file that may not be written is refused, not replaced by renaming.
    std::string target = fileName;
    if (fs::is_symlink(fs::symlink_status(fileName, ignored))) {
        const fs::path resolved = fs::canonical(fileName, ignored);
        if (!ignored) {
            target = resolved.string();
        }
    }
    const fs::file_status previous = fs::status(target, ignored);
    if (fs::is_regular_file(previous)) {
        std::FILE *existing = std::fopen(target.c_str(), "r+b");
        if (!existing) {
            throw fileError{fileName, 2};
        }
        std::fclose(existing);
    }
    const std::string temporaryName = target + ".tmp";
    std::FILE *file = std::fopen(temporaryName.c_str(), "wb");
    if (!file) {
        throw fileError{fileName, 2};
    }
    if (fs::is_regular_file(previous)) {
        // keep the permissions of the file replaced
        fs::permissions(temporaryName, previous.permissions(), ignored);
    }
    if (!writeAndClose(file, content)) {
        std::remove(temporaryName.c_str());
        throw fileError{fileName, 0};
    }
    std::error_code renameError;
    fs::rename(temporaryName, target, renameError);
    if (renameError) {
        std::remove(temporaryName.c_str());
        throw fileError{fileName, 2};
    }
}

} // namespace zini
