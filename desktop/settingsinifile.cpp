#include "desktop/settingsinifile.h"

#include "desktop/filelocations.h"

#include "base/files.h"

#include "zini/section.h"
#include "zini/value.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace {

// The path as the 8-bit text in the file system's encoding that the INI library takes.
std::string libraryPath(const QString &path) {
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace

settingsIniFile::settingsIniFile(const QString &file) : file(file) {}

void settingsIniFile::load() {
    if (!QFile::exists(file)) {
        return;
    }
    try {
        document.load(libraryPath(file));
    } catch (...) {
        unreadableFile = file;
        throw;
    }
}

bool settingsIniFile::save() {
    // A file that could not be read at start-up is kept beside the new one; without that
    // copy it is not replaced at all.
    if (!backUpUnreadableFile()) {
        return false;
    }
    // A folder that cannot be made shows as the library's own error for the file.
    makeFolderFor(file);
    document.save(libraryPath(file));
    return true;
}

bool settingsIniFile::backUpUnreadableFile() {
    if (unreadableFile.isEmpty()) {
        return true;
    }
    if (!QFileInfo::exists(unreadableFile)) {
        // Gone since start-up: there is nothing left to keep.
        unreadableFile.clear();
        return true;
    }
    // Read without waiting: a FIFO or a device in its place is no file to keep, and is never
    // waited on (the program would hang at close).
    const std::string path = libraryPath(unreadableFile);
    std::string content;
    if (base::readFile(path, content) != base::readResult::read ||
        base::replaceFile(path + ".bak", content) != base::replaceResult::replaced) {
        return false;
    }
    unreadableFile.clear();
    return true;
}

void settingsIniFile::completeMain() {
    if (!document["main"].exists("language")) {
        document["main"]["language"] = "en";
    }
    if (!document["main"]["autoCheckForUpdates"].isType(zini::boolType)) {
        document["main"]["autoCheckForUpdates"] = true;
    }
}

std::string settingsIniFile::language() {
    return document["main"]["language"].toString();
}

void settingsIniFile::setLanguage(const char *word) {
    document["main"]["language"] = word;
}

bool settingsIniFile::autoCheckForUpdates() {
    return document["main"]["autoCheckForUpdates"].toBool();
}

void settingsIniFile::setAutoCheckForUpdates(bool check) {
    document["main"]["autoCheckForUpdates"] = check;
}

const zini::section &settingsIniFile::history() {
    return document["history"];
}

bool settingsIniFile::historySizeReadable() {
    return document["history"]["history_size"].isType(zini::intType);
}

void settingsIniFile::setHistory(const zini::section &entries) {
    document["history"] = entries;
}

bool settingsIniFile::storedOutputType(outputType *type) {
    if (!document["calculator"].exists("outputType")) {
        setOutputType(outputAuto);
    }
    for (int code = outputAuto; code <= outputTime; ++code) {
        if (outputTypeIs(static_cast<outputType>(code))) {
            *type = static_cast<outputType>(code);
            return true;
        }
    }
    return false;
}

bool settingsIniFile::outputTypeIs(outputType type) {
    return document["calculator"]["outputType"].toString() == outputTypeWord(type);
}

void settingsIniFile::setOutputType(outputType type) {
    document["calculator"]["outputType"] = outputTypeWord(type);
}

angleType settingsIniFile::storedAngleType() {
    if (!document["calculator"].exists("angleType")) {
        setAngleType(angleRadians);
    }
    return document["calculator"]["angleType"].toString() == "deg" ? angleDegrees : angleRadians;
}

void settingsIniFile::setAngleType(angleType type) {
    document["calculator"]["angleType"] = type == angleDegrees ? "deg" : "rad";
}

QByteArray settingsIniFile::windowGeometry() {
    if (!document.exists("window") || !document["window"].exists("geometry")) {
        return QByteArray();
    }
    const std::string text = document["window"]["geometry"].toString();
    return QByteArray::fromBase64(QByteArray(text.data(), qsizetype(text.size())));
}

void settingsIniFile::setWindowGeometry(const QByteArray &geometry) {
    document["window"]["geometry"] = geometry.toBase64().toStdString();
}
