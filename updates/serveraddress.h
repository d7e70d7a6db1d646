#pragma once

#include <QString>
#include <QUrl>

namespace updates {

// "http://" followed by the maker's web server (host or host:port, fixed when the program is
// built), without a trailing slash. The check, download and contact pages all live there.
QString serverAddress();

// The page that answers with the current version's text form.
QUrl versionCheckUrl();

// The page the user downloads new versions from.
QUrl downloadPageUrl();

// The maker's contact page: serverAddress() + "/contact.php".
QUrl contactUrl();

} // namespace updates
