#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Creates a new, empty scratch file and returns its path; the caller removes it. Memory-backed
// when possible: every fuzz run saves, and saving syncs to disk.
inline std::string newScratchPath(const std::string &name) {
    const std::string directory = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = directory + "/tarnivox-fuzz-" + name + "XXXXXX";
    const int descriptor = mkstemp(&pattern[0]);
    if (descriptor < 0) {
        std::abort();
    }
    close(descriptor);
    return pattern;
}

// Replaces the file at path with the fuzzer's input.
inline void writeBytes(const std::string &path, const uint8_t *data, size_t size) {
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::abort();
    }
    if (size != 0 && std::fwrite(data, 1, size, file) != size) {
        std::abort();
    }
    std::fclose(file);
}
