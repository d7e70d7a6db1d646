#include "engine/statefile.h"

#include "engine/calculator.h"

#include "base/ascii.h"
#include "base/files.h"

#include <algorithm>
#include <limits>
#include <memory>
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

// Appends the record of key and value as the file holds it.
void appendRecord(std::string &bytes, std::string_view key, std::string_view value) {
    bytes.append(key.data(), key.size());
    bytes += '\0';
    bytes.append(value.data(), value.size());
    bytes += '\0';
}

// Calls visit(key, text) for every entry of functions that a capture makes, in name order:
// those of user-defined functions whose names pass isValidName.
template <typename Visit>
void forEachFunctionRecord(const calculator::functionTable &functions, Visit visit) {
    for (const auto &function : functions) {
        const auto *userFunction = dynamic_cast<const userDefinedMathFunction *>(function.second);
        if (userFunction && base::isValidName(function.first)) {
            visit("f" + function.first, userFunction->getExpression());
        }
    }
}

// The same for the entries of variables: those whose names pass isValidName.
template <typename Visit>
void forEachVariableRecord(const calculator::variableTable &variables, Visit visit) {
    for (const auto &variable : variables) {
        if (base::isValidName(variable.first)) {
            visit("v" + variable.first, realToStoredText(variable.second));
        }
    }
}

// Calls visit(key, text) for every entry a capture of calc makes, in key order: every "f" key
// precedes every "v" key, and each table is in name order. Names that fail isValidName are
// left out, so the file written from them always reads back.
template <typename Visit> void forEachRecord(const calculator &calc, Visit visit) {
    forEachFunctionRecord(calc.getFunctions(), visit);
    forEachVariableRecord(calc.getVariables(), visit);
}

} // namespace

stateFile::stateFile() = default;

stateFile::stateFile(const calculator &calc) {
    capture(calc);
}

void stateFile::capture(const calculator &calc) {
    entries.clear();
    forEachRecord(calc, [this](std::string key, std::string text) {
        entries.emplace_hint(entries.end(), std::move(key), std::move(text));
    });
}

std::function<std::map<std::string, std::string>()>
stateFile::captureLater(const calculator &calc) {
    std::map<std::string, std::string> functions;
    forEachFunctionRecord(calc.getFunctions(), [&functions](std::string key, std::string text) {
        functions.emplace_hint(functions.end(), std::move(key), std::move(text));
    });
    return [functions = std::move(functions), variables = calc.getVariables()] {
        std::map<std::string, std::string> entries = functions;
        forEachVariableRecord(variables, [&entries](std::string key, std::string text) {
            entries.emplace_hint(entries.end(), std::move(key), std::move(text));
        });
        return entries;
    };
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
        appendRecord(data, entry.first, entry.second);
    }
    return data;
}

std::string stateFile::contentOf(const calculator &calc) {
    std::string data(1, fileVersion);
    forEachRecord(calc, [&data](const std::string &key, const std::string &text) {
        appendRecord(data, key, text);
    });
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
        throw fileError(path, fileError::cannotOpen);
    case base::readResult::readFailed:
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
        appendRecord(bytes, entry.first, entry.second);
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
        appendRecord(added, entry.first, entry.second);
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

void stateRecords::applyTo(calculator &calc, bool eachName, preparedTables *prepared) const {
    if (!eachName) {
        calculator::noteWholeChange();
    }
    if (prepared != nullptr) {
        // Leaves prepared's tables empty: no function is deleted twice.
        calculator::takeTables(std::move(prepared->variables), std::move(prepared->functions));
        return;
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

preparedTables::preparedTables(const stateRecords &records) {
    // In key order, so each entry goes in at the end without a search.
    for (std::size_t index = 0; index < records.size(); ++index) {
        const std::string_view recordKey = records.key(index);
        std::string name(recordKey.substr(1));
        if (recordKey[0] == 'f') {
            auto function =
                std::make_unique<userDefinedMathFunction>(std::string(records.value(index)), true);
            functions.emplace_hint(functions.end(), std::move(name), function.get());
            function.release();
        } else {
            variables.emplace_hint(variables.end(), std::move(name),
                                   parseNumber(std::string(records.value(index))));
        }
    }
}

preparedTables::~preparedTables() {
    for (auto &entry : functions) {
        delete entry.second;
    }
}

} // namespace calc
