#include "desktop/filelocations.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

const QString fileLocations::settingsName = QStringLiteral("settings.ini");
const QString fileLocations::stateName = QStringLiteral("calcsettings");

namespace {

// The program's own subfolder of one of the user's generic folders. Taken from the generic
// location rather than the application's own, so that the folder is "tarnivox" whatever the
// running program is called (the tests' programs have other names).
QString userFolder(QStandardPaths::StandardLocation generic) {
    return QDir::cleanPath(QStandardPaths::writableLocation(generic) + QStringLiteral("/tarnivox"));
}

} // namespace

fileLocations::fileLocations(bool portable, const QString &settingsFile, const QString &stateFile)
    : isPortable(portable), settings(settingsFile), state(stateFile) {}

fileLocations fileLocations::forStartFolder(const QString &startFolder) {
    const QDir start(QFileInfo(startFolder).absoluteFilePath());
    const QString localSettings = start.absoluteFilePath(settingsName);
    const QString localState = start.absoluteFilePath(stateName);
    // exists() is true for a folder of that name too: a folder in the way still means the
    // user set this folder up for the program, and saving there reports its own error.
    if (QFileInfo::exists(localSettings) || QFileInfo::exists(localState)) {
        return fileLocations(true, localSettings, localState);
    }
    return fileLocations(
        false, userFolder(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + settingsName,
        userFolder(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + stateName);
}

fileLocations fileLocations::atStartUp() {
    return forStartFolder(QDir::currentPath());
}

QString fileLocations::settingsFolder() const {
    return QFileInfo(settings).absolutePath();
}

bool makeFolderFor(const QString &path) {
    return QDir().mkpath(QFileInfo(path).absolutePath());
}
