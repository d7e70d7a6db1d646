/*
 * Looks for the shipped data beside the program on every call and caches nothing, so a result
 * follows what is on disk at that moment.
 */
#include "desktop/datapaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString dataDirectoryFor(const QString &programDir) {
    const QString program = QFileInfo(programDir).absoluteFilePath();
    // From /usr/bin this gives /usr/share/tarnivox; cleanPath folds the ".." as text, without
    // asking the disk.
    const QString installed = QDir::cleanPath(program + QStringLiteral("/../share/tarnivox"));
    if (QFileInfo(installed).isDir()) {
        return installed;
    }
    return QDir::cleanPath(program);
}

QString dataDirectory() {
    return dataDirectoryFor(QCoreApplication::applicationDirPath());
}

QString helpPage(const QString &dataFolder, const QString &page) {
    const QString path = dataFolder + QStringLiteral("/help/") + page;
    if (QFileInfo::exists(path)) {
        return path;
    }
    return dataFolder + QStringLiteral("/help/index.html");
}
