// Loads arbitrary bytes as an INI file. For a document that loads, saving it and loading the
// result gives the same sections and values byte for byte, and saving that again writes the
// same bytes. Every value's typed getters either succeed or throw their own valueType.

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
        for (const zini::value &v : s)
            flat.back().second.emplace_back(v.getName(), v.toString());
    }
    return flat;
}

template <typename getter>
void checkGetter(const zini::value &v, zini::valueType type, getter read) {
    bool succeeded = true;
    try {
        read(v);
    } catch (zini::valueType thrown) {
        if (thrown != type)
            std::abort();
        succeeded = false;
    }
    if (succeeded != v.isType(type))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static scratchFiles files;
    writeBytes(files.input, data, size);

    zini::iniFile document;
    try {
        document.load(files.input);
    } catch (const zini::errorCorrupted &failure) {
        if (failure.kind < 0 || failure.kind > 2 || failure.lineNumber < 1)
            std::abort();
        return 0;
    } catch (const zini::fileError &failure) {
        if (failure.code != 1)
            std::abort();
        return 0;
    }

    for (const zini::section &s : document) {
        if (!zini::validName(s.getName()))
            std::abort();
        for (const zini::value &v : s) {
            if (!zini::validName(v.getName()))
                std::abort();
            checkGetter(v, zini::intType, [](const zini::value &x) { (void)x.toInt(); });
            checkGetter(v, zini::doubleType, [](const zini::value &x) { (void)x.toDouble(); });
            checkGetter(v, zini::charType, [](const zini::value &x) { (void)x.toChar(); });
            checkGetter(v, zini::boolType, [](const zini::value &x) { (void)x.toBool(); });
        }
    }

    document.save(files.first);
    zini::iniFile reloaded;
    reloaded.load(files.first);
    if (flatten(reloaded) != flatten(document))
        std::abort();
    reloaded.save(files.second);
    if (readBytes(files.first) != readBytes(files.second))
        std::abort();
    return 0;
}
