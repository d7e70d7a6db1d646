#include "desktop/datapaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString dataDirectoryFor(const QString &programDir) {
    const QString program = QFileInfo(programDir).absoluteFilePath();
    const QString installed = QDir::cleanPath(program + QStringLiteral("/../share/tarnivox"));
    if (QFileInfo(installed).isDir()) {
        return installed;
    }
    return QDir::cleanPath(program);
}

QString dataDirectory() {
    return dataDirectoryFor(QCoreApplication::applicationDirPath());
}

QString helpPage(const QString &dataFolder, bool dutch) {
    const QString dutchPage = dataFolder + QStringLiteral("/help/index_nl.html");
    if (dutch && QFileInfo::exists(dutchPage)) {
        return dutchPage;
    }
    return dataFolder + QStringLiteral("/help/index.html");
}
