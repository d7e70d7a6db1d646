#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace zini {

// Counts every change of a value's or a section's name anywhere in the process. A namedList
// compares it with the count its index was built at, so a name changed through a reference
// or an iterator (value::setName, section::setName) never leaves a stale index behind.
unsigned long nameChanges();
void countNameChange();

// The ordered list of a section (values) and of a document (sections): entries in insertion
// order, names not necessarily unique, every lookup takes the first entry of the name.
// Lookups use an index from name to first position, built when first needed and rebuilt after
// a removal or a rename, so that loading and reading a large list take linear time overall.
// Entries are only ever copy- or move-constructed into place, never rearranged by assignment:
// assigning an entry keeps its name. Like the document itself, a list must not be used from
// two threads at once, not even for reading.
template <typename Entry> class namedList {
public:
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    namedList() = default;
    namedList(const namedList &other) : entries(other.entries) {}
    namedList(namedList &&other) noexcept : entries(std::move(other.entries)) { other.clear(); }
    namedList &operator=(const namedList &other) {
        std::vector<Entry> copy(other.entries);
        entries.swap(copy);
        forgetIndex();
        return *this;
    }
    namedList &operator=(namedList &&other) noexcept {
        entries.swap(other.entries);
        forgetIndex();
        other.forgetIndex();
        return *this;
    }

    // The first entry of that name, or nullptr.
    Entry *find(const std::string &name) {
        return const_cast<Entry *>(static_cast<const namedList *>(this)->find(name));
    }
    const Entry *find(const std::string &name) const {
        if (entries.size() <= shortList) {
            for (const Entry &entry : entries) {
                if (entry.getName() == name) {
                    return &entry;
                }
            }
            return nullptr;
        }
        refreshIndex();
        const auto found = firstOf.find(name);
        return found == firstOf.end() ? nullptr : &entries[found->second];
    }

    // Appends entry after all others, even when its name is present.
    Entry &append(Entry &&entry) {
        entries.push_back(std::move(entry));
        if (indexed && indexedAt == nameChanges()) {
            try {
                firstOf.emplace(entries.back().getName(), entries.size() - 1);
            } catch (...) {
                forgetIndex(); // rebuilt by the next lookup
            }
        } else {
            forgetIndex();
        }
        return entries.back();
    }

    // Appends entry unless an entry of its name is present; false then, and nothing changed.
    // One index lookup serves both the test and the append.
    bool appendIfAbsent(Entry &&entry) {
        if (entries.size() < shortList) {
            if (find(entry.getName()) != nullptr) {
                return false;
            }
            append(std::move(entry));
            return true;
        }
        refreshIndex();
        if (!firstOf.try_emplace(entry.getName(), entries.size()).second) {
            return false;
        }
        try {
            entries.push_back(std::move(entry));
        } catch (...) {
            forgetIndex();
            throw;
        }
        return true;
    }

    // Removes the first entry of that name, keeping the order of the others.
    bool remove(const std::string &name) {
        const Entry *found = find(name);
        if (found == nullptr) {
            return false;
        }
        const std::size_t position = std::size_t(found - entries.data());
        std::vector<Entry> kept;
        kept.reserve(entries.size() - 1);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i != position) {
                kept.push_back(std::move(entries[i]));
            }
        }
        entries.swap(kept);
        forgetIndex();
        return true;
    }

    // Removes the first entry of each name in names (absent names are passed over), keeping the
    // order of the others, in one pass however many names: removing every key of a large list
    // takes linear time, where remove() for each would take quadratic time. Returns how many
    // entries went.
    std::size_t removeFirstOf(const std::vector<std::string> &names) {
        std::unordered_set<std::string> wanted(names.begin(), names.end());
        if (wanted.empty()) {
            return 0;
        }
        std::vector<Entry> kept;
        kept.reserve(entries.size());
        std::size_t removed = 0;
        for (Entry &entry : entries) {
            const auto found = wanted.find(entry.getName());
            if (found != wanted.end()) {
                wanted.erase(found);
                ++removed;
            } else {
                kept.push_back(std::move(entry));
            }
        }
        entries.swap(kept);
        forgetIndex();
        return removed;
    }

    void clear() {
        entries.clear();
        forgetIndex();
    }

    bool empty() const { return entries.empty(); }
    Entry &back() { return entries.back(); }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

private:
    // Up to this many entries a scan is as quick as the index and needs no memory.
    static constexpr std::size_t shortList = 8;

    void forgetIndex() const {
        indexed = false;
        firstOf.clear();
    }

    void refreshIndex() const {
        const unsigned long changes = nameChanges();
        if (indexed && indexedAt == changes) {
            return;
        }
        firstOf.clear();
        firstOf.reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            firstOf.emplace(entries[i].getName(), i); // keeps the first position of a name
        }
        indexed = true;
        indexedAt = changes;
    }

    std::vector<Entry> entries;
    mutable std::unordered_map<std::string, std::size_t> firstOf;
    mutable bool indexed = false;
    mutable unsigned long indexedAt = 0;
};

} // namespace zini
