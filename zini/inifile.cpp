#include "zini/inifile.h"

#include <algorithm>
#include <utility>

namespace zini {

namespace {

// Sections keep their names on assignment, so the list is only ever rebuilt by copy or move
// construction, never rearranged by element assignment.
std::vector<section>::iterator findFirst(std::vector<section> &sections, const std::string &name) {
    return std::find_if(sections.begin(), sections.end(),
                        [&name](const section &s) { return s.getName() == name; });
}

std::vector<section>::const_iterator findFirst(const std::vector<section> &sections,
                                               const std::string &name) {
    return std::find_if(sections.begin(), sections.end(),
                        [&name](const section &s) { return s.getName() == name; });
}

} // namespace

iniFile &iniFile::operator=(const iniFile &other) {
    std::vector<section> copy(other.sections);
    sections.swap(copy);
    return *this;
}

iniFile &iniFile::operator=(iniFile &&other) noexcept {
    sections.swap(other.sections);
    return *this;
}

bool iniFile::exists(const std::string &name) const {
    return findFirst(sections, name) != sections.end();
}

section iniFile::get(const std::string &name) const {
    const auto found = findFirst(sections, name);
    if (found == sections.end()) {
        throw unknownName{name};
    }
    return *found;
}

section &iniFile::operator[](const std::string &name) {
    const auto found = findFirst(sections, name);
    if (found != sections.end()) {
        return *found;
    }
    sections.push_back(section(name));
    return sections.back();
}

void iniFile::set(const std::string &name, const section &s) {
    const auto found = findFirst(sections, name);
    if (found != sections.end()) {
        *found = s;
        return;
    }
    section added(name, s); // built before the append, as s may live in this document
    sections.push_back(std::move(added));
}

bool iniFile::rename(const std::string &oldName, const std::string &newName) {
    if (!validName(newName) || exists(newName)) {
        return false;
    }
    const auto found = findFirst(sections, oldName);
    if (found == sections.end()) {
        return false;
    }
    return found->setName(newName);
}

bool iniFile::remove(const std::string &name) {
    const auto found = findFirst(sections, name);
    if (found == sections.end()) {
        return false;
    }
    std::vector<section> kept;
    kept.reserve(sections.size() - 1);
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        if (it != found) {
            kept.push_back(std::move(*it));
        }
    }
    sections.swap(kept);
    return true;
}

void iniFile::clear() {
    sections.clear();
}

iniFile::iterator iniFile::begin() {
    return sections.begin();
}
iniFile::iterator iniFile::end() {
    return sections.end();
}
iniFile::const_iterator iniFile::begin() const {
    return sections.begin();
}
iniFile::const_iterator iniFile::end() const {
    return sections.end();
}

} // namespace zini
