#pragma once

#include "desktop/decimalmarkchoice.h"
#include "service/qtcalc.h"
#include "zini/inifile.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace zini {
class section;
}

// The user's settings: the document of "settings.ini", read once at start-up by load() and
// written by save() whenever its owner decides (the window: a few seconds after a change, and
// at close); a change alters only the document in memory until then. This class alone knows which
// section and key hold each setting; the file's place is given to it (fileLocations decides it once
// at start-up). Sections and keys it does not know are kept and written back unchanged.
//
// Reading a setting that the document does not hold adds it empty, so the order in which
// the window first asks for the settings is the order in which they are written.
class settingsIniFile {
public:
    // An empty document for the file at file (an absolute path); nothing is read until
    // load().
    explicit settingsIniFile(const QString &file);

    // The file the settings are read from and written to.
    QString path() const { return file; }

    // Reads the file into the document when it exists; a missing file changes nothing.
    // Texts are UTF-8; a file in which any text is no valid UTF-8 (as earlier versions wrote
    // Latin-1) has all its texts read as Latin-1, and is written back in UTF-8. The history and
    // the results list's rows are kept as the bytes read and made into values only when first
    // asked for, so a start that needs neither makes none of them; they are written back as read.
    // Throws the INI library's error for a file that cannot be read or parsed, with the
    // document holding what was read, and remembers that file for save(). Either way every
    // key the document lacks is then taken from the distribution's defaults (below), which
    // are never written.
    void load();
    // The distribution's or administrator's defaults: "tarnivox/settings.ini" in each
    // absolute folder of $XDG_CONFIG_DIRS (by default /etc/xdg), most important first; only
    // regular files that exist.
    static QStringList distributionDefaultFiles();
    // Replaces the file atomically with the document, making its folder first when it is
    // missing (the first save of an installed program). A key taken from the distribution's
    // defaults is left out while it still holds that default. A file that could not be read by
    // load() is first copied once to "settings.ini.bak"; while that copy cannot be made the
    // file is left alone and false is returned. Throws the INI library's error when the
    // file cannot be written.
    bool save();

    // "language" of "main" becomes the system's language (systemLanguage) when absent, and
    // "autoCheckForUpdates" of "main" true when its text is not a boolean.
    void completeMain();

    // The stored language word ("en", "nl", "de", ...), looked up by the caller.
    std::string language();
    void setLanguage(const char *word);
    bool autoCheckForUpdates();
    void setAutoCheckForUpdates(bool check);

    // A copy of the stored history (section "history": "history_size" and history0 ...), as
    // read at start-up until setHistory(); the document keeps it as it was, and adds it empty
    // when it has none.
    zini::section history();
    // Replaces the stored history by the values of entries, whatever its name.
    void setHistory(const zini::section &entries);

    // Sets *type to the output type that "outputType" of "calculator" names and returns
    // true; false for a word that names none. The word "auto" is stored first when the key
    // is absent.
    bool storedOutputType(outputType *type);
    // Whether "outputType" holds exactly the word of type.
    bool outputTypeIs(outputType type);
    void setOutputType(outputType type);
    // Degrees when "angleType" of "calculator" is exactly "deg", radians for any other text.
    // The word "rad" is stored first when the key is absent.
    angleType storedAngleType();
    void setAngleType(angleType type);
    // Whether results show their digits in groups ("digitGrouping" of "calculator"); false
    // when the key is absent or no boolean. Reading does not add the key.
    bool digitGrouping() const;
    void setDigitGrouping(bool group);
    // Whether the window shows the live result while the user types ("liveResult" of
    // "calculator"); true when the key is absent or no boolean. Reading does not add the key.
    bool liveResult() const;
    void setLiveResult(bool show);
    // The choice of decimal mark ("decimalMark" of "calculator": "auto", "point" or
    // "comma"); automatic when the key is absent or holds another word. Reading does not add
    // the key.
    decimalMarkChoice decimalMark() const;
    void setDecimalMark(decimalMarkChoice choice);

    // The main window's geometry as QWidget::saveGeometry made it ("geometry" of section
    // "window", stored in base64); empty when the file holds none, as older files do.
    QByteArray windowGeometry();
    void setWindowGeometry(const QByteArray &geometry);
    // Whether the results list is shown ("results" of section "window"); false when the file
    // holds no readable choice.
    bool resultsShown();
    void setResultsShown(bool shown);
    // The height in pixels that the shown results list adds to the window ("resultsHeight" of
    // section "window"); 0 when the file holds no positive number, and never more than the
    // tallest screen's available height (16,384 without screens).
    int resultsHeight();
    void setResultsHeight(int height);

    // The rows of the results list, oldest first, as (expression, result) (section
    // "results": "results_size", then expression0, result0, expression1, ...). A row whose
    // key is missing, or whose expression or result is longer than the input line holds
    // (longestResultText characters), is left out; so is everything when "results_size" is
    // no number. Reading adds nothing to the document.
    QList<QPair<QString, QString>> results() const;
    // Replaces the stored rows by the last keptResults rows of rows that the input line could
    // hold; longer rows are left out.
    void setResults(const QList<QPair<QString, QString>> &rows);
    static constexpr int keptResults = 1000;
    static const int longestResultText = 32767;

private:
    // Reads the file into the document; throws as zini::iniFile::load does.
    void readDocument();
    // Copies the file that load() could not read to "settings.ini.bak", once; true when
    // there is no such file (any more) or the copy is made.
    bool backUpUnreadableFile();

    // Adds each key of the distribution's defaults that the document lacks.
    void takeDistributionDefaults();

    // A key the distribution's defaults supplied, with the text it had.
    struct suppliedDefault {
        std::string section;
        std::string key;
        std::string text;
    };

    QString file;
    std::vector<suppliedDefault> supplied;
    zini::iniFile document;
    // The settings file that could not be read by load(), until it has been copied aside.
    QString unreadableFile;
};
