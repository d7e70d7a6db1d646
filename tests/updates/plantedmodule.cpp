// A module as another user could plant it: its load-time code writes the file named by
// TARNIVOX_PLANTED_MARKER, which proves that it was loaded. It has no checker.
#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void announce() {
    if (const char *marker = std::getenv("TARNIVOX_PLANTED_MARKER")) {
        if (std::FILE *file = std::fopen(marker, "w")) {
            std::fputs("loaded\n", file);
            std::fclose(file);
        }
    }
}

} // namespace
