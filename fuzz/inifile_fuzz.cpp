// Loads arbitrary bytes as an INI file. Any regular file loads or throws errorCorrupted, never
// fileError (a last line without a line feed is read like any other). For a document that
// loads, saving it and loading the result gives the same sections and values byte for byte,
// and saving that again writes the same bytes. Every value's typed getters either succeed or
// throw their own valueType. Every lookup by name finds what a scan from the front finds,
// also after removals, renames through the list and renames through a reference.

#include "fuzz/scratchpath.h"
#include "zini/inifile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

struct scratchFiles {
    std::string input;
    std::string first;
    std::string second;

    scratchFiles() {
        input = newScratchPath("ini");
        first = input + ".1";
        second = input + ".2";
    }
    ~scratchFiles() {
        std::remove(input.c_str());
        std::remove(first.c_str());
        std::remove(second.c_str());
    }
};

std::string readBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using flatDocument =
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;

flatDocument flatten(const zini::iniFile &document) {
    flatDocument flat;
    for (const zini::section &s : document) {
        flat.emplace_back(s.getName(), std::vector<std::pair<std::string, std::string>>());
        for (const zini::value &v : s) {
            flat.back().second.emplace_back(v.getName(), v.toString());
        }
    }
    return flat;
}

template <typename getter>
void checkGetter(const zini::value &v, zini::valueType type, getter read) {
    bool succeeded = true;
    try {
        read(v);
    } catch (zini::valueType thrown) {
        if (thrown != type) {
            std::abort();
        }
        succeeded = false;
    }
    if (succeeded != v.isType(type)) {
        std::abort();
    }
}

// The first entry of that name in list order, found by a scan; nullptr when there is none.
template <typename list> auto scanFor(list &entries, const std::string &name) {
    decltype(&*entries.begin()) found = nullptr;
    for (auto &entry : entries) {
        if (entry.getName() == name) {
            found = &entry;
            break;
        }
    }
    return found;
}

// Lookups of every name present, and of a few absent ones, agree with a scan.
void checkLookups(zini::iniFile &document) {
    const std::vector<std::string> absent = {"", "name", "section", "zz", "1x"};
    auto checkSection = [&](zini::section &s, const std::string &name) {
        const zini::value *scanned = scanFor(s, name);
        if (s.exists(name) != (scanned != nullptr)) {
            std::abort();
        }
        if (scanned != nullptr && &s[name] != scanned) {
            std::abort();
        }
    };
    auto checkDocument = [&](const std::string &name) {
        const zini::section *scanned = scanFor(document, name);
        if (document.exists(name) != (scanned != nullptr)) {
            std::abort();
        }
        if (scanned != nullptr && &document[name] != scanned) {
            std::abort();
        }
    };
    for (zini::section &s : document) {
        checkDocument(s.getName());
        for (const zini::value &v : s) {
            checkSection(s, v.getName());
        }
        for (const std::string &name : absent) {
            checkSection(s, name);
        }
    }
    for (const std::string &name : absent) {
        checkDocument(name);
    }
}

// Changes every section through the list and behind its back, checking lookups after each.
void mutateAndCheck(zini::iniFile document) {
    std::vector<std::string> sectionNames;
    for (const zini::section &s : document) {
        sectionNames.push_back(s.getName());
    }
    for (zini::section &s : document) {
        std::vector<std::string> names;
        for (const zini::value &v : s) {
            names.push_back(v.getName());
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i % 5 == 0) {
                s.remove(names[i]);
            } else if (i % 5 == 2) {
                s.rename(names[i], names[i] + "r");
            }
        }
        // Renaming through a reference, unseen by the section: lookups must notice.
        auto it = s.begin();
        if (it != s.end()) {
            it->setName("zz");
        }
    }
    checkLookups(document);
    for (std::size_t i = 0; i < sectionNames.size(); ++i) {
        if (i % 3 == 1) {
            document.remove(sectionNames[i]);
        } else if (i % 3 == 2) {
            document.rename(sectionNames[i], sectionNames[i] + "r");
        }
    }
    if (document.begin() != document.end()) {
        document.begin()->setName("zz");
    }
    checkLookups(document);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static scratchFiles files;
    writeBytes(files.input, data, size);

    zini::iniFile document;
    try {
        document.load(files.input);
    } catch (const zini::errorCorrupted &failure) {
        if (failure.kind < 0 || failure.kind > 2 || failure.lineNumber < 1) {
            std::abort();
        }
        return 0;
    } catch (const zini::fileError &) {
        std::abort();
    }
    checkLookups(document);
    mutateAndCheck(document);

    for (const zini::section &s : document) {
        if (!zini::validName(s.getName())) {
            std::abort();
        }
        for (const zini::value &v : s) {
            if (!zini::validName(v.getName())) {
                std::abort();
            }
            checkGetter(v, zini::intType, [](const zini::value &x) { (void)x.toInt(); });
            checkGetter(v, zini::doubleType, [](const zini::value &x) { (void)x.toDouble(); });
            checkGetter(v, zini::charType, [](const zini::value &x) { (void)x.toChar(); });
            checkGetter(v, zini::boolType, [](const zini::value &x) { (void)x.toBool(); });
        }
    }

    document.save(files.first);
    zini::iniFile reloaded;
    reloaded.load(files.first);
    if (flatten(reloaded) != flatten(document)) {
        std::abort();
    }
    reloaded.save(files.second);
    if (readBytes(files.first) != readBytes(files.second)) {
        std::abort();
    }
    return 0;
}
