#include "engine/statefile.h"

#include "engine/calculator.h"

#include "base/ascii.h"
#include "base/files.h"

#include <algorithm>
#include <limits>
#include <string>

namespace calc {

namespace {

constexpr char fileVersion = 0x01;

// Whether text is a number as the program writes numbers: realToStoredText's texts, and the
// 15-digit automatic-format texts of earlier versions. That is an optional "-", then "inf",
// "nan", or a decimal number: "0", or "0." and digits, or digits without a leading zero with
// an optional fraction, each of the last two with an optional exponent "e", sign and digits.
// A bare "0" takes no exponent ("0e5" would read as octal).
bool isStoredNumberText(std::string_view text) {
    std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    const std::string_view rest = text.substr(i);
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

std::string stateFile::contentOf(const calculator &calc) {
    std::string data(1, fileVersion);
    const auto append = [&data](char kind, const std::string &name, const std::string &text) {
        data += kind;
        data += name;
        data += '\0';
        data += text;
        data += '\0';
    };
    // Every "f" key precedes every "v" key, and each table is in name order: the records come
    // in key order as capture's map holds them.
    for (const auto &function : calc.getFunctions()) {
        const auto *userFunction = dynamic_cast<const userDefinedMathFunction *>(function.second);
        if (userFunction && isValidName(function.first)) {
            append('f', function.first, userFunction->getExpression());
        }
    }
    for (const auto &variable : calc.getVariables()) {
        if (isValidName(variable.first)) {
            append('v', variable.first, realToStoredText(variable.second));
        }
    }
    return data;
}

void stateFile::writeFile(const std::string &path) const {
    writeContent(path, content());
}

void stateFile::writeContent(const std::string &path, const std::string &data) {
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
    stateRecords records;
    try {
        records.readFile(path);
    } catch (...) {
        entries = records.entries();
        throw;
    }
    entries = records.entries();
}

bool stateFile::isValidName(const std::string &name) {
    return base::isValidName(name);
}

void stateRecords::readFile(const std::string &path) {
    clear();
    // The shared non-blocking read: a FIFO or a device is refused, never waited on.
    switch (base::readFile(path, bytes)) {
    case base::readResult::read:
        break;
    case base::readResult::cannotOpen:
        clear();
        throw fileError(path, fileError::cannotOpen);
    case base::readResult::readFailed:
        clear();
        throw fileError(path, fileError::readFailed);
    }
    index(path);
}

void stateRecords::take(std::string content, const std::string &path) {
    clear();
    bytes = std::move(content);
    index(path);
}

void stateRecords::index(const std::string &path) {
    if (bytes.empty() || bytes[0] != fileVersion) {
        throw parseError(errorId::unknownVersion, path);
    }
    // Records are found by 32-bit offsets; no state file this program writes comes near.
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw parseError(errorId::corruptedFile, path);
    }
    starts.reserve(std::size_t(std::count(bytes.begin(), bytes.end(), '\0')) / 2);
    std::size_t position = 1;
    bool ordered = true;
    while (position < bytes.size()) {
        // Every record ends with the zero byte after its value: a file cut anywhere inside
        // its last record is damaged, and is never read as a shorter value or name.
        const std::size_t keyEnd = bytes.find('\0', position);
        const std::size_t valueEnd =
            keyEnd == std::string::npos ? std::string::npos : bytes.find('\0', keyEnd + 1);
        if (valueEnd == std::string::npos) {
            throw parseError(errorId::corruptedFile, path);
        }
        const std::string_view recordKey(bytes.data() + position, keyEnd - position);
        const std::string_view recordValue(bytes.data() + keyEnd + 1, valueEnd - keyEnd - 1);
        if (recordKey.size() < 2 || (recordKey[0] != 'v' && recordKey[0] != 'f') ||
            !base::isValidName(recordKey.substr(1))) {
            throw parseError(errorId::corruptedFile, path);
        }
        // A value that is not a number as the program writes it would load as some other
        // number and be lost at the next save.
        if (recordKey[0] == 'v' && !isStoredNumberText(recordValue)) {
            throw parseError(errorId::corruptedFile, path);
        }
        if (!starts.empty() && !(key(starts.size() - 1) < recordKey)) {
            ordered = false;
        }
        starts.push_back(static_cast<std::uint32_t>(position));
        position = valueEnd + 1;
    }
    if (!ordered) {
        // Written by hand or by another program: put in key order, and of a key held twice
        // the first record stays.
        std::stable_sort(
            starts.begin(), starts.end(),
            [this](std::uint32_t one, std::uint32_t other) { return keyAt(one) < keyAt(other); });
        starts.erase(std::unique(starts.begin(), starts.end(),
                                 [this](std::uint32_t one, std::uint32_t other) {
                                     return keyAt(one) == keyAt(other);
                                 }),
                     starts.end());
    }
}

void stateRecords::assign(const std::map<std::string, std::string> &entries) {
    clear();
    bytes.assign(1, fileVersion);
    starts.reserve(entries.size());
    for (const auto &entry : entries) {
        starts.push_back(static_cast<std::uint32_t>(bytes.size()));
        bytes += entry.first;
        bytes += '\0';
        bytes += entry.second;
        bytes += '\0';
    }
}

void stateRecords::addMissing(const std::map<std::string, std::string> &extra) {
    for (const auto &entry : extra) {
        const auto at = std::lower_bound(
            starts.begin(), starts.end(), std::string_view(entry.first),
            [this](std::uint32_t start, std::string_view key) { return keyAt(start) < key; });
        if (at != starts.end() && keyAt(*at) == entry.first) {
            continue;
        }
        const auto start = static_cast<std::uint32_t>(bytes.size() + added.size());
        added += entry.first;
        added += '\0';
        added += entry.second;
        added += '\0';
        starts.insert(at, start);
    }
}

void stateRecords::clear() {
    bytes.clear();
    bytes.shrink_to_fit();
    added.clear();
    added.shrink_to_fit();
    starts.clear();
    starts.shrink_to_fit();
}

std::string_view stateRecords::keyAt(std::uint32_t start) const {
    return std::string_view(start < bytes.size() ? bytes.data() + start
                                                 : added.data() + (start - bytes.size()));
}

std::string_view stateRecords::key(std::size_t index) const {
    return keyAt(starts[index]);
}

std::string_view stateRecords::value(std::size_t index) const {
    const std::string_view recordKey = key(index);
    return std::string_view(recordKey.data() + recordKey.size() + 1);
}

std::size_t stateRecords::find(std::string_view wanted) const {
    const auto found = std::lower_bound(
        starts.begin(), starts.end(), wanted,
        [this](std::uint32_t start, std::string_view key) { return keyAt(start) < key; });
    if (found == starts.end() || keyAt(*found) != wanted) {
        return size();
    }
    return static_cast<std::size_t>(found - starts.begin());
}

std::map<std::string, std::string> stateRecords::entries() const {
    std::map<std::string, std::string> result;
    for (std::size_t index = 0; index < size(); ++index) {
        // In key order: each goes in at the end without a search.
        result.emplace_hint(result.end(), std::string(key(index)), std::string(value(index)));
    }
    return result;
}

void stateRecords::applyTo(calculator &calc, bool eachName) const {
    if (!eachName) {
        calculator::noteWholeChange();
    }
    // The records are in key order, so the variables come in the table's order.
    auto next = calculator::getVariables().begin();
    for (std::size_t index = 0; index < size(); ++index) {
        const std::string_view recordKey = key(index);
        const std::string name(recordKey.substr(1));
        if (recordKey[0] == 'f') {
            calc.setFunction(name, new userDefinedMathFunction(std::string(value(index)), true));
        } else {
            next =
                calculator::setVariableInOrder(next, name, parseNumber(std::string(value(index))));
        }
    }
}

} // namespace calc
