// Measures loading settings files whose one section holds many keys, as a history of many
// entries does. For 5,000, 10,000 and 40,000 keys it prints the time of iniFile::load, two
// baselines measured in the same run (merely reading the file's lines; reading them and
// putting every key into a hash set, the least any load that finds duplicates must do) and
// the time to look every key up once after loading; then the growth from 5,000 to 40,000 keys
// (8 for linear growth, more where the data outgrows the processor's caches, as the hash-set
// baseline shows) and the load time as a multiple of the baselines.
// A last case loads a history of 200,000 entries, the file a window must open in time.

#include "bench/besttime.h"
#include "zini/inifile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include <unistd.h>

using benchTiming::bestOf;

namespace {

std::string keyName(int i) {
    return "history" + std::to_string(i);
}

void writeSettings(const std::string &path, int keys) {
    std::ofstream out(path, std::ios::binary);
    out << "[main]\nlanguage=nl\n\n[history]\nhistory_size=" << keys << "\n";
    for (int i = 0; i < keys; ++i) {
        out << keyName(i) << "=sin(" << i << ")*2+0x1f \\; note\n";
    }
    out << "\n[calculator]\noutputType=hex\n";
}

std::size_t readLines(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines.size();
}

// Reads the lines and keeps every key (the bytes before "=") in a hash set.
std::size_t readKeys(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::unordered_set<std::string> keys;
    std::string line;
    while (std::getline(in, line)) {
        keys.insert(line.substr(0, line.find('=')));
        lines.push_back(line);
    }
    return keys.size();
}

struct row {
    int keys;
    double load;
    double baseline;
    double hashed;
    double lookups;
};

} // namespace

int main() {
    char pattern[] = "/tmp/tarnivox-inibench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string folder = pattern;
    const std::string path = folder + "/settings.ini";
    bool ok = true;

    std::vector<row> rows;
    std::printf("%8s %10s %14s %14s %12s %10s %10s\n", "keys", "load ms", "read lines ms",
                "+hash set ms", "lookups ms", "load/read", "load/hash");
    for (int keys : {5000, 10000, 40000}) {
        writeSettings(path, keys);
        row r{keys, 0, 0, 0, 0};
        r.baseline = bestOf(5, [&] { readLines(path); });
        r.hashed = bestOf(5, [&] { readKeys(path); });
        zini::iniFile document;
        r.load = bestOf(5, [&] { document.load(path); });
        const zini::section &history = document["history"];
        r.lookups = bestOf(5, [&] {
            for (int i = 0; i < keys; ++i) {
                ok = history.exists(keyName(i)) && ok;
            }
        });
        ok = ok && !history.exists(keyName(keys));
        std::printf("%8d %10.2f %14.2f %14.2f %12.2f %10.2f %10.2f\n", keys, r.load, r.baseline,
                    r.hashed, r.lookups, r.load / r.baseline, r.load / r.hashed);
        rows.push_back(r);
    }
    const row &small = rows.front();
    const row &large = rows.back();
    std::printf("growth 5,000 -> 40,000 keys (linear: 8): load %.1f, read lines %.1f, "
                "+hash set %.1f, lookups %.1f\n",
                large.load / small.load, large.baseline / small.baseline,
                large.hashed / small.hashed, large.lookups / small.lookups);

    // A history far larger than the window keeps, with a huge history_size.
    writeSettings(path, 200000);
    zini::iniFile document;
    const double load = bestOf(3, [&] { document.load(path); });
    const double baseline = bestOf(3, [&] { readLines(path); });
    std::printf("200,000 history entries: load %.1f ms, read lines %.1f ms\n", load, baseline);

    std::remove(path.c_str());
    ::rmdir(folder.c_str());
    if (!ok) {
        std::printf("a key was not found as expected\n");
        return 1;
    }
    return 0;
}
