/*
 * Turns sections and documents into nested pairs of strings that tests can compare with literal
 * tables, and gives each test a directory of its own on disk. The document form of dump calls the
 * section form for every section, so list order and repeated names survive in both. The directory
 * lives as long as its object, which creates it on construction and deletes it at the end.
 */
#pragma once

#include "tests/support/gtestsupport.h"
#include "zini/inifile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <stdlib.h>

namespace zinitest {

// A document as plain data, so that expectations read as tables and failures print.
using valueDump = std::pair<std::string, std::string>;
using sectionDump = std::pair<std::string, std::vector<valueDump>>;
using documentDump = std::vector<sectionDump>;

inline std::vector<valueDump> dump(const zini::section &s) {
    std::vector<valueDump> values;
    for (const zini::value &v : s) {
        values.emplace_back(v.getName(), v.toString());
    }
    return values;
}

inline documentDump dump(const zini::iniFile &document) {
    documentDump sections;
    for (const zini::section &s : document) {
        sections.emplace_back(s.getName(), dump(s));
    }
    return sections;
}

// A fresh directory under the system's temporary directory, removed with everything in it.
class temporaryDirectory {
public:
    temporaryDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zini-test-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
        // buffer; the finished name is read back from it.
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot create a temporary directory";
        }
        path = pattern;
    }
    ~temporaryDirectory() {
        std::error_code ignored;
        // A test may have taken away write permission, without which the entries could not be
        // deleted. The error_code overloads keep the destructor from throwing.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would delete the directory while the other object still uses it.
    temporaryDirectory(const temporaryDirectory &) = delete;
    temporaryDirectory &operator=(const temporaryDirectory &) = delete;

    std::string file(const std::string &name) const { return (path / name).string(); }

    // Names of everything in the directory, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(path)) {
            names.push_back(entry.path().filename().string());
        }
        // directory_iterator gives no particular order, so comparisons need the sort.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path path;
};

using testsupport::readFile;
using testsupport::writeFile;

} // namespace zinitest
