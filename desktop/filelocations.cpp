#include "desktop/filelocations.h"

#include "base/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

const QString fileLocations::settingsName = QStringLiteral("settings.ini");
const QString fileLocations::stateName = QStringLiteral("calcsettings");

namespace {

// The user's home folder: $HOME when it is an absolute path, otherwise the one the user
// database gives (a program started without HOME never writes below "/").
QString homeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home)) {
        return QDir::cleanPath(home);
    }
    if (const passwd *entry = ::getpwuid(::getuid())) {
        if (entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
            return QDir::cleanPath(QFile::decodeName(entry->pw_dir));
        }
    }
    return QDir::cleanPath(QDir::homePath());
}

// The program's own subfolder of one of the user's base folders: the XDG variable's value when
// it is an absolute path (a relative one is ignored, as the XDG rules say), otherwise the
// default below the home folder. The folder is "tarnivox" whatever the running program is
// called (the tests' programs have other names).
QString userFolder(const char *variable, const QString &fallback) {
    QString base = qEnvironmentVariable(variable);
    if (!QDir::isAbsolutePath(base)) {
        base = homeFolder() + QLatin1Char('/') + fallback;
    }
    return QDir::cleanPath(base + QStringLiteral("/tarnivox"));
}

// A file of the start folder that may make the program portable there: one the user owns.
bool ownFile(const QString &path) {
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 &&
           status.st_uid == ::geteuid();
}

} // namespace

fileLocations::fileLocations(bool portable, const QString &settingsFile, const QString &stateFile)
    : isPortable(portable), settings(settingsFile), state(stateFile) {}

fileLocations fileLocations::forStartFolder(const QString &startFolder) {
    const QDir start(QFileInfo(startFolder).absoluteFilePath());
    const QString localSettings = start.absoluteFilePath(settingsName);
    const QString localState = start.absoluteFilePath(stateName);
    // A folder of that name counts too: a folder in the way still means the user set this
    // folder up for the program, and saving there reports its own error. Only the user's own
    // files in a folder that nobody else can write to count: files another user planted in a
    // shared folder (even a sticky one) never make the program read their settings or write
    // the user's variables there.
    const bool present = ownFile(localSettings) || ownFile(localState);
    const QString folder = start.absolutePath();
    struct stat status;
    const bool closed = ::stat(QFile::encodeName(folder).constData(), &status) == 0 &&
                        (status.st_mode & (S_IWGRP | S_IWOTH)) == 0 &&
                        base::ownedSafely(QFile::encodeName(folder).toStdString());
    if (present && closed) {
        return fileLocations(true, localSettings, localState);
    }
    return fileLocations(
        false,
        userFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) + QLatin1Char('/') + settingsName,
        userFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) + QLatin1Char('/') + stateName);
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
