#pragma once

#include <QString>

// Where the window program finds the files it ships beside itself: the translation catalogues
// and the manual under help/.

// The data folder for a program that lies in programDir: programDir/../share/tarnivox when that
// folder exists (an installed tree under any prefix, staged or not), otherwise programDir itself
// (the build's run/ folder). The result is a clean absolute path without a trailing slash.
QString dataDirectoryFor(const QString &programDir);

// dataDirectoryFor(QCoreApplication::applicationDirPath()); needs the application object.
QString dataDirectory();

// The manual in dataFolder: help/page when that page exists, otherwise the English manual
// help/index.html.
QString helpPage(const QString &dataFolder, const QString &page);
