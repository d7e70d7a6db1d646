// The history's one step rule, as the main window's Up and Down and the history dialog's own
// keys drive it: a table of entries, limits and key sequences with the state after each key.
#include "desktop/expressionhistory.h"

#include "zini/section.h"
#include "zini/value.h"

#include <QTest>

class tst_ExpressionHistory : public QObject {
    Q_OBJECT

private slots:
    void browsing_data();
    void browsing();
    void countingStoredMatchesLoading_data();
    void countingStoredMatchesLoading();
};

namespace {

// The state as the user sees it: "-" when not browsing, the remembered text in brackets on
// the slot, otherwise the entry at the position.
QString shown(const expressionHistory &history) {
    if (history.position() == -1) {
        return QStringLiteral("-");
    }
    if (history.onSlot()) {
        return QLatin1Char('[') + history.rememberedText() + QLatin1Char(']');
    }
    return history.currentExpression();
}

} // namespace

void tst_ExpressionHistory::browsing_data() {
    // Keys: u/d = the main window's Up/Down with the input text "x<key index>", U/D = the
    // dialog's own Up/Down, e = end browsing, f = forget the remembered text, a = add "new".
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("expected");

    const QStringList ab{"A", "B"};
    QTest::newRow("up walks newest to oldest, the slot, then round")
        << 100 << ab << "uuuu" << QStringList{"B", "A", "[x0]", "B"};
    QTest::newRow("down walks oldest to newest, the slot, then round")
        << 100 << ab << "dddd" << QStringList{"A", "B", "[x0]", "A"};
    QTest::newRow("up then down returns to the slot")
        << 100 << ab << "ud" << QStringList{"B", "[x0]"};
    QTest::newRow("down then up wraps to the slot")
        << 100 << ab << "du" << QStringList{"A", "[x0]"};
    QTest::newRow("the first input stays remembered")
        << 100 << ab << "uuuuu" << QStringList{"B", "A", "[x0]", "B", "A"};
    QTest::newRow("dialog keys skip the slot while nothing is remembered")
        << 100 << ab << "UUUDDD" << QStringList{"B", "A", "B", "A", "B", "A"};
    QTest::newRow("a step after the dialog's keys remembers the input")
        << 100 << ab << "UUuUD" << QStringList{"B", "A", "[x2]", "B", "[x2]"};
    QTest::newRow("adding ends browsing; the next step starts at the newest")
        << 100 << ab << "uau" << QStringList{"B", "-", "new"};
    QTest::newRow("ending browsing forgets the input")
        << 100 << ab << "ueuuu" << QStringList{"B", "-", "B", "A", "[x2]"};
    QTest::newRow("a forgotten text leaves an empty slot in the ring")
        << 100 << ab << "uuufu" << QStringList{"B", "A", "[x0]", "[]", "B"};
    QTest::newRow("one entry and the slot")
        << 100 << QStringList{"A"} << "uuDD" << QStringList{"A", "[x0]", "A", "[x0]"};
    QTest::newRow("an empty history does not browse")
        << 100 << QStringList{} << "uUdDf" << QStringList{"-", "-", "-", "-", "-"};
    QTest::newRow("a full history drops the oldest")
        << 2 << QStringList{"A", "B", "C"} << "uuu" << QStringList{"C", "B", "[x0]"};
    QTest::newRow("limit zero keeps the newest entry")
        << 0 << ab << "uu" << QStringList{"B", "[x0]"};
}

void tst_ExpressionHistory::browsing() {
    QFETCH(int, limit);
    QFETCH(QStringList, entries);
    QFETCH(QString, keys);
    QFETCH(QStringList, expected);
    expressionHistory history(limit);
    for (const QString &entry : entries) {
        history.add(entry);
    }
    QCOMPARE(history.count(), qMin(int(entries.size()), qMax(limit, 1)));
    QStringList seen;
    for (int i = 0; i < keys.size(); ++i) {
        const bool browsable = history.count() > 0;
        const QString input = QStringLiteral("x%1").arg(i);
        switch (keys.at(i).toLatin1()) {
        case 'u':
            QCOMPARE(history.step(expressionHistory::towardsOlder, input), browsable);
            break;
        case 'd':
            QCOMPARE(history.step(expressionHistory::towardsNewer, input), browsable);
            break;
        case 'U':
            QCOMPARE(history.move(expressionHistory::towardsOlder), browsable);
            break;
        case 'D':
            QCOMPARE(history.move(expressionHistory::towardsNewer), browsable);
            break;
        case 'e':
            history.endBrowsing();
            break;
        case 'f':
            history.forgetRememberedText();
            break;
        case 'a':
            history.add(QStringLiteral("new"));
            break;
        }
        seen << shown(history);
        // The slot yields exactly the remembered text, an entry its own text.
        if (history.position() != -1) {
            QCOMPARE(history.currentExpression(), history.onSlot()
                                                      ? history.rememberedText()
                                                      : history.entries().at(history.position()));
        } else {
            QCOMPARE(history.currentExpression(), QString());
            QVERIFY(!history.remembers());
        }
    }
    QCOMPARE(seen, expected);
}

// Counting a stored history, as the window does at start-up without making its entries, says
// what loading it says: the entries kept, those left out for their length, and whether a key
// is missing.
void tst_ExpressionHistory::countingStoredMatchesLoading_data() {
    QTest::addColumn<QStringList>("stored"); // "key=text" lines
    QTest::addColumn<int>("limit");
    QTest::newRow("whole") << QStringList{"history_size=2", "history0=a", "history1=b"} << 100;
    QTest::newRow("size missing") << QStringList{"history0=a"} << 100;
    QTest::newRow("size no number") << QStringList{"history_size=two", "history0=a"} << 100;
    QTest::newRow("size zero") << QStringList{"history_size=0", "history0=a"} << 100;
    QTest::newRow("negative size") << QStringList{"history_size=-3"} << 100;
    QTest::newRow("entry missing in the middle")
        << QStringList{"history_size=3", "history0=a", "history2=c"} << 100;
    QTest::newRow("more stored than the limit")
        << QStringList{"history_size=4", "history0=a", "history1=b", "history2=c"} << 2;
    QTest::newRow("too long entries left out")
        << QStringList{"history_size=3", "history0=" + QString(32768, 'x'),
                       "history1=" + QString(32767, 'y'), "history2=z"}
        << 100;
    QTest::newRow("too long entry, then one missing")
        << QStringList{"history_size=3", "history0=" + QString(40000, 'x'), "history1=b"} << 100;
}

void tst_ExpressionHistory::countingStoredMatchesLoading() {
    QFETCH(QStringList, stored);
    QFETCH(int, limit);
    zini::section section("history");
    for (const QString &line : stored) {
        section.set(line.section('=', 0, 0).toStdString(), line.section('=', 1).toStdString());
    }
    const expressionHistory::storedCount counted = expressionHistory::countStored(section, limit);
    // Without a size the history is as one whose size is empty.
    if (!section.exists("history_size")) {
        section.set("history_size", "");
    }
    expressionHistory loaded(limit);
    bool complete = true;
    try {
        loaded.loadSection(section);
    } catch (const zini::unknownName &) {
        complete = false;
    }
    QCOMPARE(counted.sizeReadable, section.get("history_size").isType(zini::intType));
    QCOMPARE(counted.complete, complete);
    QCOMPARE(counted.entries, loaded.count());
    if (complete) {
        QCOMPARE(counted.dropped, loaded.droppedEntries());
    }
}

QTEST_GUILESS_MAIN(tst_ExpressionHistory)
#include "expressionhistory_test.moc"
