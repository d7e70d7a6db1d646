#include "updates/lazychecker.h"

#include "updates/checkermodule.h"
#include "updates/serveraddress.h"

#include "base/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>

namespace updates {

namespace {

QString &moduleFileSetting() {
    static QString path;
    return path;
}

// Whether the module file at path may be loaded: code in it runs inside the window, so the
// file and every folder above it must be beyond other users' reach (base::ownedSafely).
bool trustedModule(const QString &path) {
    return QFileInfo(path).isFile() && base::ownedSafely(QFile::encodeName(path).toStdString());
}

} // namespace

void lazyUpdateChecker::setModuleFile(const QString &path) {
    moduleFileSetting() = path;
}

QString lazyUpdateChecker::moduleFileFor(const QString &programDir) {
    const QString name = QStringLiteral(TARNIVOX_UPDATE_MODULE_NAME);
    const QString installed = QDir::cleanPath(
        programDir + QStringLiteral("/" TARNIVOX_UPDATE_MODULE_DIR_FROM_PROGRAM "/") + name);
    // A module there that another user could have put or changed is passed over.
    if (trustedModule(installed)) {
        return installed;
    }
    return QDir::cleanPath(programDir + QLatin1Char('/') + name);
}

QString lazyUpdateChecker::moduleFile() {
    if (moduleFileSetting().isEmpty()) {
        return moduleFileFor(QCoreApplication::applicationDirPath());
    }
    return moduleFileSetting();
}

lazyUpdateChecker::lazyUpdateChecker(const version &current, QObject *parent)
    : QObject(parent), currentVersion(current) {}

// The checker is a child and goes first; the module stays loaded for the rest of the process,
// so its code is still there to destroy it.
lazyUpdateChecker::~lazyUpdateChecker() = default;

QUrl lazyUpdateChecker::getDownloadUrl() const {
    return downloadPageUrl();
}

bool lazyUpdateChecker::isChecking() const {
    return checking;
}

bool lazyUpdateChecker::checkForUpdates() {
    if (checking) {
        return false;
    }
    if (QObject *loaded = loadedChecker()) {
        bool started = false;
        QMetaObject::invokeMethod(loaded, "checkForUpdates", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, started));
        checking = started;
        return started;
    }
    // Without the module the check fails as a check does: later, from the event loop.
    checking = true;
    QTimer::singleShot(0, this, [this] { checkerFailed(false); });
    return true;
}

void lazyUpdateChecker::checkerAnswered(bool newVersionAvailable) {
    emit updatesChecked(newVersionAvailable);
    checking = false;
}

void lazyUpdateChecker::checkerFailed(bool httpError) {
    emit errorOccurred(httpError);
    checking = false;
}

QObject *lazyUpdateChecker::loadedChecker() {
    if (loadTried) {
        return checker;
    }
    loadTried = true;
    const QString file = moduleFile();
    // Never loaded from where another user could have planted or changed it: the check then
    // fails as with no module at all.
    if (!trustedModule(file)) {
        return nullptr;
    }
    QLibrary module(file);
    const auto create = reinterpret_cast<checkerFactory>(module.resolve(checkerFactoryName));
    if (create == nullptr) {
        return nullptr;
    }
    checker = create(currentVersion);
    checker->setParent(this);
    // The checker's class is known only inside the module, so its signals are connected by
    // their signatures.
    connect(checker, SIGNAL(updatesChecked(bool)), this, SLOT(checkerAnswered(bool)));
    connect(checker, SIGNAL(errorOccurred(bool)), this, SLOT(checkerFailed(bool)));
    return checker;
}

} // namespace updates
