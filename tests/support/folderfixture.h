#pragma once

// Each case of a suite in a temporary directory of its own, made the current directory: what
// the program writes beside itself lands there and goes with it. A suite derives from it
// beside QObject and calls enterTemporaryFolder() from init() and leaveTemporaryFolder() from
// cleanup().

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace testsupport {

class folderFixture {
protected:
    // Makes a new temporary directory the current one.
    void enterTemporaryFolder() {
        directory = std::make_unique<QTemporaryDir>();
        QVERIFY(directory->isValid());
        previousDirectory = QDir::currentPath();
        QVERIFY(QDir::setCurrent(directory->path()));
    }
    // Goes back to the previous directory and removes the temporary one.
    void leaveTemporaryFolder() {
        QDir::setCurrent(previousDirectory);
        directory.reset();
    }

    std::unique_ptr<QTemporaryDir> directory;

private:
    QString previousDirectory;
};

} // namespace testsupport
