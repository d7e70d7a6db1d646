// The marked brackets of the input line in the real window, offscreen, driven by real key
// events: the bracket beside the caret and its partner are highlighted, a bracket without a
// partner is marked otherwise, and nothing else about the line changes (its text, its undo, the
// look of the rest of it).
#include "tests/support/qtsupport.h"
#include "tests/support/windowfixture.h"
#include "ui/mainwindow/bracketpartners.h"
#include "ui/mainwindow/mainwindow.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace {

using testsupport::writeFile;

using marks = std::vector<bracketPartners::mark>;

} // namespace

Q_DECLARE_METATYPE(marks)

class tst_BracketPartners : public QObject, public testsupport::windowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void marksTheBracketBesideTheCaret_data();
    void marksTheBracketBesideTheCaret();
    void marksFollowTyping();
    void markedBracketsAreDrawn();
    void markingChangesNoText();

private:
    void start() { windowFixture::start(QStringLiteral(TARNIVOX_RUN_DIR)); }
    // Empties the line, types text and puts the caret at position with the arrow keys.
    void typeWithCaret(const QString &text, int position);
    bracketPartners *partners() const { return window->findChild<bracketPartners *>(); }
    // The line as drawn between the caret places from and to, the caret itself left out.
    QImage drawn(int from, int to) const;
};

void tst_BracketPartners::init() {
    enterTemporaryFolder();
    writeFile(directory->filePath("settings.ini"), "[main]\nautoCheckForUpdates=false\n\n");
    start();
    QVERIFY(partners() != nullptr);
}

void tst_BracketPartners::cleanup() {
    leaveTemporaryFolder();
}

void tst_BracketPartners::typeWithCaret(const QString &text, int position) {
    QTest::keyClick(input(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(input(), Qt::Key_Backspace);
    QTest::keyClicks(input(), text);
    QTest::keyClick(input(), Qt::Key_Home);
    for (int step = 0; step < position; ++step) {
        QTest::keyClick(input(), Qt::Key_Right);
    }
    QCOMPARE(input()->cursorPosition(), position);
}

void tst_BracketPartners::marksTheBracketBesideTheCaret_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<marks>("expected");
    QTest::newRow("after a closing bracket") << "(1+2)*3" << 5 << marks{{0, true}, {4, true}};
    QTest::newRow("before an opening bracket") << "(1+2)*3" << 0 << marks{{0, true}, {4, true}};
    QTest::newRow("after an opening bracket") << "2*(1+2)" << 3 << marks{{2, true}, {6, true}};
    QTest::newRow("before a closing bracket") << "2*(1+2)" << 6 << marks{{2, true}, {6, true}};
    QTest::newRow("nested, inner pair") << "((1)+2)" << 4 << marks{{1, true}, {3, true}};
    QTest::newRow("nested, outer pair") << "((1)+2)" << 7 << marks{{0, true}, {6, true}};
    QTest::newRow("the bracket before the caret first")
        << "(1)(2)" << 3 << marks{{0, true}, {2, true}};
    QTest::newRow("a call's brackets") << "sin(pi)" << 7 << marks{{3, true}, {6, true}};
    QTest::newRow("unclosed") << "(1+2" << 1 << marks{{0, false}};
    QTest::newRow("unopened") << "1+2)" << 4 << marks{{3, false}};
    QTest::newRow("outer of two unclosed") << "((1)" << 0 << marks{{0, false}};
    QTest::newRow("no bracket beside the caret") << "(1+2)" << 2 << marks{};
    QTest::newRow("no brackets") << "1+2" << 3 << marks{};
}

void tst_BracketPartners::marksTheBracketBesideTheCaret() {
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(marks, expected);
    typeWithCaret(text, caret);
    QVERIFY(partners()->marked() == expected);
}

void tst_BracketPartners::marksFollowTyping() {
    typeWithCaret("(1+2", 4);
    QVERIFY(partners()->marked().empty());
    QTest::keyClick(input(), Qt::Key_ParenRight);
    QVERIFY((partners()->marked() == marks{{0, true}, {4, true}}));
    QTest::keyClick(input(), Qt::Key_Backspace);
    QVERIFY(partners()->marked().empty());
    QTest::keyClick(input(), Qt::Key_Home);
    QVERIFY((partners()->marked() == marks{{0, false}}));
    // A result replaces the line: nothing beside the caret is marked.
    QTest::keyClick(input(), Qt::Key_End);
    QTest::keyClick(input(), Qt::Key_ParenRight);
    QTest::keyClick(input(), Qt::Key_Return);
    QCOMPARE(input()->text(), QString("3"));
    QVERIFY(partners()->marked().empty());
}

QImage tst_BracketPartners::drawn(int from, int to) const {
    const QImage image = input()->grab().toImage();
    const QFontMetrics metrics = input()->fontMetrics();
    const QString text = input()->text();
    // The text starts where the caret at 0 would stand: the left of the content.
    const int left = input()->contentsRect().left() + input()->textMargins().left() + 2;
    const int x0 = left + metrics.horizontalAdvance(text.left(from)) + 2;
    const int x1 = left + metrics.horizontalAdvance(text.left(to)) - 2;
    const int top = input()->height() / 2 - metrics.height() / 2;
    return image.copy(QRect(x0, top, std::max(1, x1 - x0), metrics.height()));
}

// The marks show in the drawn line: a paired bracket over another background than the line's,
// an unpaired one over a red-ish one; the characters between them look as before.
void tst_BracketPartners::markedBracketsAreDrawn() {
    typeWithCaret("(11+22)+3", 9);
    QVERIFY(partners()->marked().empty());
    const QImage plainBracket = drawn(0, 1);
    const QImage plainMiddle = drawn(1, 6);
    QTest::keyClick(input(), Qt::Key_Left);
    QTest::keyClick(input(), Qt::Key_Left);
    QVERIFY(!partners()->marked().empty());
    QVERIFY(drawn(0, 1) != plainBracket);
    QCOMPARE(drawn(1, 6), plainMiddle);

    typeWithCaret("(11+22+3", 1);
    const QImage unpaired = drawn(0, 1);
    int reddish = 0;
    for (int y = 0; y < unpaired.height(); ++y) {
        for (int x = 0; x < unpaired.width(); ++x) {
            const QColor pixel = unpaired.pixelColor(x, y);
            if (pixel.red() > pixel.green() + 40 && pixel.red() > pixel.blue() + 40) {
                ++reddish;
            }
        }
    }
    QVERIFY2(reddish > unpaired.width() * unpaired.height() / 3,
             qPrintable(QString::number(reddish)));
}

// Marking does not edit: the text, the selection and what Undo gives back stay as a plain
// line edit has them after the same keys.
void tst_BracketPartners::markingChangesNoText() {
    QLineEdit plain;
    plain.show();
    plain.setFocus();
    for (QLineEdit *line : {input(), static_cast<QLineEdit *>(&plain)}) {
        QTest::keyClicks(line, "(1+2)");
        QTest::keyClick(line, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(line, Qt::Key_Right);
    }
    QVERIFY(!partners()->marked().empty());
    QCOMPARE(input()->text(), plain.text());
    QCOMPARE(input()->hasSelectedText(), plain.hasSelectedText());
    QTest::keyClick(input(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&plain, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(input()->text(), plain.text());
    QCOMPARE(input()->isUndoAvailable(), plain.isUndoAvailable());
}

QTEST_MAIN(tst_BracketPartners)
#include "bracketpartners_test.moc"
