#pragma once

#include "updates/version.h"

#include <QObject>
#include <QString>
#include <QUrl>

namespace updates {

// The window's update checker: the interface of updateChecker, with the checker itself in the
// separately loaded module (see checkermodule.h). Nothing is loaded until the first check, so a
// program that never checks never loads the network libraries. A module that cannot be loaded
// makes every check end with errorOccurred(false).
class lazyUpdateChecker : public QObject {
    Q_OBJECT

public:
    // Where the module lies for a program in programDir: in the installed tree's private
    // library folder (programDir/../lib/tarnivox, as the build was configured) when it is
    // there and safe from other users (base::ownedSafely), otherwise beside the program (the
    // build's run/ folder). A module is loaded only when it and every folder above it are
    // safe from other users; otherwise every check fails as without a module.
    static QString moduleFileFor(const QString &programDir);
    // The module file every lazyUpdateChecker of the process loads: the one set, or else
    // moduleFileFor the program's own folder. Takes effect for checks not yet started.
    static void setModuleFile(const QString &path);
    static QString moduleFile();

    explicit lazyUpdateChecker(const version &current, QObject *parent = nullptr);
    ~lazyUpdateChecker() override;

    QUrl getDownloadUrl() const;
    // True from checkForUpdates until the answer's signals have been delivered.
    bool isChecking() const;

signals:
    void updatesChecked(bool newVersionAvailable);
    // httpError as updateChecker::errorOccurred reports it; false when the module is missing.
    void errorOccurred(bool httpError);

public slots:
    // Starts a check, loading the module first if need be. Returns false, and sends nothing,
    // while a check is running.
    bool checkForUpdates();

private slots:
    // The checker's signals, passed on; the check counts as running until they are delivered.
    void checkerAnswered(bool newVersionAvailable);
    void checkerFailed(bool httpError);

private:
    // The module's checker, made on the first call; null when the module cannot be loaded.
    QObject *loadedChecker();

    version currentVersion;
    QObject *checker = nullptr;
    bool loadTried = false;
    bool checking = false;
};

} // namespace updates
