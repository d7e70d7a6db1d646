// Measures saving settings.ini when the distribution's defaults supply many keys, each still
// holding its default and so left out of the file. For 5,000, 20,000 and 80,000 keys it prints
// the save time beside a baseline measured in the same run, saving a file in which the user
// holds the same number of keys of their own (no defaults to leave out), and the ratio of the
// two; then the growth from 5,000 to 80,000 keys (16 for linear growth). A save whose time
// grew with the square of the keys shows a ratio that grows with them, and a growth near 256.

#include "bench/besttime.h"
#include "desktop/settingsinifile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

using benchTiming::bestOf;

namespace {

QByteArray manyKeys(int count) {
    QByteArray text = "[extra]\n";
    for (int i = 0; i < count; ++i) {
        text += "key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    }
    return text;
}

void writeFile(const QString &path, const QByteArray &content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(content);
    }
}

// Milliseconds of loading userFile with defaultsFile's keys and saving it once.
double saveTime(const QTemporaryDir &folder, const QByteArray &userFile,
                const QByteArray &defaultsFile) {
    QFile::remove(folder.filePath("system/tarnivox/settings.ini"));
    if (!defaultsFile.isEmpty()) {
        writeFile(folder.filePath("system/tarnivox/settings.ini"), defaultsFile);
    }
    return bestOf(3, [&] {
        writeFile(folder.filePath("user/settings.ini"), userFile);
        settingsIniFile settings(folder.filePath("user/settings.ini"));
        settings.load();
        settings.setAngleType(angleDegrees);
        settings.save();
    });
}

} // namespace

int main() {
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(folder.filePath("system")));
    const int counts[] = {5000, 20000, 80000};
    double first = 0;
    double last = 0;
    std::printf("%8s %14s %14s %7s\n", "keys", "with defaults", "own keys", "ratio");
    for (int count : counts) {
        const QByteArray keys = manyKeys(count);
        // Load and save together, for both: the load is the same work in both cases.
        const double withDefaults = saveTime(folder, "[calculator]\nangleType=rad\n", keys);
        const double baseline = saveTime(folder, "[calculator]\nangleType=rad\n" + keys, {});
        std::printf("%8d %11.1f ms %11.1f ms %7.2f\n", count, withDefaults, baseline,
                    withDefaults / baseline);
        if (count == counts[0]) {
            first = withDefaults;
        }
        last = withDefaults;
    }
    std::printf("growth from %d to %d keys: %.1f (16 for linear growth)\n", counts[0], counts[2],
                last / first);
    return 0;
}
