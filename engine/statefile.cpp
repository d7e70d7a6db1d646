#include "engine/statefile.h"

#include "engine/calculator.h"

#include "base/ascii.h"
#include "base/files.h"

#include <fstream>
#include <string>

namespace calc {

namespace {

constexpr char fileVersion = 0x01;

} // namespace

stateFile::stateFile() = default;

stateFile::stateFile(const calculator &calc) {
    capture(calc);
}

void stateFile::capture(const calculator &calc) {
    entries.clear();
    for (const auto &variable : calc.getVariables()) {
        if (isValidName(variable.first))
            entries.emplace("v" + variable.first, realToString(variable.second, formatAuto, -1));
    }
    for (const auto &function : calc.getFunctions()) {
        const auto *userFunction = dynamic_cast<const userDefinedMathFunction *>(function.second);
        if (userFunction && isValidName(function.first))
            entries.emplace("f" + function.first, userFunction->getExpression());
    }
}

bool stateFile::applyTo(calculator &calc) const {
    bool result = true;
    for (const auto &entry : entries) {
        const std::string &key = entry.first;
        const std::string name = key.empty() ? std::string() : key.substr(1);
        if (!key.empty() && key[0] == 'f')
            calc.setFunction(name, new userDefinedMathFunction(entry.second, true));
        else if (!key.empty() && key[0] == 'v')
            calc.setVariable(name, parseNumber(entry.second));
        else
            result = false;
    }
    return result;
}

void stateFile::writeFile(const std::string &path) const {
    std::string data(1, fileVersion);
    for (const auto &entry : entries) {
        data += entry.first;
        data += '\0';
        data += entry.second;
        data += '\0';
    }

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

    // Only a regular file is opened: a FIFO or a device would block the reader or never end.
    if (!base::isRegularFile(path))
        throw fileError(path, fileError::cannotOpen);
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in.is_open())
        throw fileError(path, fileError::cannotOpen);
    std::string data;
    try {
        // The version byte is looked at before anything else is read, so a file that is not a
        // state file (even an endless one) is turned away at once.
        const int first = in.get();
        if (in.bad())
            throw fileError(path, 2);
        if (first != static_cast<unsigned char>(fileVersion))
            throw parseError("Unknown version", path);
        data.assign(1, fileVersion);
        char buffer[65536];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
            data.append(buffer, std::size_t(in.gcount()));
        if (in.bad())
            throw fileError(path, 2);
    } catch (const parseError &) {
        throw;
    } catch (const fileError &) {
        throw;
    } catch (...) {
        // Running out of memory on a huge file is a read failure like any other.
        throw fileError(path, 2);
    }

    std::size_t position = 1;
    // Reads up to the next 0x00 (consumed) or the end of the data.
    auto readText = [&](std::string &text) {
        const std::size_t end = data.find('\0', position);
        if (end == std::string::npos) {
            text = data.substr(position);
            position = data.size();
        } else {
            text = data.substr(position, end - position);
            position = end + 1;
        }
    };

    while (position < data.size()) {
        std::string key;
        std::string value;
        readText(key);
        if (position >= data.size())
            throw parseError("Corrupted file", path); // a key without a value
        readText(value);
        if (key.size() < 2 || (key[0] != 'v' && key[0] != 'f') || !isValidName(key.substr(1)))
            throw parseError("Corrupted file", path);
        entries.emplace(key, value);
    }
}

bool stateFile::isValidName(const std::string &name) {
    return base::isValidName(name);
}

} // namespace calc
