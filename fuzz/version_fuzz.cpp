// Parses arbitrary bytes as the update server's version text, read both as Latin-1 and as
// UTF-8. A text that parses prints back to a text that parses to the same version.

#include "updates/version.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void check(const QString &text) {
    version parsed(1, 2, 3, 4, false);
    const version before = parsed;
    if (!parsed.fromString(text)) {
        if (!(parsed == before)) {
            std::abort();
        }
        return;
    }
    version again(9, 9, 9, 9, false);
    if (!again.fromString(parsed.toString()) || !(again == parsed)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const char *bytes = reinterpret_cast<const char *>(data);
    check(QString::fromLatin1(bytes, qsizetype(size)));
    check(QString::fromUtf8(bytes, qsizetype(size)));
    return 0;
}
