/*
 * Runs expressions through the calculator service with the comma or the point as decimal mark and
 * compares the texts that come back. A slot ending in _data fills a table, and the slot it is
 * named after runs once for each row, between init and cleanup. The last two tests switch the mark
 * halfway: texts go through storedForm into the point form and back through shownForm, and results
 * from before and after the switch must agree. Each test sets the mark before it hands over a
 * text, since both reading and writing depend on it.
 */
#include "tests/support/servicefixture.h"

#include <QTest>

namespace {

// The separator between digit groups, given by its code point because it looks like an ordinary
// blank in an editor. With grouping, 1234567,5 becomes 1, 234 and 567,5 with this character in
// between.
const QString thin = QString(QChar(0x2009));

} // namespace

// QTest keeps the cells of a data table as meta-type values, so the type must be declared before
// results_data makes a column of it.
Q_DECLARE_METATYPE(calc::decimalMark)

// The decimal mark of the service: what it reads, the results it writes, the errors it points
// at and the point form it keeps.
class tst_DecimalMark : public QObject, private testsupport::serviceFixture {
    Q_OBJECT

private slots:
    void init() { startService(); }
    void cleanup() { stopService(); }

    void results_data();
    void results();
    void errorPlaces_data();
    void errorPlaces();
    void preview_data();
    void preview();
    void forms_data();
    void forms();
    void storedEntriesCalculateTheSameAfterSwitching();
    void recalculatingAfterSwitchingGivesTheSame();
};

void tst_DecimalMark::results_data() {
    QTest::addColumn<calc::decimalMark>("mark");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("grouping");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");
    const auto comma = calc::decimalMark::comma;
    const auto point = calc::decimalMark::point;
    QTest::newRow("comma read") << comma << int(outputAuto) << false << "12,5*2"
                                << "25";
    QTest::newRow("comma written") << comma << int(outputAuto) << false << "1/4"
                                   << "0,25";
    QTest::newRow("comma first") << comma << int(outputAuto) << false << ",5+1"
                                 << "1,5";
    QTest::newRow("pasted point") << comma << int(outputAuto) << false << "3.5"
                                  << "3,5";
    QTest::newRow("semicolon between arguments")
        << comma << int(outputAuto) << false << "max(1,5; 2)"
        << "2";
    QTest::newRow("scientific") << comma << int(outputScientific) << false << "1500"
                                << "1,5e3";
    QTest::newRow("small scientific") << comma << int(outputAuto) << false << "1,5e-20"
                                      << "1,5e-20";
    QTest::newRow("fixed decimal") << comma << int(outputDecimal) << false << "2/8"
                                   << "0,25";
    QTest::newRow("grouped") << comma << int(outputAuto) << true << "1234567,5"
                             << "1" + thin + "234" + thin + "567,5";
    QTest::newRow("grouped read back")
        << comma << int(outputAuto) << false << "1" + thin + "234,5*2"
        << "2469";
    QTest::newRow("time keeps its point") << comma << int(outputTime) << false << "1,5"
                                          << "00:00:01.5";
    // The part after the colon counts minutes, so 30,5 is thirty minutes and thirty seconds. The
    // comma is read inside a time too, although a time is written with the point.
    QTest::newRow("automatic time") << comma << int(outputAuto) << false << "1:30,5"
                                    << "01:30:30";
    QTest::newRow("hexadecimal") << comma << int(outputHexadecimal) << false << "255"
                                 << "0xff";
    QTest::newRow("definition") << comma << int(outputAuto) << false << "f(x; y)=x*1,5+y"
                                << "f(x; y) = x*1,5+y";
    QTest::newRow("point unchanged") << point << int(outputAuto) << false << "max(1.5, 2)/8"
                                     << "0.25";
    QTest::newRow("point definition") << point << int(outputAuto) << false << "f(x, y)=x*1.5+y"
                                      << "f(x, y) = x*1.5+y";
}

void tst_DecimalMark::results() {
    QFETCH(calc::decimalMark, mark);
    QFETCH(int, type);
    QFETCH(bool, grouping);
    QFETCH(QString, expression);
    QFETCH(QString, result);
    service->setDecimalMark(mark);
    service->setOutputType(outputType(type));
    service->setDigitGrouping(grouping);
    // Starts as true, so the check below also fails when the flag is left untouched.
    bool failed = true;
    QCOMPARE(evaluate(expression, &failed), result);
    QVERIFY(!failed);
}

void tst_DecimalMark::errorPlaces_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::newRow("two marks") << "1.234,56"
                               << "Malformed number: '1.234,56', at position 1"
                               << "1.234,56" << 0;
    // The comma meant as a separator joins the number and the blank after it drops out, which
    // makes 1,5,2 one malformed number. The sentence counts from 1 and the place from 0, hence 5
    // and 4.
    QTest::newRow("comma between arguments") << "max(1,5, 2)"
                                             << "Malformed number: '1,5,2', at position 5"
                                             << "1,5,2" << 4;
    // The multiplication sign is two bytes in UTF-8 but one character in a QString. Counted in
    // characters the number starts at index 2; counted in bytes it would be 3.
    QTest::newRow("after a sign outside ASCII")
        << QString::fromUtf8("2\u00d73,5,5") << "Malformed number: '3,5,5', at position 3"
        << "3,5,5" << 2;
    QTest::newRow("semicolon outside a call") << "2;3"
                                              << "Unexpected token: ';', at position 2"
                                              << ";" << 1;
    QTest::newRow("semicolons in a definition's parameters")
        << "f(x;;y)=x*y"
        << "A parameter must be a name, not ';', at position 5"
        << ";" << 4;
    // The place counts from the start of the line, not of the body: in g(x)=x*1.2,3 the number
    // begins at index 7, though it is only the third character of the body.
    QTest::newRow("in a definition's body")
        << "g(x)=x*1.2,3"
        << "The body of the function g is not well formed: Malformed number: '1.2,3', at "
           "position 8"
        << "1.2,3" << 7;
}

void tst_DecimalMark::errorPlaces() {
    QFETCH(QString, expression);
    QFETCH(QString, sentence);
    QFETCH(QString, text);
    QFETCH(int, position);
    service->setDecimalMark(calc::decimalMark::comma);
    bool failed = false;
    QCOMPARE(evaluate(expression, &failed), sentence);
    QVERIFY(failed);
    QCOMPARE(service->lastErrorPlace().text, text);
    QCOMPARE(service->lastErrorPlace().position, position);
}

void tst_DecimalMark::preview_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("shown");
    QTest::newRow("product") << "1,5*3"
                             << "4,5";
    QTest::newRow("call") << "max(0,25; ,5)"
                          << "0,5";
    QTest::newRow("assignment") << "x=2,5"
                                << "x = 2,5";
    QTest::newRow("two marks") << "1.234,56"
                               << "";
}

void tst_DecimalMark::preview() {
    QFETCH(QString, expression);
    QFETCH(QString, shown);
    service->setDecimalMark(calc::decimalMark::comma);
    QCOMPARE(service->preview(expression), shown);
}

void tst_DecimalMark::forms_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("stored");
    QTest::newRow("arguments") << "max(1,5; 2)"
                               << "max(1.5, 2)";
    QTest::newRow("result") << "0,25"
                            << "0.25";
    QTest::newRow("grouped result") << "1" + thin + "234,5"
                                    << "1" + thin + "234.5";
    QTest::newRow("definition") << "f(x; y) = x*1,5+y"
                                << "f(x, y) = x*1.5+y";
    QTest::newRow("signs outside ASCII")
        << QString::fromUtf8("2,5\u00d7\u22121,5") << QString::fromUtf8("2.5\u00d7\u22121.5");
    QTest::newRow("a time keeps its point") << "01:30:00.5"
                                            << "01:30:00.5";
}

// With the comma, written and stored must turn into each other without loss. With the point, the
// stored form must pass through both calls unchanged.
void tst_DecimalMark::forms() {
    QFETCH(QString, written);
    QFETCH(QString, stored);
    service->setDecimalMark(calc::decimalMark::comma);
    QCOMPARE(service->storedForm(written), stored);
    QCOMPARE(service->shownForm(stored), written);
    service->setDecimalMark(calc::decimalMark::point);
    QCOMPARE(service->storedForm(stored), stored);
    QCOMPARE(service->shownForm(stored), stored);
}

// Entries typed with the comma are kept in the point form; with the point they calculate to
// the same, and shown with the comma again they read the same.
void tst_DecimalMark::storedEntriesCalculateTheSameAfterSwitching() {
    const QStringList typed{"max(1,5; 2,25)*2", "sqrt(2,25)+,5", "1:30.5/2",
                            "h(x)=x*2,5",       "h(1,5)",        "10%+1e-3"};
    service->setDecimalMark(calc::decimalMark::comma);
    QStringList stored;
    QStringList commaResults;
    for (const QString &entry : typed) {
        // The result goes through storedForm as well, so the 4,5 of the first entry can be
        // compared with the 4.5 that the point gives later.
        commaResults << service->storedForm(evaluate(entry));
        stored << service->storedForm(entry);
    }
    service->setDecimalMark(calc::decimalMark::point);
    for (qsizetype i = 0; i < stored.size(); ++i) {
        // The order of the entries counts: the stored definition defines h again, now read with
        // the point, before h(1.5) calls it and gives 3.75.
        QCOMPARE(evaluate(stored.at(i)), commaResults.at(i));
    }
    service->setDecimalMark(calc::decimalMark::comma);
    for (qsizetype i = 0; i < stored.size(); ++i) {
        QCOMPARE(service->shownForm(stored.at(i)), typed.at(i));
        QCOMPARE(service->storedForm(evaluate(service->shownForm(stored.at(i)))),
                 commaResults.at(i));
    }
}

void tst_DecimalMark::recalculatingAfterSwitchingGivesTheSame() {
    service->setDecimalMark(calc::decimalMark::comma);
    QCOMPARE(evaluate("max(1,5; 0,5)*3"), QStringLiteral("4,5"));
    service->setDecimalMark(calc::decimalMark::point);
    // Made after the first calculation, so the count of 1 belongs to recalculate alone. The
    // expression was typed with the comma and must still mean max(1.5, 0.5)*3 under the point.
    QSignalSpy results(service.get(), &QTCalc::result);
    service->recalculate();
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.at(0).at(0).toString(), QStringLiteral("4.5"));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included below.
QTEST_GUILESS_MAIN(tst_DecimalMark)
#include "decimalmark_test.moc"
