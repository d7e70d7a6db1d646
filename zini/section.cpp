#include "zini/section.h"

#include <algorithm>
#include <utility>

namespace zini {

namespace {

// Values and sections keep their names on assignment, so the containers are never
// rearranged by element assignment (vector::erase, vector::operator=): elements are only
// ever copy- or move-constructed into place.
template <typename Entry>
typename std::vector<Entry>::iterator findFirst(std::vector<Entry> &entries,
                                                const std::string &name) {
    return std::find_if(entries.begin(), entries.end(),
                        [&name](const Entry &entry) { return entry.getName() == name; });
}

template <typename Entry>
typename std::vector<Entry>::const_iterator findFirst(const std::vector<Entry> &entries,
                                                      const std::string &name) {
    return std::find_if(entries.begin(), entries.end(),
                        [&name](const Entry &entry) { return entry.getName() == name; });
}

} // namespace

section::section(const std::string &name) : name(validName(name) ? name : "section") {}

section::section(const std::string &name, const section &other)
    : name(validName(name) ? name : "section"), values(other.values) {}

section &section::operator=(const section &other) {
    std::vector<value> copy(other.values);
    values.swap(copy);
    return *this;
}

std::string section::getName() const {
    return name;
}

bool section::setName(const std::string &newName) {
    if (!validName(newName)) {
        return false;
    }
    name = newName;
    return true;
}

bool section::exists(const std::string &valueName) const {
    return findFirst(values, valueName) != values.end();
}

value section::get(const std::string &valueName) const {
    const auto found = findFirst(values, valueName);
    if (found == values.end()) {
        throw unknownName{valueName};
    }
    return *found;
}

value &section::operator[](const std::string &valueName) {
    const auto found = findFirst(values, valueName);
    if (found != values.end()) {
        return *found;
    }
    values.push_back(value(valueName));
    return values.back();
}

template <typename T> void section::setValue(const std::string &valueName, const T &x) {
    const auto found = findFirst(values, valueName);
    if (found != values.end()) {
        *found = x;
        return;
    }
    value added(valueName, x); // built before the append, as x may live in this section
    values.push_back(std::move(added));
}

void section::set(const std::string &valueName, const char *x) {
    setValue(valueName, x);
}
void section::set(const std::string &valueName, const std::string &x) {
    setValue(valueName, x);
}
void section::set(const std::string &valueName, bool x) {
    setValue(valueName, x);
}
void section::set(const std::string &valueName, char x) {
    setValue(valueName, x);
}
void section::set(const std::string &valueName, int x) {
    setValue(valueName, x);
}
void section::set(const std::string &valueName, double x) {
    setValue(valueName, x);
}
void section::set(const std::string &valueName, const value &x) {
    setValue(valueName, x);
}

bool section::add(const value &v) {
    if (exists(v.getName())) {
        return false;
    }
    values.push_back(v);
    return true;
}

bool section::rename(const std::string &oldName, const std::string &newName) {
    if (!validName(newName) || exists(newName)) {
        return false;
    }
    const auto found = findFirst(values, oldName);
    if (found == values.end()) {
        return false;
    }
    return found->setName(newName);
}

bool section::remove(const std::string &valueName) {
    const auto found = findFirst(values, valueName);
    if (found == values.end()) {
        return false;
    }
    std::vector<value> kept;
    kept.reserve(values.size() - 1);
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it != found) {
            kept.push_back(std::move(*it));
        }
    }
    values.swap(kept);
    return true;
}

void section::clear() {
    values.clear();
}

section::iterator section::begin() {
    return values.begin();
}
section::iterator section::end() {
    return values.end();
}
section::const_iterator section::begin() const {
    return values.begin();
}
section::const_iterator section::end() const {
    return values.end();
}

} // namespace zini
