#pragma once

#include "zini/errors.h"
#include "zini/section.h"
#include "zini/value.h"

#include <memory>
#include <string>
#include <vector>

namespace zini {

// An INI document: an ordered list of sections. Section names need not be unique; lookups
// take the first section whose name matches exactly.
//
// A document may hold sections back: parse() keeps the text of such a section as it was read
// and makes its values only when the section is first used by name or by iteration (get() makes
// a copy each time and keeps holding). A held section costs its bytes, no values; save()
// writes it as it would write the section made from it.
class iniFile {
public:
    using iterator = namedList<section>::iterator;
    using const_iterator = namedList<section>::const_iterator;

    iniFile() = default;
    iniFile(const iniFile &other) = default;
    iniFile(iniFile &&other) noexcept = default;
    // Makes this document an exact copy of other, section names included.
    iniFile &operator=(const iniFile &other);
    iniFile &operator=(iniFile &&other) noexcept;

    bool exists(const std::string &name) const;
    // Copy of the first section of that name; throws unknownName when there is none.
    section get(const std::string &name) const;
    // The first section of that name; appends an empty one when there is none.
    // The reference is invalidated by a later append to this document.
    section &operator[](const std::string &name);
    // Gives the first section of that name the values of s, or appends a copy under name.
    void set(const std::string &name, const section &s);
    // False when newName is present or invalid, or oldName is absent.
    bool rename(const std::string &oldName, const std::string &newName);
    // Removes the first section of that name with its values.
    bool remove(const std::string &name);
    void clear();

    iterator begin();
    iterator end();
    const_iterator begin() const;
    const_iterator end() const;

    // Replaces the content with the file's; a last line without a line feed is read like any
    // other. Throws fileError code 3 (missing, not a regular file, or cannot be read: the
    // document is untouched) or errorCorrupted (the document keeps what was read before the
    // offending line). Takes time linear in the size of the file.
    void load(const std::string &fileName);
    // Replaces the content with the document that content (the bytes of a file) holds, as
    // load() reads a file; throws errorCorrupted in the same way. The first section of each
    // name in held is held back: its lines are checked now (a bad line throws here, with the
    // lines before it held) and made into values when first used. Linear in content's size.
    void parse(std::string content, const std::vector<std::string> &held = {});
    // Whether the first section of that name is still held back.
    bool isHeld(const std::string &name) const;
    // Writes the whole document to a temporary file beside fileName and renames it over
    // fileName, so the previous file stays as it was on any failure (base::replaceFile).
    // Throws fileError (code 2: not a regular file, may not be written, cannot be created or
    // replaced; code 0: writing failed).
    void save(const std::string &fileName) const;

private:
    // The text of a held section: its lines after the header, up to the next header, as the
    // bytes [begin, end) of the file's content.
    struct heldText {
        std::string name;
        std::size_t begin;
        std::size_t end;
        int firstLine; // the line number of the text's first line in the file
    };

    // The section that text makes, named as it is.
    section made(const heldText &text) const;
    // Makes the first section of that name from its text, when it is held.
    void takeHeld(const std::string &name) const;
    // Makes every held section.
    void takeAllHeld() const;
    // Forgets the text of the first section of that name, which is being replaced or removed.
    void dropHeld(const std::string &name);
    // A held section's text, or nullptr.
    const heldText *findHeld(const std::string &name) const;

    // Made values are cached in place of the held text, which a const lookup may do.
    mutable namedList<section> sections;
    mutable std::vector<heldText> held;
    // The content of the file parsed, while a section is held; copies of the document share it,
    // and it goes with the last held section.
    mutable std::shared_ptr<const std::string> content;
};

} // namespace zini
