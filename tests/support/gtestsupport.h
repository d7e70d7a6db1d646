#pragma once

// Helpers shared by the GoogleTest suites (no Qt): whole files as bytes, a comma-decimal
// process locale, and the error an action throws.

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <iterator>
#include <locale>
#include <optional>
#include <string>
#include <utility>

namespace testsupport {

inline void writeFile(const std::string &fileName, const std::string &bytes) {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << fileName;
}

// The whole file; empty when it cannot be read.
inline std::string readFile(const std::string &fileName) {
    std::ifstream in(fileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Numeric punctuation like many European locales: decimal comma, "." groups thousands, so
// that 1234.5 prints as "1.234,5".
class commaNumbers : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Installs comma-decimal locales for the C++ streams and, when one is installed on this
// machine, for the C library while it lives; restores the previous ones afterwards.
class commaLocale {
public:
    commaLocale()
        : previousGlobal(
              std::locale::global(std::locale(std::locale::classic(), new commaNumbers))),
          previousC(std::setlocale(LC_ALL, nullptr)) {
        for (const char *name : {"nl_NL.UTF-8", "de_DE.UTF-8", "nl_NL.utf8", "de_DE.utf8",
                                 "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL", "de_DE"}) {
            if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
                cName = name;
                break;
            }
        }
        if (cName.empty()) {
            std::setlocale(LC_ALL, previousC.c_str());
        }
    }
    ~commaLocale() {
        std::setlocale(LC_ALL, previousC.c_str());
        std::locale::global(previousGlobal);
    }
    commaLocale(const commaLocale &) = delete;
    commaLocale &operator=(const commaLocale &) = delete;

    std::string cName; // empty when no comma-decimal C locale is installed

private:
    std::locale previousGlobal;
    std::string previousC;
};

// Runs action and returns the E it throws; empty when it throws nothing (check with
// ASSERT_TRUE before looking inside). Other exceptions pass through and fail the test.
template <typename E, typename F> std::optional<E> thrown(F &&action) {
    try {
        std::forward<F>(action)();
    } catch (const E &error) {
        return error;
    }
    return std::nullopt;
}

} // namespace testsupport
