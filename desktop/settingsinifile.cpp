#include "desktop/settingsinifile.h"

#include "desktop/filelocations.h"
#include "desktop/languages.h"

#include "base/files.h"

#include "zini/section.h"
#include "zini/value.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QStringDecoder>
#include <QStringList>
#include <QUtf8StringView>

#include <map>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

// The path as the 8-bit text in the file system's encoding that the INI library takes.
std::string libraryPath(const QString &path) {
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool isUtf8(const std::string &text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder decodes when its result becomes a QString.
    const QString decoded = decoder(QByteArrayView(text.data(), qsizetype(text.size())));
    return !decoder.hasError();
}

std::string latin1ToUtf8(const std::string &text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size())).toUtf8().toStdString();
}

// Texts of the results list are stored as UTF-8, as the history's entries are.
std::string toStoredText(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString fromStoredText(const std::string &text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The index of a results key "<prefix><digits>" (no sign, no leading zero), or -1.
int rowIndex(const std::string &key, const std::string &prefix) {
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) {
        return -1;
    }
    const std::string digits = key.substr(prefix.size());
    if (digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) {
        return -1;
    }
    int index = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') {
            return -1;
        }
        index = index * 10 + (digit - '0');
    }
    return index;
}

// Every value text of the document read as Latin-1, when any of them is no valid UTF-8.
void readLatin1Texts(zini::iniFile &document) {
    bool utf8 = true;
    for (const zini::section &section : std::as_const(document)) {
        for (const zini::value &entry : section) {
            utf8 = utf8 && isUtf8(entry.toString());
        }
    }
    if (utf8) {
        return;
    }
    for (zini::section &section : document) {
        for (zini::value &entry : section) {
            entry = latin1ToUtf8(entry.toString());
        }
    }
}

// Pixels of the tallest screen there is; a stored height is never taken as more.
const int tallestScreen = 16384;

} // namespace

settingsIniFile::settingsIniFile(const QString &file) : file(file) {}

QStringList settingsIniFile::distributionDefaultFiles() {
    // The XDG configuration folders, most important first; relative entries are ignored.
    QString folders = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (folders.isEmpty()) {
        folders = QStringLiteral("/etc/xdg");
    }
    QStringList files;
    for (const QString &folder : folders.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(folder)) {
            continue;
        }
        const QString candidate = QDir(folder).filePath(QStringLiteral("tarnivox/settings.ini"));
        // Only regular files: a FIFO or a folder there never blocks or breaks the start. Only
        // files nobody but root and this user can change, like the program's own files: a file
        // another user owns or may write to (or one in such a folder) gives no defaults.
        if (QFileInfo(candidate).isFile() && base::ownedSafely(libraryPath(candidate))) {
            files.append(candidate);
        }
    }
    return files;
}

void settingsIniFile::load() {
    try {
        if (QFile::exists(file)) {
            try {
                readDocument();
            } catch (...) {
                unreadableFile = file;
                throw;
            }
        }
    } catch (...) {
        takeDistributionDefaults();
        throw;
    }
    takeDistributionDefaults();
}

void settingsIniFile::readDocument() {
    // The whole file is read first, so a file that cannot be read leaves the document as it
    // was; a FIFO or a device is refused without waiting on it.
    const std::string path = libraryPath(file);
    std::string content;
    if (base::readFile(path, content) != base::readResult::read) {
        throw zini::fileError{path, zini::fileError::cannotOpen};
    }
    // In a file that is all UTF-8 every text is UTF-8, so nothing is read as Latin-1 and the
    // history and the results list's rows may wait as the file's text until first needed (the
    // start shows neither). A file with any other byte is read at once, to judge its texts.
    if (QUtf8StringView(content.data(), qsizetype(content.size())).isValidUtf8()) {
        document.parse(std::move(content), {"history", "results"});
        return;
    }
    document.parse(std::move(content));
    readLatin1Texts(document);
}

void settingsIniFile::takeDistributionDefaults() {
    for (const QString &path : distributionDefaultFiles()) {
        zini::iniFile defaults;
        try {
            defaults.load(libraryPath(path));
        } catch (...) {
            // A damaged defaults file is passed over; the user's own settings stand.
            continue;
        }
        for (const zini::section &section : defaults) {
            const std::string sectionName = section.getName();
            // Defaults are settings: a history is the user's own, never supplied.
            if (sectionName == "history") {
                continue;
            }
            for (const zini::value &value : section) {
                const std::string key = value.getName();
                if (document.exists(sectionName) && document[sectionName].exists(key)) {
                    continue;
                }
                document[sectionName].set(key, value);
                supplied.push_back({sectionName, key, value.toString()});
            }
        }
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
    if (supplied.empty()) {
        document.save(libraryPath(file));
        return true;
    }
    // A default the distribution supplied stays its own: it is written only once the user has
    // changed it, so a later default of the distribution still reaches the user.
    // The keys that still hold their default are found first and removed per section in one
    // pass, so a save takes time linear in the keys, however many defaults there are.
    zini::iniFile written = document;
    std::map<std::string, std::vector<std::string>> unchanged;
    for (const suppliedDefault &entry : supplied) {
        if (written.exists(entry.section) && written[entry.section].exists(entry.key) &&
            written[entry.section][entry.key].toString() == entry.text) {
            unchanged[entry.section].push_back(entry.key);
        }
    }
    for (const auto &[sectionName, keys] : unchanged) {
        written[sectionName].removeEach(keys);
    }
    written.save(libraryPath(file));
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
    // The copy is never written through a link, and nobody may read it who could not read the
    // file.
    const std::string path = libraryPath(unreadableFile);
    std::string content;
    struct stat status;
    if (base::readFile(path, content) != base::readResult::read ||
        ::stat(path.c_str(), &status) != 0 ||
        base::writeCopy(path + ".bak", content, status.st_mode) != base::replaceResult::replaced) {
        return false;
    }
    unreadableFile.clear();
    return true;
}

void settingsIniFile::completeMain() {
    if (!document["main"].exists("language")) {
        document["main"]["language"] = systemLanguage().word;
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

bool settingsIniFile::digitGrouping() const {
    if (!document.exists("calculator")) {
        return false;
    }
    const zini::section calculator = document.get("calculator");
    return calculator.exists("digitGrouping") &&
           calculator.get("digitGrouping").isType(zini::boolType) &&
           calculator.get("digitGrouping").toBool();
}

void settingsIniFile::setDigitGrouping(bool group) {
    document["calculator"]["digitGrouping"] = group;
}

bool settingsIniFile::liveResult() const {
    if (!document.exists("calculator")) {
        return true;
    }
    const zini::section calculator = document.get("calculator");
    return !calculator.exists("liveResult") ||
           !calculator.get("liveResult").isType(zini::boolType) ||
           calculator.get("liveResult").toBool();
}

void settingsIniFile::setLiveResult(bool show) {
    document["calculator"]["liveResult"] = show;
}

decimalMarkChoice settingsIniFile::decimalMark() const {
    if (!document.exists("calculator")) {
        return decimalMarkChoice::automatic;
    }
    const zini::section calculator = document.get("calculator");
    if (!calculator.exists("decimalMark")) {
        return decimalMarkChoice::automatic;
    }
    return decimalMarkFromWord(calculator.get("decimalMark").toString());
}

void settingsIniFile::setDecimalMark(decimalMarkChoice choice) {
    document["calculator"]["decimalMark"] = decimalMarkWord(choice);
}

bool settingsIniFile::autoCheckForUpdates() {
    return document["main"]["autoCheckForUpdates"].toBool();
}

void settingsIniFile::setAutoCheckForUpdates(bool check) {
    document["main"]["autoCheckForUpdates"] = check;
}

zini::section settingsIniFile::history() {
    if (!document.exists("history")) {
        document["history"];
    }
    return document.get("history");
}

void settingsIniFile::setHistory(const zini::section &entries) {
    // Replaced as a whole: the text read at start-up is not made into values first.
    document.set("history", entries);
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

bool settingsIniFile::resultsShown() {
    if (!document.exists("window") || !document["window"].exists("results") ||
        !document["window"]["results"].isType(zini::boolType)) {
        return false;
    }
    return document["window"]["results"].toBool();
}

void settingsIniFile::setResultsShown(bool shown) {
    document["window"]["results"] = shown;
}

int settingsIniFile::resultsHeight() {
    if (!document.exists("window") || !document["window"].exists("resultsHeight") ||
        !document["window"]["resultsHeight"].isType(zini::intType)) {
        return 0;
    }
    // No more than the tallest screen holds: a huge stored height never makes a huge window.
    int tallest = tallestScreen;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr) {
        int screensTallest = 0;
        for (const QScreen *screen : QGuiApplication::screens()) {
            screensTallest = qMax(screensTallest, screen->availableGeometry().height());
        }
        if (screensTallest > 0) {
            tallest = qMin(tallest, screensTallest);
        }
    }
    return qBound(0, document["window"]["resultsHeight"].toInt(), tallest);
}

void settingsIniFile::setResultsHeight(int height) {
    document["window"]["resultsHeight"] = height;
}

QList<QPair<QString, QString>> settingsIniFile::results() const {
    QList<QPair<QString, QString>> rows;
    if (!document.exists("results")) {
        return rows;
    }
    const zini::section stored = document.get("results");
    const zini::value size = stored.get("results_size");
    if (!size.isType(zini::intType) || size.toInt() <= 0) {
        return rows;
    }
    // No more rows than are ever written are read.
    const std::size_t count = std::size_t(qMin(size.toInt(), keptResults));
    // One walk through the section: looking each key up would cost a walk per key.
    std::vector<std::string> expressions(count, std::string());
    std::vector<std::string> answers(count, std::string());
    std::vector<bool> found(count * 2, false);
    for (const zini::value &entry : stored) {
        const std::string key = entry.getName();
        int index = rowIndex(key, "expression");
        std::size_t column = 0;
        if (index < 0) {
            index = rowIndex(key, "result");
            column = 1;
        }
        if (index < 0 || std::size_t(index) >= count || found[std::size_t(index) * 2 + column]) {
            continue;
        }
        found[std::size_t(index) * 2 + column] = true;
        (column == 0 ? expressions : answers)[std::size_t(index)] = entry.toString();
    }
    rows.reserve(qsizetype(count));
    for (std::size_t i = 0; i < count; ++i) {
        if (!found[i * 2] || !found[i * 2 + 1]) {
            continue;
        }
        const QString expression = fromStoredText(expressions[i]);
        const QString answer = fromStoredText(answers[i]);
        // Longer than the input line could hold: left out, as a history entry is.
        if (expression.size() > longestResultText || answer.size() > longestResultText) {
            continue;
        }
        rows.append({expression, answer});
    }
    return rows;
}

void settingsIniFile::setResults(const QList<QPair<QString, QString>> &rows) {
    // The newest rows that the input line could hold, newest first.
    std::vector<const QPair<QString, QString> *> kept;
    for (qsizetype i = rows.size() - 1; i >= 0 && kept.size() < std::size_t(keptResults); --i) {
        const QPair<QString, QString> &row = rows.at(i);
        if (row.first.size() <= longestResultText && row.second.size() <= longestResultText) {
            kept.push_back(&row);
        }
    }
    zini::section stored("results");
    stored.add(zini::value("results_size", int(kept.size())));
    int index = 0;
    for (auto row = kept.rbegin(); row != kept.rend(); ++row, ++index) {
        const std::string number = zini::intToString(index);
        stored.add(zini::value("expression" + number, toStoredText((*row)->first)));
        stored.add(zini::value("result" + number, toStoredText((*row)->second)));
    }
    // Replaced as a whole: the rows read at start-up are not made into values first.
    document.set("results", stored);
}
