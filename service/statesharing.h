#pragma once

#include "base/files.h"
#include "engine/statefile.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class changeWatch;

// The state that a state file holds, as the sharer sees it: what a save writes, a whole file
// put in after a load, and one entry that another program changed. Entries are keyed as in
// calc::stateFile ("v" + name, "f" + name).
class sharedState {
public:
    virtual ~sharedState() = default;

    // The entries a save writes now.
    virtual std::map<std::string, std::string> entries() const = 0;
    // The entries a save writes now, made when the result is called. The default makes them
    // at once; a state that writes numbers as text may leave that to the call.
    virtual std::function<std::map<std::string, std::string>()> entriesLater() const;
    // Puts every entry of a loaded file in, adding to what is there. prepared, when given,
    // holds the tables made from these records ahead (see calc::preparedTables), to be taken
    // over instead of made.
    virtual void apply(const calc::stateRecords &records, calc::preparedTables *prepared) = 0;
    // Takes in one entry that another program changed: its new value, or null when that
    // program removed it.
    virtual void adopt(const std::string &key, const std::string *value) = 0;
    // The keys of the entries that may have changed since the last call (by any means,
    // adopt() and apply() included), each listed once; none when the state cannot tell, and
    // then every entry is compared instead.
    virtual std::optional<std::vector<std::string>> changedKeys() { return std::nullopt; }
    // The entry that a save would write under key now: true with its text in value, or false
    // when there is none. The default looks it up in entries().
    virtual bool entry(const std::string &key, std::string &value) const;
    // The bytes of the state file a save writes now (see calc::stateFile::content). The
    // default makes them from entries().
    virtual std::string content() const;
};

// Shares one state file with other programs: loads and saves it atomically behind its lock,
// keeps a file that failed to load aside before replacing it, takes in what other programs
// saved (watching the file when asked), and saves on its own a while after each change.
// Paths are given in the file system's own bytes, which need not be UTF-8.
class stateSharing : public QObject {
    Q_OBJECT

private:
    // The identity and time of a file, to notice another program's save.
    struct fileStamp {
        bool exists = false;
        unsigned long long device = 0, inode = 0, size = 0;
        long long seconds = 0, nanoseconds = 0;
        bool operator==(const fileStamp &other) const;
    };

public:
    // A state file read on another thread, with the tables its records put in the engine,
    // while the program does other work (the window builds itself meanwhile). The first load
    // of a sharer given it (setReadAhead) takes them when that load is of this file and the
    // file is still the one read; otherwise the load reads the file itself, as always.
    class readAhead {
    public:
        readAhead() = default;
        // Starts reading the file at nativePath; nothing starts when there is no regular file.
        explicit readAhead(const QByteArray &nativePath);
        // Destroying one waits for its read, which takes no lock and reads one regular file.

    private:
        friend class stateSharing;
        struct result {
            fileStamp stamp;
            calc::stateRecords records;
            std::unique_ptr<calc::preparedTables> tables;
        };
        // The tables read for a load of nativePath, with their records in records; null when
        // the read was of another file, failed, or the file changed since.
        std::unique_ptr<calc::preparedTables> take(const QByteArray &nativePath,
                                                   calc::stateRecords &records);

        QByteArray path;
        std::future<result> pending;
    };

    explicit stateSharing(sharedState &shared, QObject *parent = nullptr);

    // The state file that load() and save() use from now on. Until one is given, it is
    // "calcsettings" in the current working directory of each call.
    void setStateFile(const QString &path);
    QString stateFile() const;
    // The read ahead that the next load takes, when it is of that file.
    void setReadAhead(readAhead &&ahead);

    // Loads the file at nativePath into the shared state. A missing file is silent; a failure
    // emits error() and leaves the state as it was. A file that is no state file of this
    // version (damaged, cut, another program's) is never replaced unseen: the sentence names
    // it, and a save replaces it only after copying it aside (see setReplacesUnloadable). A
    // link that another user could have chosen (safeToFollow) is neither read nor written.
    // Returns false on failure.
    bool loadFrom(const QByteArray &nativePath);
    // Writes the shared state atomically to nativePath and stops the automatic save. A file
    // that failed to load there, or that another program left damaged, is first copied once to
    // nativePath + ".bak" (never through a link there, with no wider permissions than the
    // file), which replaces an older copy only once it is complete. When the file changed
    // since this sharer last loaded or saved it (another program saved it), the other
    // program's changes are taken in first: a name only it changed gets its value, and of a
    // name both changed the change made later in time is kept. The file's
    // folder is made only when setMakeFolders(true) was called; otherwise a missing folder is
    // an error naming it. While another program holds the file's lock longer than the lock
    // wait the save does not happen: with a wait of 0 it is tried again shortly from the
    // event loop without a word, otherwise error() names the file. On failure emits error()
    // and returns false.
    bool saveTo(const QByteArray &nativePath);
    // The same for stateFile().
    bool load();
    bool save();

    // The shared state changed: it is saved after the automatic save's delay, once for any
    // number of changes in that time.
    void changed();

    // Holds the lock of the file at nativePath until releaseLock() or destruction, waiting at
    // most waitMilliseconds (negative: without bound). Loads and saves of a path whose lock is
    // not held take it for their own duration.
    base::lockResult holdLock(const QByteArray &nativePath, int waitMilliseconds);
    void releaseLock();
    // How long a save waits for the lock: 0 never waits and retries from the event loop;
    // negative (the default) waits without bound.
    void setLockWait(int milliseconds);
    // Whether a save makes the state file's missing folder.
    void setMakeFolders(bool make);
    // Whether a save may replace a file that failed to load, once it is copied aside (the
    // default, for the window), or leaves it as it is and saves nothing (the console, which
    // says so when loading).
    void setReplacesUnloadable(bool replace);

    // Whether a save that fails keeps what it could not save in a file of its own: nativePath +
    // ".unsaved" beside the state file, or, when that cannot be written, a file of this user in
    // the temporary folder. The next load of the state file takes such a file in on top of
    // what the state file holds, says so naming it, and the next save that succeeds removes
    // it. Off at first; the window turns it on, so that its last save at close loses nothing.
    void setKeepsUnsaved(bool keep);

    // Watches stateFile(): when another program saves it, its changes are taken in (as before
    // a save) and takenIn() is emitted.
    void watch();
    // Takes in what another program saved in stateFile() since this sharer last loaded or
    // saved it; nothing when the file is unchanged or cannot be read.
    void takeIn();

signals:
    // Loading or saving failed; the sentence names what failed. Emitted once the load or save
    // is over and the lock it took is released again.
    void error(const QString &msg);
    // The shared state changed because another program saved the file.
    void takenIn();

private:
    static fileStamp stampOf(const std::string &path);
    // Records records as what path holds now, and the shared state as last seen.
    void recordBaseline(const std::string &path, calc::stateRecords &&records);
    // Makes the baseline that baselineLater leaves to be made, if any: before every use of
    // the baseline.
    void settleBaseline();
    // The entry under key as noteChanges last saw it: true with its text in value, or false
    // when it had none.
    bool lastSeenOf(const std::string &key, std::string &value);
    // Notes the entry under key as seen with value (null: none).
    void see(const std::string &key, const std::string *value);
    // Notes current as every entry seen: those of the baseline it lacks are seen as none.
    void seeAll(const std::map<std::string, std::string> &current);
    // Takes in the changes another program saved at path since recordBaseline; true when
    // anything in the shared state changed.
    bool mergeFrom(const std::string &path);
    void watchFolderOf(const QString &path);
    // Where the unsaved state of nativePath is kept, most preferred first.
    static std::vector<std::string> unsavedPlaces(const QByteArray &nativePath);
    // Writes the shared state to the first of unsavedPlaces that takes it.
    void keepUnsaved(const QByteArray &nativePath);
    // Takes in the unsaved state kept for nativePath, when there is one this user's own.
    void takeInUnsaved(const QByteArray &nativePath);
    // The bodies of loadFrom and saveTo, which hold the file's lock while they run.
    bool loadLocked(const QByteArray &nativePath);
    bool saveLocked(const QByteArray &nativePath);
    // A sentence for error(), emitted by sayWhatFailed once no lock of this load or save is
    // held: a box shown by a slot never keeps other programs waiting.
    void say(const QString &sentence);
    void sayWhatFailed();
    // Marks the file at nativePath as one that failed to load, saying so once in sentence.
    void markUnloadable(const QByteArray &nativePath, const QString &sentence);
    // Records which entries changed since the last call, and when: only the entries that the
    // shared state lists as changed are compared, unless it cannot tell.
    void noteChanges();
    // Forgets the changes the shared state lists: the baseline has just been taken whole.
    void forgetChanges();

    sharedState &shared;
    // The path given by setStateFile; empty for "calcsettings" in the current folder.
    QString statePath;
    QTimer saveTimer;
    // The state file that last failed to load, kept until it has been copied aside.
    QByteArray unloadableFile;
    // Held by holdLock; lockedPath is the path it was taken for.
    base::fileLock lock;
    QByteArray lockedPath;
    int lockWait = -1;
    bool makeFolders = false;
    bool replacesUnloadable = true;
    bool keepsUnsaved = false;
    // Unsaved states taken in, removed by the next save that succeeds.
    std::vector<std::string> unsavedTaken;
    // The entries as noteChanges last saw them where they differ from the baseline (an entry
    // without a text: none), and when each entry last changed here (nanoseconds of the system
    // clock, as file times count): of a name that both this program and another changed, the
    // later change is kept.
    std::map<std::string, std::optional<std::string>> seenSince;
    std::map<std::string, long long> changeTimes;
    // Keys listed as changed while the lock was held, noted once it is free; unnotedAll when
    // the shared state could not list them.
    std::set<std::string> unnoted;
    bool unnotedAll = false;
    // The entries of the file as last loaded or saved here (its records as read, or as
    // written: a variable's text may be spelled otherwise than this program writes it), the
    // file they came from or went to, and its stamp then.
    calc::stateRecords baseline;
    // The entries the baseline is made of when first used (see settleBaseline), instead of
    // baseline: a load that finds no file formats no number until the baseline is compared.
    std::function<std::map<std::string, std::string>()> baselineLater;
    std::string baselinePath;
    fileStamp baselineStamp;
    changeWatch *watcher = nullptr;
    QTimer takeInTimer;
    // Taken by the next load.
    readAhead ahead;
    QStringList unsaid;
};
