/*
 * Holds one process-wide count of name changes; relaxed ordering keeps increments atomic but
 * orders no other data.
 */
#include "zini/namedlist.h"

#include <atomic>

namespace zini {

namespace {

std::atomic<unsigned long> changeCount{0};

} // namespace

unsigned long nameChanges() {
    return changeCount.load(std::memory_order_relaxed);
}

void countNameChange() {
    changeCount.fetch_add(1, std::memory_order_relaxed);
}

} // namespace zini
