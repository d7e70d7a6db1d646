/*
 * Joins fixed paths to one compile-time host; the macro must expand to a string literal, since
 * QStringLiteral takes nothing else.
 */
#include "updates/serveraddress.h"

namespace updates {

QString serverAddress() {
    return QStringLiteral("http://") + QStringLiteral(TARNIVOX_UPDATE_HOST);
}

QUrl versionCheckUrl() {
    return QUrl(serverAddress() + QStringLiteral("/check_version.php?id=1&check_version=1"));
}

QUrl downloadPageUrl() {
    return QUrl(serverAddress() + QStringLiteral("/software.php?id=1"));
}

QUrl contactUrl() {
    return QUrl(serverAddress() + QStringLiteral("/contact.php"));
}

} // namespace updates
