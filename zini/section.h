#pragma once

#include "zini/namedlist.h"
#include "zini/value.h"

#include <string>
#include <vector>

namespace zini {

// A named, ordered list of values. Lookups take the first value whose name matches exactly
// and take constant time on average; add() never lets two values share a name. The name is always
// valid (default "section").
class section {
public:
    using iterator = namedList<value>::iterator;
    using const_iterator = namedList<value>::const_iterator;

    explicit section(const std::string &name);
    // A copy of the other's values under the given name.
    section(const std::string &name, const section &other);
    // Copies name and values.
    section(const section &other) = default;
    section(section &&other) noexcept = default;
    // Replaces the list of values by a copy of the other's list; the name stays.
    section &operator=(const section &other);

    std::string getName() const;
    // False and nothing changed when newName is not a valid name.
    bool setName(const std::string &newName);

    bool exists(const std::string &name) const;
    // Copy of the first value of that name; throws unknownName when there is none.
    value get(const std::string &name) const;
    // The first value of that name; appends one with empty text when there is none.
    // The reference is invalidated by a later append to this section.
    value &operator[](const std::string &name);

    // Assigns x to the first value of that name (its name stays), or appends a new value.
    void set(const std::string &name, const char *x);
    void set(const std::string &name, const std::string &x);
    void set(const std::string &name, bool x);
    void set(const std::string &name, char x);
    void set(const std::string &name, int x);
    void set(const std::string &name, double x);
    void set(const std::string &name, const value &x);

    // Appends a copy of v; false when a value of that name is already present.
    bool add(const value &v);
    bool add(value &&v);
    // False when newName is present or invalid, or oldName is absent.
    bool rename(const std::string &oldName, const std::string &newName);
    // Removes the first value of that name, keeping the order of the others.
    bool remove(const std::string &name);
    // Removes the first value of each of names, keeping the order of the others, in time linear
    // in the values and names together. Returns how many values went.
    std::size_t removeEach(const std::vector<std::string> &names);
    void clear();

    iterator begin();
    iterator end();
    const_iterator begin() const;
    const_iterator end() const;

private:
    template <typename T> void setValue(const std::string &name, const T &x);

    std::string name;
    namedList<value> values;
};

} // namespace zini
