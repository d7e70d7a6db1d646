#include "updates/checkermodule.h"
#include "updates/updatechecker.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT QObject *tarnivoxCreateUpdateChecker(const version &current) {
    return new updates::updateChecker(current);
}

// The loader calls the function through this type.
static_assert(std::is_same_v<decltype(&tarnivoxCreateUpdateChecker), updates::checkerFactory>);
