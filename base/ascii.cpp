/*
 * Tests whole names with the header's byte classes.
 */
#include "base/ascii.h"

namespace base {

bool isValidName(std::string_view name) {
    // Emptiness comes first: an empty view has no name[0].
    if (name.empty() || !isNameStart(name[0])) {
        return false;
    }
    for (char c : name) {
        if (!isNameChar(c)) {
            return false;
        }
    }
    return true;
}

} // namespace base
