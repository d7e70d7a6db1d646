#pragma once

#include "engine/errors.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

class calculator;
class mathFunction;
class preparedTables;

// Buffer for the engine state file: one entry per variable ("v" + name -> value text as
// realToStoredText writes it, so it reads back exactly) and per user-defined function
// ("f" + name -> expression text).
// File: the version byte 0x01, then per entry in key order: key, 0x00, value, 0x00.
class stateFile {
public:
    // Keys ordered by unsigned byte-wise comparison, so every "f" entry precedes every "v".
    std::map<std::string, std::string> entries;

    stateFile();
    // Empty buffer, then capture(calc).
    explicit stateFile(const calculator &calc);

    // Empties the buffer and fills it from the engine's tables. Names that fail isValidName
    // are skipped, so the file written from the buffer always reads back.
    void capture(const calculator &calc);

    // What capture(calc) makes of the tables as they are now, its numbers written as text only
    // when the result is called: taking it copies the tables' numbers and formats none.
    static std::function<std::map<std::string, std::string>()> captureLater(const calculator &calc);

    // The entry that capture() would make under key ("v" or "f" and a name) from the tables
    // as they are now: true with its text in value, or false when capture() would make none.
    static bool entryOf(const std::string &key, std::string &value);

    // Defines every entry in the engine (functions as engine-owned user-defined functions,
    // variables through parseNumber). False when an entry had an unknown kind byte.
    bool applyTo(calculator &calc) const;

    // The bytes of the file that writeFile writes.
    std::string content() const;
    // The bytes of the file of stateFile(calc), made from the engine's tables directly: a
    // save of ten thousand names makes no map of them.
    static std::string contentOf(const calculator &calc);

    // Replaces the file atomically through a temporary file beside it, so the previous file
    // survives any failure; a symbolic link stays and the replaced file keeps its permission
    // bits. Throws fileError code 1 (the target is not a regular file or may not be written,
    // or no temporary file can be created) or 3 (write, flush, close or replace failed).
    void writeFile(const std::string &path) const;
    // writeFile for the bytes of a state file made elsewhere (content, contentOf).
    static void writeContent(const std::string &path, const std::string &content);

    // Empties the buffer, then reads the file. Throws fileError code 1 (missing, not a
    // regular file, or cannot be opened; a FIFO is refused, never waited on) or 2 (read
    // failure), parseError "Unknown version" or "Corrupted file" (also when the last record
    // lacks its closing zero byte, or a variable's value is not a number as the program
    // writes numbers). After a failure the buffer holds the entries read before it.
    void readFile(const std::string &path);

    // At least one byte; "_" or an ASCII letter first, then "_", letters or digits.
    static bool isValidName(const std::string &name);
};

// The records of a state file read in place: its bytes and where each record starts, in key
// order, checked as stateFile::readFile checks them. It takes about the file's own size in
// memory, a fraction of what the entries' map takes, and is read without building that map:
// a start that loads ten thousand names keeps only these bytes beside the engine's tables.
class stateRecords {
public:
    // Reads and checks the file as stateFile::readFile does, with the same errors. Of a key
    // the file holds twice, the first record counts (as in stateFile's map). After a failure
    // only entries() may be asked: it gives the entries read before it.
    void readFile(const std::string &path);
    // The records of entries, as a file of them holds them.
    void assign(const std::map<std::string, std::string> &entries);
    // The records of content, the bytes of a state file (see stateFile::contentOf), checked
    // as readFile checks a file's; path names it in the errors.
    void take(std::string content, const std::string &path);
    // The records of both: those of extra whose keys these records lack are added.
    void addMissing(const std::map<std::string, std::string> &extra);
    void clear();

    std::size_t size() const { return starts.size(); }
    std::string_view key(std::size_t index) const;
    std::string_view value(std::size_t index) const;
    // The index of key's record, or size() when there is none.
    std::size_t find(std::string_view key) const;
    // The entries as stateFile holds them.
    std::map<std::string, std::string> entries() const;

    // Defines every entry in the engine as stateFile::applyTo does. Unless eachName, the
    // engine notes its whole tables as changed (calculator::noteWholeChange) instead of
    // listing each name, for a reader who compares every entry anyway. Given the tables
    // prepared from these very records, hands them over instead of making them.
    void applyTo(calculator &calc, bool eachName, preparedTables *prepared = nullptr) const;

private:
    // Checks content from its version byte on and indexes its records; path names the file
    // in the errors.
    void index(const std::string &path);
    // The key of the record that starts at start.
    std::string_view keyAt(std::uint32_t start) const;

    // The file's bytes as read, and the records added to them by addMissing: the bytes read
    // are never copied to make room.
    std::string bytes;
    std::string added;
    // Where each record's key starts, in key order: in bytes, or, from bytes.size() on, in
    // added.
    std::vector<std::uint32_t> starts;
};

// The tables that the records of a state file put in the engine, made ahead: making them reads
// nothing process-wide and changes nothing there, so another thread may make them while the
// program does other work (a window building itself), and stateRecords::applyTo then takes
// them over whole instead of putting in ten thousand names one by one.
class preparedTables {
public:
    explicit preparedTables(const stateRecords &records);
    // Deletes the functions that were never handed over.
    ~preparedTables();
    preparedTables(const preparedTables &) = delete;
    preparedTables &operator=(const preparedTables &) = delete;

private:
    friend class stateRecords;
    // As calculator::variableTable and calculator::functionTable; each function is an
    // engine-owned user-defined one.
    std::map<std::string, real> variables;
    std::map<std::string, mathFunction *> functions;
};

} // namespace calc
