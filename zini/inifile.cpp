/*
 * Gives access to a document's sections, some of which may be held: they have their place in
 * sections, but their values are still text, a range of content noted in held. get builds such a
 * section for the caller and leaves it held, while operator[], rename and iteration first make it
 * real through takeHeld. set and remove discard the text instead.
 */
#include "zini/inifile.h"

#include <algorithm>
#include <utility>

namespace zini {

iniFile &iniFile::operator=(const iniFile &other) {
    sections = other.sections;
    held = other.held;
    // Both documents now share one text; the held ranges are offsets into it, so they fit the copy
    // unchanged.
    content = other.content;
    return *this;
}

iniFile &iniFile::operator=(iniFile &&other) noexcept {
    sections = std::move(other.sections);
    held = std::move(other.held);
    content = std::move(other.content);
    return *this;
}

bool iniFile::isHeld(const std::string &name) const {
    return findHeld(name) != nullptr;
}

const iniFile::heldText *iniFile::findHeld(const std::string &name) const {
    for (const heldText &entry : held) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

void iniFile::takeHeld(const std::string &name) const {
    for (auto entry = held.begin(); entry != held.end(); ++entry) {
        if (entry->name == name) {
            // A held section is the first of its name, and its place in the list is kept.
            *sections.find(name) = made(*entry);
            // takeAllHeld passes the entry's own name by reference, so name must not be read after
            // this erase.
            held.erase(entry);
            if (held.empty()) {
                content.reset();
            }
            return;
        }
    }
}

void iniFile::takeAllHeld() const {
    while (!held.empty()) {
        takeHeld(held.front().name);
    }
}

void iniFile::dropHeld(const std::string &name) {
    held.erase(std::remove_if(held.begin(), held.end(),
                              [&name](const heldText &entry) { return entry.name == name; }),
               held.end());
    if (held.empty()) {
        content.reset();
    }
}

bool iniFile::exists(const std::string &name) const {
    return sections.find(name) != nullptr;
}

section iniFile::get(const std::string &name) const {
    if (const heldText *text = findHeld(name)) {
        return made(*text);
    }
    const section *found = sections.find(name);
    if (found == nullptr) {
        throw unknownName{name};
    }
    return *found;
}

section &iniFile::operator[](const std::string &name) {
    takeHeld(name);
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
        // get looks among the held sections first, so an entry left here would hide the new values
        // behind the old text.
        dropHeld(name);
        return;
    }
    sections.append(section(name, s)); // built before the append, as s may live here
}

bool iniFile::rename(const std::string &oldName, const std::string &newName) {
    if (!validName(newName) || exists(newName)) {
        return false;
    }
    // Held text is found by name, so it has to be turned into values before the name changes.
    takeHeld(oldName);
    section *found = sections.find(oldName);
    return found != nullptr && found->setName(newName);
}

bool iniFile::remove(const std::string &name) {
    dropHeld(name);
    return sections.remove(name);
}

void iniFile::clear() {
    sections.clear();
    held.clear();
    content.reset();
}

iniFile::iterator iniFile::begin() {
    takeAllHeld();
    return sections.begin();
}
iniFile::iterator iniFile::end() {
    // Repeated here so that the result does not depend on whether begin or end is called first.
    takeAllHeld();
    return sections.end();
}
iniFile::const_iterator iniFile::begin() const {
    takeAllHeld();
    return sections.begin();
}
iniFile::const_iterator iniFile::end() const {
    takeAllHeld();
    return sections.end();
}

} // namespace zini
