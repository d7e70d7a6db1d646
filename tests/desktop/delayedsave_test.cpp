// The delayed save with a real timer: changes join the save that is due, nothing is saved
// while held, a failure is said once until a save succeeds, and a save at once takes the
// place of the due one.
#include "desktop/delayedsave.h"

#include <QSignalSpy>
#include <QTest>

class tst_DelayedSave : public QObject {
    Q_OBJECT

private slots:
    void changesJoinTheDueSave();
    void nothingWhileHeld();
    void failureIsSaidOnceUntilASaveSucceeds();
    void saveNowTakesThePlaceOfTheDueSave();
};

namespace {

const int delay = 30;

// A save that counts its calls and succeeds as told.
struct fakeFile {
    int saves = 0;
    bool writable = true;
    std::function<bool()> save() {
        return [this] {
            ++saves;
            return writable;
        };
    }
};

} // namespace

void tst_DelayedSave::changesJoinTheDueSave() {
    fakeFile file;
    delayedSave saver(file.save(), delay);
    saver.changed();
    saver.changed();
    QTest::qWait(delay / 3);
    saver.changed();
    QCOMPARE(file.saves, 0);
    QTRY_COMPARE(file.saves, 1);
    QTest::qWait(3 * delay);
    QCOMPARE(file.saves, 1);
    saver.changed();
    QTRY_COMPARE(file.saves, 2);
}

void tst_DelayedSave::nothingWhileHeld() {
    fakeFile file;
    delayedSave saver(file.save(), delay);
    saver.setHeld(true);
    saver.changed();
    saver.setHeld(false);
    QTest::qWait(3 * delay);
    QCOMPARE(file.saves, 0);
}

void tst_DelayedSave::failureIsSaidOnceUntilASaveSucceeds() {
    fakeFile file;
    file.writable = false;
    delayedSave saver(file.save(), delay);
    QSignalSpy failed(&saver, &delayedSave::failed);
    for (int expectedSaves : {1, 2}) {
        saver.changed();
        QTRY_COMPARE(file.saves, expectedSaves);
    }
    QCOMPARE(failed.count(), 1);
    file.writable = true;
    saver.changed();
    QTRY_COMPARE(file.saves, 3);
    file.writable = false;
    saver.changed();
    QTRY_COMPARE(file.saves, 4);
    QCOMPARE(failed.count(), 2);
}

void tst_DelayedSave::saveNowTakesThePlaceOfTheDueSave() {
    fakeFile file;
    file.writable = false;
    delayedSave saver(file.save(), delay);
    QSignalSpy failed(&saver, &delayedSave::failed);
    saver.changed();
    QVERIFY(!saver.saveNow());
    QTest::qWait(3 * delay);
    QCOMPARE(file.saves, 1);
    QCOMPARE(failed.count(), 0);
}

QTEST_GUILESS_MAIN(tst_DelayedSave)
#include "delayedsave_test.moc"
