// Drives zini::iniFile for the fault scripts of this folder.
//
//   inifault write FILE ENTRIES     saves settings-like documents to FILE again and again, the
//                                   counter in "main" growing by one each time, until killed
//   inifault check FILE ENTRIES     exit 0 when FILE loads and is one complete document written
//                                   by "write"; prints its counter
//   inifault save FILE ENTRIES      saves one such document once; prints "saved" or
//                                   "fileError CODE" (exit 3)
//   inifault truncations FILE       loads every prefix of FILE (a file save wrote) and checks the
//                                   outcome: a prefix ending with a line feed loads every line;
//                                   in any other prefix the cut last line is read like any other,
//                                   or refused with errorCorrupted for that line while the lines
//                                   before it stay loaded; prints the counts
//
// Exit status 0 on success, 1 when a check fails, 2 on a usage error.

#include "zini/inifile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

std::string historyText(int index) {
    // Every escaped byte of the format occurs, so a cut inside an escape is exercised too.
    return "x" + std::to_string(index) + "=sin(30)*2;\\ ;note\r\n" + std::string(1, '\0') +
           std::string(40, 'a' + index % 26);
}

zini::iniFile settingsDocument(long counter, int entries) {
    zini::iniFile document;
    document["main"]["language"] = "nl";
    document["main"]["autoCheckForUpdates"] = false;
    document["main"]["counter"] = std::to_string(counter);
    document["history"]["history_size"] = entries;
    for (int i = 0; i < entries; ++i) {
        document["history"]["history" + std::to_string(i)] = historyText(i);
    }
    document["calculator"]["outputType"] = "hex";
    document["calculator"]["angleType"] = "deg";
    document["calculator"]["counter"] = std::to_string(counter);
    return document;
}

std::string readBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string &path, const std::string &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

int failure(const std::string &message) {
    std::cout << "FAIL: " << message << std::endl;
    return 1;
}

int check(const std::string &path, int entries) {
    zini::iniFile loaded;
    try {
        loaded.load(path);
    } catch (const zini::fileError &error) {
        return failure("fileError code " + std::to_string(error.code));
    } catch (const zini::errorCorrupted &error) {
        return failure("errorCorrupted kind " + std::to_string(error.kind) + " line " +
                       std::to_string(error.lineNumber));
    }
    long counter = -1;
    try {
        counter = std::stol(loaded.get("main").get("counter").toString());
    } catch (...) {
        return failure("no counter");
    }
    if (counter < 0) {
        return failure("negative counter");
    }
    // Byte for byte what save writes for that counter: nothing cut, nothing mixed.
    const std::string expected = path + ".expected";
    settingsDocument(counter, entries).save(expected);
    const bool same = readBytes(expected) == readBytes(path);
    std::remove(expected.c_str());
    if (!same) {
        return failure("content differs from the document of counter " + std::to_string(counter));
    }
    std::cout << counter << std::endl;
    return 0;
}

struct counts {
    std::size_t sections = 0;
    std::size_t values = 0;
};

// Section headers and value lines among the complete lines; blank and comment lines aside.
counts countLines(const std::string &bytes) {
    counts c;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            break;
        }
        const std::size_t first = bytes.find_first_not_of(" \t\n\v\f\r", start);
        if (first < end && bytes[first] != ';') {
            ++(bytes[first] == '[' ? c.sections : c.values);
        }
        start = end + 1;
    }
    return c;
}

counts countDocument(const zini::iniFile &document) {
    counts c;
    for (const zini::section &s : document) {
        ++c.sections;
        for (auto it = s.begin(); it != s.end(); ++it) {
            ++c.values;
        }
    }
    return c;
}

int truncations(const std::string &path) {
    const std::string whole = readBytes(path);
    if (whole.empty()) {
        return failure("empty input");
    }
    const std::string cut = path + ".cut";
    std::size_t loadedFully = 0, cutLineRead = 0, cutLineRefused = 0;
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        const std::string prefix = whole.substr(0, length);
        writeBytes(cut, prefix);
        const bool complete = prefix.empty() || prefix.back() == '\n';
        const int lastLine = int(std::count(prefix.begin(), prefix.end(), '\n')) + 1;
        const std::string where = "prefix of " + std::to_string(length) + " bytes: ";
        zini::iniFile loaded;
        loaded["stale"]["k"] = "replaced by load";
        bool refused = false;
        try {
            loaded.load(cut);
        } catch (const zini::fileError &error) {
            return failure(where + "fileError code " + std::to_string(error.code));
        } catch (const zini::errorCorrupted &error) {
            if (complete || error.lineNumber != lastLine) {
                return failure(where + "errorCorrupted kind " + std::to_string(error.kind) +
                               " in line " + std::to_string(error.lineNumber));
            }
            refused = true;
        }
        // Read: every line counts, the cut one too. Refused: the lines before the cut one.
        const counts expected = countLines(refused || complete ? prefix : prefix + "\n");
        const counts got = countDocument(loaded);
        if (expected.sections != got.sections || expected.values != got.values) {
            return failure(where + std::to_string(got.sections) + " sections and " +
                           std::to_string(got.values) + " values, expected " +
                           std::to_string(expected.sections) + " and " +
                           std::to_string(expected.values));
        }
        ++(complete ? loadedFully : refused ? cutLineRefused : cutLineRead);
    }
    std::remove(cut.c_str());
    std::cout << "prefixes " << whole.size() + 1 << " loaded " << loadedFully << " cut-line-read "
              << cutLineRead << " cut-line-refused " << cutLineRefused << std::endl;
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 3) {
        return 2;
    }
    const std::string mode = argv[1];
    const std::string path = argv[2];
    const int entries = argc > 3 ? std::atoi(argv[3]) : 0;
    if (mode == "write") {
        for (long counter = 0;; ++counter) {
            settingsDocument(counter, entries).save(path);
        }
    }
    if (mode == "check") {
        return check(path, entries);
    }
    if (mode == "save") {
        try {
            settingsDocument(0, entries).save(path);
        } catch (const zini::fileError &error) {
            std::cout << "fileError " << error.code << std::endl;
            return 3;
        }
        std::cout << "saved" << std::endl;
        return 0;
    }
    if (mode == "truncations") {
        return truncations(path);
    }
    return 2;
}
