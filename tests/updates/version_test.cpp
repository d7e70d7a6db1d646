/*
 * Checks the version type in three ways: which texts fromString accepts and what it leaves behind
 * after a refusal, how the six comparison operators order two versions, and that toString and
 * fromString undo each other. Most of it is table driven: a _data slot fills the rows, and the
 * slot it is named after runs once per row on values of its own, so no state passes from row to
 * row.
 */
#include "updates/version.h"

#include <QtTest>

class versionTest : public QObject {
    Q_OBJECT

private slots:
    void fromString_data();
    void fromString();
    void ordering_data();
    void ordering();
    void settersChain();
    void textRoundTrip_data();
    void textRoundTrip();
};

Q_DECLARE_METATYPE(version)

void versionTest::fromString_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("markBefore");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<version>("expected");

    // Start value and expected value of the refused texts. A refusal must leave all four numbers
    // and the mark as they were, even if the first numbers could be read. In those rows
    // fromString() starts from this value and does not use markBefore.
    const version untouched(9, 9, 9, 9, true);
    QTest::newRow("plain version") << "2.1.1.5" << false << true << version(2, 1, 1, 5, false);
    // A text without a space says nothing about the mark, so the old value stays. After a space
    // the next character decides: 1 sets the mark, while 0, a second space or the end of the text
    // clears it.
    QTest::newRow("plain version keeps a set mark")
        << "2.1.1.5" << true << true << version(2, 1, 1, 5, true);
    QTest::newRow("pre-release mark") << "2.2.0.0 1" << false << true << version(2, 2, 0, 0, true);
    QTest::newRow("zero after space clears mark")
        << "2.2.0.0 0" << true << true << version(2, 2, 0, 0, false);
    QTest::newRow("lone trailing space clears mark")
        << "2.2.0.0 " << true << true << version(2, 2, 0, 0, false);
    QTest::newRow("text after the mark ignored")
        << "2.2.0.0 1 beta, see notes" << false << true << version(2, 2, 0, 0, true);
    QTest::newRow("second space instead of mark")
        << "2.2.0.0  1" << true << true << version(2, 2, 0, 0, false);
    QTest::newRow("largest numbers")
        << "65535.65535.65535.65535" << false << true << version(65535, 65535, 65535, 65535, false);
    QTest::newRow("leading zeros")
        << "0002.01.000001.0004" << false << true << version(2, 1, 1, 4, false);
    QTest::newRow("exactly seven characters")
        << "0.0.0.0" << false << true << version(0, 0, 0, 0, false);

    QTest::newRow("empty") << "" << true << false << untouched;
    QTest::newRow("three numbers") << "2.1.1" << true << false << untouched;
    // Eleven characters pass the minimum of seven, so the missing third dot has to be noticed by
    // itself.
    QTest::newRow("three numbers, long") << "2000.1000.1" << true << false << untouched;
    QTest::newRow("line feed after version") << "2.1.1.5\n" << true << false << untouched;
    QTest::newRow("four dots") << "1.2.3.4.5" << true << false << untouched;
    QTest::newRow("letter in a number") << "1.2.3.x4" << true << false << untouched;
    QTest::newRow("letter after a number") << "1.2.3.4x" << true << false << untouched;
    QTest::newRow("first number 70000") << "70000.1.1.1" << true << false << untouched;
    QTest::newRow("65536 in last place") << "1.2.3.65536" << true << false << untouched;
    // 4294967297 is 2^32 + 1 and would come out as a valid 1 if the digits were added up in 32
    // bits without an overflow test.
    QTest::newRow("overflow past 32 bits") << "1.2.3.4294967297" << true << false << untouched;
    // Eight characters and three dots are right here, so the empty second number alone has to
    // cause the refusal.
    QTest::newRow("empty number") << "1..2.345" << true << false << untouched;
    QTest::newRow("trailing dot") << "1.2.34." << true << false << untouched;
    QTest::newRow("sign") << "+1.2.3.4" << true << false << untouched;
    QTest::newRow("leading space") << " 1.2.3.4" << true << false << untouched;
    // A fourth dot refuses the text even behind the mark, where the words of an earlier row are
    // ignored.
    QTest::newRow("dot after the mark") << "1.2.3.4 1.5" << true << false << untouched;
    QTest::newRow("non-ASCII digit")
        << QString::fromUtf8("1.2.3.\u0664\u0664") << true << false << untouched;
    QTest::newRow("html page") << "<html>2.1.1.5</html>" << true << false << untouched;
}

void versionTest::fromString() {
    QFETCH(QString, text);
    QFETCH(bool, markBefore);
    QFETCH(bool, valid);
    QFETCH(version, expected);

    version parsed = valid ? version(9, 9, 9, 9, markBefore) : expected;
    QCOMPARE(parsed.fromString(text), valid);
    QCOMPARE(parsed.toString(), expected.toString());
    QVERIFY(parsed == expected);
}

void versionTest::ordering_data() {
    QTest::addColumn<version>("a");
    QTest::addColumn<version>("b");
    QTest::addColumn<int>("order"); // -1: a < b, 0: a == b, 1: a > b

    QTest::newRow("same release") << version(2, 1, 1, 4) << version(2, 1, 1, 4) << 0;
    QTest::newRow("same pre-release")
        << version(2, 1, 1, 4, true) << version(2, 1, 1, 4, true) << 0;
    QTest::newRow("pre-release before release")
        << version(2, 1, 1, 4, true) << version(2, 1, 1, 4) << -1;
    QTest::newRow("pre-release of next revision after release")
        << version(2, 1, 1, 5, true) << version(2, 1, 1, 4) << 1;
    QTest::newRow("revision decides") << version(2, 1, 1, 5) << version(2, 1, 1, 4) << 1;
    QTest::newRow("build before revision") << version(2, 1, 2, 0) << version(2, 1, 1, 9) << 1;
    QTest::newRow("minor before build") << version(1, 1, 9, 9) << version(1, 2, 0, 0) << -1;
    QTest::newRow("major before all") << version(3, 0, 0, 0) << version(2, 9, 9, 9) << 1;
    // Read as a signed 16-bit number, 65535 would be -1 and the order would turn round.
    QTest::newRow("numbers are unsigned") << version(65535, 0, 0, 0) << version(1, 0, 0, 0) << 1;
    QTest::newRow("unsigned in last place") << version(1, 0, 0, 1) << version(1, 0, 0, 65535) << -1;
}

void versionTest::ordering() {
    QFETCH(version, a);
    QFETCH(version, b);
    QFETCH(int, order);

    // One expected sign checks all six operators in both directions, so no two of them can
    // disagree about a pair.
    QCOMPARE(a < b, order < 0);
    QCOMPARE(a > b, order > 0);
    QCOMPARE(a <= b, order <= 0);
    QCOMPARE(a >= b, order >= 0);
    QCOMPARE(a == b, order == 0);
    QCOMPARE(a != b, order != 0);
    // The same pair the other way round.
    QCOMPARE(b<a, order> 0);
    QCOMPARE(b > a, order < 0);
    QCOMPARE(b <= a, order >= 0);
    QCOMPARE(b >= a, order <= 0);
    QCOMPARE(b == a, order == 0);
}

void versionTest::settersChain() {
    version v;
    // Each setter has to return the object itself; if one returned a copy, the setters after it
    // would not change v.
    v.setMajorNumber(3).setMinorNumber(4).setBuildNumber(5).setRevisionNumber(6).setPreRelease(
        true);
    QVERIFY(v == version(3, 4, 5, 6, true));

    v.revisionNumberRef() = 7;
    v.preReleaseRef() = false;
    QCOMPARE(v.getRevisionNumber(), quint16(7));
    QCOMPARE(v.getPreRelease(), false);
}

void versionTest::textRoundTrip_data() {
    QTest::addColumn<version>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("running program") << programVersion << "2.1.1.4";
    QTest::newRow("pre-release") << version(2, 2, 0, 0, true) << "2.2.0.0 1";
    QTest::newRow("largest") << version(65535, 65535, 65535, 65535) << "65535.65535.65535.65535";
}

void versionTest::textRoundTrip() {
    QFETCH(version, value);
    QFETCH(QString, text);

    QCOMPARE(value.toString(), text);
    version parsed(0, 0, 0, 0, false);
    QVERIFY(parsed.fromString(text));
    QVERIFY(parsed == value);
}

QTEST_GUILESS_MAIN(versionTest)
#include "version_test.moc"
