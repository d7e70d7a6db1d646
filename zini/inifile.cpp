#include "zini/inifile.h"

#include <algorithm>
#include <utility>

namespace zini {

iniFile &iniFile::operator=(const iniFile &other) {
    sections = other.sections;
    return *this;
}

iniFile &iniFile::operator=(iniFile &&other) noexcept {
    sections = std::move(other.sections);
    return *this;
}

bool iniFile::exists(const std::string &name) const {
    return sections.find(name) != nullptr;
}

section iniFile::get(const std::string &name) const {
    const section *found = sections.find(name);
    if (found == nullptr) {
        throw unknownName{name};
    }
    return *found;
}

section &iniFile::operator[](const std::string &name) {
    section *found = sections.find(name);
    if (found != nullptr) {
        return *found;
    }
    return sections.append(section(name));
}

void iniFile::set(const std::string &name, const section &s) {
    section *found = sections.find(name);
    if (found != nullptr) {
        *found = s;
        return;
    }
    sections.append(section(name, s)); // built before the append, as s may live here
}

bool iniFile::rename(const std::string &oldName, const std::string &newName) {
    if (!validName(newName) || exists(newName)) {
        return false;
    }
    section *found = sections.find(oldName);
    return found != nullptr && found->setName(newName);
}

bool iniFile::remove(const std::string &name) {
    return sections.remove(name);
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
