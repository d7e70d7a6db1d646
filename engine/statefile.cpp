#include "engine/statefile.h"

#include "engine/calculator.h"

#include "base/ascii.h"
#include "base/files.h"

#include <string>

namespace calc {

namespace {

constexpr char fileVersion = 0x01;

// Whether text is a number as the program writes numbers: realToStoredText's texts, and the
// 15-digit automatic-format texts of earlier versions. That is an optional "-", then "inf",
// "nan", or a decimal number: "0", or "0." and digits, or digits without a leading zero with
// an optional fraction, each of the last two with an optional exponent "e", sign and digits.
// A bare "0" takes no exponent ("0e5" would read as octal).
bool isStoredNumberText(const std::string &text) {
    std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    const std::string rest = text.substr(i);
    if (rest == "inf" || rest == "nan" || rest == "0") {
        return true;
    }
    auto digitsFrom = [&](std::size_t at) {
        std::size_t end = at;
        while (end < text.size() && base::isDigit(text[end])) {
            ++end;
        }
        return end - at;
    };
    const std::size_t whole = digitsFrom(i);
    if (whole == 0 || (text[i] == '0' && whole > 1)) {
        return false;
    }
    const bool zero = text[i] == '0';
    i += whole;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = digitsFrom(i + 1);
        if (fraction == 0) {
            return false;
        }
        i += 1 + fraction;
    } else if (zero) {
        return false; // "0" alone was taken above
    }
    if (i < text.size() && text[i] == 'e') {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        const std::size_t exponent = digitsFrom(i);
        if (exponent == 0) {
            return false;
        }
        i += exponent;
    }
    return i == text.size();
}

} // namespace

stateFile::stateFile() = default;

stateFile::stateFile(const calculator &calc) {
    capture(calc);
}

void stateFile::capture(const calculator &calc) {
    entries.clear();
    for (const auto &variable : calc.getVariables()) {
        if (isValidName(variable.first)) {
            entries.emplace("v" + variable.first, realToStoredText(variable.second));
        }
    }
    for (const auto &function : calc.getFunctions()) {
        const auto *userFunction = dynamic_cast<const userDefinedMathFunction *>(function.second);
        if (userFunction && isValidName(function.first)) {
            entries.emplace("f" + function.first, userFunction->getExpression());
        }
    }
}

bool stateFile::entryOf(const std::string &key, std::string &value) {
    if (key.size() < 2) {
        return false;
    }
    const std::string name = key.substr(1);
    if (!isValidName(name)) {
        return false;
    }
    if (key[0] == 'v') {
        const auto &variables = calculator::getVariables();
        const auto found = variables.find(name);
        if (found == variables.end()) {
            return false;
        }
        value = realToStoredText(found->second);
        return true;
    }
    if (key[0] == 'f') {
        const auto *userFunction =
            dynamic_cast<const userDefinedMathFunction *>(calculator::getFunction(name));
        if (userFunction == nullptr) {
            return false;
        }
        value = userFunction->getExpression();
        return true;
    }
    return false;
}

bool stateFile::applyTo(calculator &calc) const {
    bool result = true;
    for (const auto &entry : entries) {
        const std::string &key = entry.first;
        const std::string name = key.empty() ? std::string() : key.substr(1);
        if (!key.empty() && key[0] == 'f') {
            calc.setFunction(name, new userDefinedMathFunction(entry.second, true));
        } else if (!key.empty() && key[0] == 'v') {
            calc.setVariable(name, parseNumber(entry.second));
        } else {
            result = false;
        }
    }
    return result;
}

std::string stateFile::content() const {
    std::string data(1, fileVersion);
    for (const auto &entry : entries) {
        data += entry.first;
        data += '\0';
        data += entry.second;
        data += '\0';
    }
    return data;
}

void stateFile::writeFile(const std::string &path) const {
    const std::string data = content();

    // The previous file survives every failure: see base::replaceFile.
    switch (base::replaceFile(path, data)) {
    case base::replaceResult::replaced:
        return;
    case base::replaceResult::refused:
        throw fileError(path, fileError::cannotOpen);
    case base::replaceResult::writeFailed:
    case base::replaceResult::renameFailed:
        throw fileError(path, fileError::writeFailed);
    }
}

void stateFile::readFile(const std::string &path) {
    entries.clear();

    // The shared non-blocking read: a FIFO or a device is refused, never waited on.
    std::string data;
    switch (base::readFile(path, data)) {
    case base::readResult::read:
        break;
    case base::readResult::cannotOpen:
        throw fileError(path, fileError::cannotOpen);
    case base::readResult::readFailed:
        throw fileError(path, fileError::readFailed);
    }
    if (data.empty() || data[0] != fileVersion) {
        throw parseError(errorId::unknownVersion, path);
    }

    std::size_t position = 1;
    // Reads up to the next 0x00 (consumed); false when the data ends before one.
    auto readText = [&](std::string &text) {
        const std::size_t end = data.find('\0', position);
        if (end == std::string::npos) {
            return false;
        }
        text = data.substr(position, end - position);
        position = end + 1;
        return true;
    };

    while (position < data.size()) {
        std::string key;
        std::string value;
        // Every record ends with the zero byte after its value: a file cut anywhere inside
        // its last record is damaged, and is never read as a shorter value or name.
        if (!readText(key) || !readText(value)) {
            throw parseError(errorId::corruptedFile, path);
        }
        if (key.size() < 2 || (key[0] != 'v' && key[0] != 'f') || !isValidName(key.substr(1))) {
            throw parseError(errorId::corruptedFile, path);
        }
        // A value that is not a number as the program writes it would load as some other
        // number and be lost at the next save.
        if (key[0] == 'v' && !isStoredNumberText(value)) {
            throw parseError(errorId::corruptedFile, path);
        }
        entries.emplace(key, value);
    }
}

bool stateFile::isValidName(const std::string &name) {
    return base::isValidName(name);
}

} // namespace calc
