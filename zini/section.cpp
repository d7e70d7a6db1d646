/*
 * Implements a named list of values on top of namedList, which does the searching, indexing and
 * removal. set and operator[] work on the first value of a name and append only when it is absent,
 * while add refuses a name that is present. Changing the section's own name is counted
 * process-wide, because a list holding this section may have indexed it under the old name.
 * Iterators and the reference operator[] returns point straight into the list, so a removal can
 * invalidate them.
 */
#include "zini/section.h"

#include <algorithm>
#include <utility>

namespace zini {

section::section(const std::string &name) : name(validName(name) ? name : "section") {}

section::section(const std::string &name, const section &other)
    : name(validName(name) ? name : "section"), values(other.values) {}

section &section::operator=(const section &other) {
    // The list copies other's entries before swapping them in, so a failed copy leaves this
    // section unchanged and self-assignment works.
    values = other.values;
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
    countNameChange();
    return true;
}

bool section::exists(const std::string &valueName) const {
    return values.find(valueName) != nullptr;
}

value section::get(const std::string &valueName) const {
    const value *found = values.find(valueName);
    if (found == nullptr) {
        throw unknownName{valueName};
    }
    return *found;
}

value &section::operator[](const std::string &valueName) {
    value *found = values.find(valueName);
    if (found != nullptr) {
        return *found;
    }
    return values.append(value(valueName));
}

// T stays the caller's own type, so the matching constructor or assignment of value is picked: 'A'
// is stored as "A", 65 as "65".
template <typename T> void section::setValue(const std::string &valueName, const T &x) {
    value *found = values.find(valueName);
    if (found != nullptr) {
        *found = x;
        return;
    }
    values.append(value(valueName, x)); // built before the append, as x may live here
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
    return values.appendIfAbsent(value(v));
}

bool section::add(value &&v) {
    // v is moved from only once its name is known to be absent, so it is intact when this returns
    // false.
    return values.appendIfAbsent(std::move(v));
}

bool section::rename(const std::string &oldName, const std::string &newName) {
    if (!validName(newName) || exists(newName)) {
        return false;
    }
    value *found = values.find(oldName);
    return found != nullptr && found->setName(newName);
}

bool section::remove(const std::string &valueName) {
    return values.remove(valueName);
}

std::size_t section::removeEach(const std::vector<std::string> &names) {
    // A name listed twice still removes one value only.
    return values.removeFirstOf(names);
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
