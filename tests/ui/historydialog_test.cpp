/*
 * Drives the calculator's history dialog through its public calls, its own buttons and real key
 * events, and checks the list, the slot button and the signals it sends. The entries and the slot,
 * which keeps the text typed before browsing began, form a ring: with A older than B and x typed,
 * going older gives B, A, x, B. Qt Test makes a fresh dialog in a temporary folder before a test
 * or data row and destroys it afterwards, so no history carries over. Functions ending in _data
 * supply the rows that the test of the same name fetches by column name.
 */
#include "tests/support/folderfixture.h"
#include "ui/dialogs/historydialog.h"

#include "zini/errors.h"
#include "zini/section.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// QObject has to stay the first base class, because moc requires that under multiple inheritance.
class tst_HistoryDialog : public QObject, public testsupport::folderFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stepping_data();
    void stepping();
    void steppingEmptyHistoryChangesNothing();
    void fullHistoryDropsOldest();
    void storedFormRoundTrip();
    void loadSection_data();
    void loadSection();
    void missingEntryKeepsWhatWasRead();
    void useButton_data();
    void useButton();
    void removeButton_data();
    void removeButton();
    void clearHistoryQuestion_data();
    void clearHistoryQuestion();
    void ownKeysSkipSlotWhenNotBrowsing();
    void languageChangeEmptiesSlot_data();
    void languageChangeEmptiesSlot();

private:
    void fill(const QStringList &entries);
    // A widget of the dialog as the user sees it: the dialog makes its widgets when it is
    // first shown (or browsed), so it is shown here.
    template <typename T> T *child(const char *name) const {
        // Even a mere look at a widget opens the dialog. A test about a dialog that was never
        // opened, or that has just hidden itself, must therefore make its checks before calling
        // child(), list() or slotButton().
        dialog->show();
        T *found = dialog->findChild<T *>(QLatin1String(name));
        if (found == nullptr) {
            // QVERIFY can't be used here, since it leaves with a plain return and this function
            // has to return a pointer; a wrong name therefore ends the whole run.
            qFatal("no child %s", name);
        }
        return found;
    }
    QListWidget *list() const { return child<QListWidget>("listHistory"); }
    QPushButton *slotButton() const { return child<QPushButton>("buttonCurrExpr"); }

    // Some tests replace this dialog with one that has another limit; widget pointers fetched from
    // the old one are dangling after that.
    std::unique_ptr<calcHistoryDialog> dialog;
};

void tst_HistoryDialog::init() {
    enterTemporaryFolder();
    // The limit of 100 lies far above what these tests add, so nothing is dropped unless a test
    // makes a smaller dialog. Without a parent, the unique_ptr is the sole owner.
    dialog = std::make_unique<calcHistoryDialog>(100, nullptr);
}

void tst_HistoryDialog::cleanup() {
    dialog.reset();
    leaveTemporaryFolder();
}

// Entries go in oldest first, so the position in the list given here is also the row in the
// dialog: {"A", "B"} puts A at row 0 and B at row 1.
void tst_HistoryDialog::fill(const QStringList &entries) {
    for (const QString &entry : entries) {
        dialog->addExpression(entry);
    }
}

void tst_HistoryDialog::stepping_data() {
    QTest::addColumn<QString>("steps"); // u = older (Up), d = newer (Down)
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("slotChecked"); // index of the step that lands on the slot, or -1
    QTest::newRow("up walks B, A, x, B") << "uuuu" << QStringList{"B", "A", "x", "B"} << 2;
    QTest::newRow("down walks A, B, x, A") << "dddd" << QStringList{"A", "B", "x", "A"} << 2;
    QTest::newRow("up then down returns") << "ud" << QStringList{"B", "x"} << 1;
    // The first Down wraps from the typed text to the oldest entry, A; Up from the oldest entry
    // then reaches the slot, at step index 1.
    QTest::newRow("down then up wraps to the slot") << "du" << QStringList{"A", "x"} << 1;
}

void tst_HistoryDialog::stepping() {
    QFETCH(QString, steps);
    QFETCH(QStringList, expected);
    QFETCH(int, slotChecked);
    fill({"A", "B"});
    // Besides checking the button, this opens the dialog, which selects the newest entry by
    // itself. That selection doesn't count as a step: the first "u" must still give B, not A.
    QVERIFY(!slotButton()->isEnabled());
    for (int i = 0; i < steps.size(); ++i) {
        QVERIFY(steps.at(i) == 'u' ? dialog->older("x") : dialog->newer("x"));
        QCOMPARE(dialog->currentExpression(), expected.at(i));
        QVERIFY(slotButton()->isEnabled());
        QCOMPARE(slotButton()->text(), QStringLiteral("x"));
        QCOMPARE(slotButton()->isChecked(), i == slotChecked);
        // The slot is no row of the list, so landing on it leaves no current row (-1). For "uuuu"
        // the rows run 1, 0, -1, 1.
        QCOMPARE(list()->currentRow(), i == slotChecked ? -1 : (expected.at(i) == "A" ? 0 : 1));
    }
    // Ending the browsing must also empty and disable the slot, otherwise an old input text could
    // still be chosen there.
    dialog->resetPos();
    QCOMPARE(dialog->currentExpression(), QString());
    QVERIFY(!slotButton()->isEnabled());
    QVERIFY(!slotButton()->isChecked());
    QCOMPARE(slotButton()->text(), QString());
}

void tst_HistoryDialog::steppingEmptyHistoryChangesNothing() {
    // A false return means there was nowhere to go; the "x" passed in must not be left in the slot
    // either.
    QVERIFY(!dialog->older("x"));
    QVERIFY(!dialog->newer("x"));
    QCOMPARE(dialog->currentExpression(), QString());
    QVERIFY(!slotButton()->isEnabled());
}

void tst_HistoryDialog::fullHistoryDropsOldest() {
    dialog = std::make_unique<calcHistoryDialog>(3, nullptr);
    // The same expression twice in a row is kept once; apart, it is kept again.
    fill({"1", "2", "2", "3", "2"});
    // Traced with limit 3: 1, then 1 2, the second 2 is ignored, then 1 2 3; the last 2 differs
    // from its neighbour 3, so it is added and pushes out 1, leaving 2 3 2.
    QCOMPARE(dialog->count(), 3);
    QCOMPARE(list()->count(), 3);
    QCOMPARE(list()->item(0)->text(), QStringLiteral("2"));
    QCOMPARE(list()->item(1)->text(), QStringLiteral("3"));
    QCOMPARE(list()->item(2)->text(), QStringLiteral("2"));
}

void tst_HistoryDialog::storedFormRoundTrip() {
    // The texts take one, two and three bytes per character in UTF-8, and the last entry is empty
    // to show that an empty expression is stored and counted too.
    fill({"1+1", QString::fromUtf8("2\xc3\xa9+x"), QString::fromUtf8("\xe2\x82\xac"), ""});
    const zini::section stored = dialog->toSection("history");
    QCOMPARE(stored.getName(), std::string("history"));
    std::vector<std::string> keys;
    for (const zini::value &v : stored) {
        keys.push_back(v.getName());
    }
    // The order is compared as well as the names: the size comes first, then the entries from
    // oldest to newest.
    QCOMPARE(keys, (std::vector<std::string>{"history_size", "history0", "history1", "history2",
                                             "history3"}));
    QCOMPARE(stored.get("history_size").toString(), std::string("4"));
    // UTF-8: every character survives.
    QCOMPARE(stored.get("history1").toString(), std::string("2\xc3\xa9+x"));
    QCOMPARE(stored.get("history2").toString(), std::string("\xe2\x82\xac"));

    calcHistoryDialog other(100, nullptr);
    // The spy has to be connected before loading, as it misses earlier signals. Loading clears
    // first and says so once, even when there was nothing to clear.
    QSignalSpy cleared(&other, &calcHistoryDialog::cleared);
    other.loadSection(stored);
    QCOMPARE(cleared.size(), 1);
    QCOMPARE(other.count(), 4);
    // The newest entry is the empty one, so the true return is what proves a step was made; the
    // empty expression alone would look the same as not browsing.
    QVERIFY(other.older("now"));
    QCOMPARE(other.currentExpression(), QString());
    QVERIFY(other.older("now"));
    QCOMPARE(other.currentExpression(), QString::fromUtf8("\xe2\x82\xac"));
    QVERIFY(other.older("now"));
    QCOMPARE(other.currentExpression(), QString::fromUtf8("2\xc3\xa9+x"));

    dialog->clear();
    QCOMPARE(dialog->toSection("history").get("history_size").toString(), std::string("0"));
    QVERIFY(!dialog->toSection("history").exists("history0"));
}

void tst_HistoryDialog::loadSection_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("loaded");
    QTest::newRow("size zero loads nothing") << 100 << "0" << 0;
    QTest::newRow("negative size loads nothing") << 100 << "-2" << 0;
    QTest::newRow("size not a number loads nothing") << 100 << "many" << 0;
    QTest::newRow("all stored entries") << 100 << "3" << 3;
    // Loading keeps the start of the stored list, here a and b without c, whereas adding to a full
    // history drops its oldest entry.
    QTest::newRow("only the oldest up to the limit") << 2 << "3" << 2;
    QTest::newRow("limit zero loads nothing") << 0 << "3" << 0;
}

void tst_HistoryDialog::loadSection() {
    QFETCH(int, limit);
    QFETCH(QString, size);
    QFETCH(int, loaded);
    dialog = std::make_unique<calcHistoryDialog>(limit, nullptr);
    // This entry must be gone after loading: the stored history replaces the present one instead
    // of being appended to it.
    dialog->addExpression("old");
    zini::section stored("history");
    stored.set("history_size", size.toStdString());
    stored.set("history0", "a");
    stored.set("history1", "b");
    stored.set("history2", "c");
    dialog->loadSection(stored);
    QCOMPARE(dialog->count(), loaded);
    QCOMPARE(list()->count(), loaded);
    const QStringList entries{"a", "b", "c"};
    for (int i = 0; i < loaded; ++i) {
        QCOMPARE(list()->item(i)->text(), entries.at(i));
    }
}

void tst_HistoryDialog::missingEntryKeepsWhatWasRead() {
    zini::section stored("history");
    stored.set("history_size", 3);
    stored.set("history0", "a");
    stored.set("history1", "b");
    // The size promises three entries but history2 is absent, so the exception comes after a and b
    // have been added, and they stay.
    QVERIFY_THROWS_EXCEPTION(zini::unknownName, dialog->loadSection(stored));
    QCOMPARE(dialog->count(), 2);

    zini::section noSize("history");
    QVERIFY_THROWS_EXCEPTION(zini::unknownName, dialog->loadSection(noSize));
    // Zero instead of the earlier two shows that the old entries are cleared before the size is
    // read, so a section without a size still empties the history.
    QCOMPARE(dialog->count(), 0);
}

void tst_HistoryDialog::useButton_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("used");
    QTest::newRow("entry selected") << "u" << QStringList{"B"};
    QTest::newRow("slot selected") << "uuu" << QStringList{"x"};
    // Opened without browsing, the dialog stands at the newest entry.
    QTest::newRow("opened without browsing") << "" << QStringList{"B"};
}

void tst_HistoryDialog::useButton() {
    QFETCH(QString, steps);
    QFETCH(QStringList, used);
    fill({"A", "B"});
    dialog->show();
    for (QChar step : steps) {
        QVERIFY(step == 'u' ? dialog->older("x") : dialog->newer("x"));
    }
    QSignalSpy spy(dialog.get(), &calcHistoryDialog::useExpression);
    auto *use = child<QPushButton>("buttonUse");
    QCOMPARE(use->isEnabled(), !used.isEmpty());
    QTest::mouseClick(use, Qt::LeftButton);
    // Gathering every emission into one list checks number and text together: a signal sent twice
    // would give B, B and fail.
    QStringList emitted;
    for (const QList<QVariant> &arguments : spy) {
        emitted << arguments.at(0).toString();
    }
    QCOMPARE(emitted, used);
    // Use hides the dialog.
    QVERIFY(dialog->isHidden());
}

void tst_HistoryDialog::removeButton_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QString>("current");
    QTest::newRow("newest, not browsing")
        << QStringList{"A", "B", "C"} << 2 << QStringList{"A", "B"} << 1 << "B";
    QTest::newRow("only entry") << QStringList{"A"} << 0 << QStringList{} << -1 << "";
}

void tst_HistoryDialog::removeButton() {
    QFETCH(QStringList, entries);
    QFETCH(int, row);
    QFETCH(QStringList, left);
    QFETCH(int, currentRow);
    QFETCH(QString, current);
    fill(entries);
    dialog->show();
    // Selecting a row directly stands in for the user's click. Removing C at row 2 then moves the
    // selection to B at row 1, and B becomes the current expression.
    list()->setCurrentRow(row);
    QVERIFY(child<QPushButton>("buttonRemove")->isEnabled());
    QTest::mouseClick(child<QPushButton>("buttonRemove"), Qt::LeftButton);
    QStringList shown;
    for (int i = 0; i < list()->count(); ++i) {
        shown << list()->item(i)->text();
    }
    QCOMPARE(shown, left);
    QCOMPARE(dialog->count(), int(left.size()));
    QCOMPARE(list()->currentRow(), currentRow);
    QCOMPARE(dialog->currentExpression(), current);
    // The stored form must shrink along with the list, or the removed entry would be back after
    // the next load.
    QCOMPARE(dialog->toSection("history").get("history_size").toInt(), int(left.size()));
}

void tst_HistoryDialog::clearHistoryQuestion_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("left");
    QTest::newRow("no keeps the history") << int(QMessageBox::No) << 2;
    QTest::newRow("yes clears it") << int(QMessageBox::Yes) << 0;
}

void tst_HistoryDialog::clearHistoryQuestion() {
    QFETCH(int, answer);
    QFETCH(int, left);
    fill({"A", "B"});
    dialog->show();
    // Browsing starts at B so that there is a position which No must keep and Yes must reset.
    QVERIFY(dialog->older("x"));
    QSignalSpy cleared(dialog.get(), &calcHistoryDialog::cleared);
    QString title;
    QString text;
    // The timer has to be set before the click, because the click doesn't return until the modal
    // question is answered; the timer fires while the box is waiting and answers it.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::StandardButton(answer))->click();
    });
    QTest::mouseClick(child<QPushButton>("buttonClearHistory"), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Clear history"));
    QCOMPARE(text,
             QStringLiteral("Are you sure you want to clear the history?\nThis can't be undone!"));
    QCOMPARE(dialog->count(), left);
    QCOMPARE(list()->count(), left);
    QCOMPARE(cleared.size(), left == 0 ? 1 : 0);
    // Declining leaves even the browsing position alone.
    QCOMPARE(dialog->currentExpression(), left == 0 ? QString() : QStringLiteral("B"));
}

void tst_HistoryDialog::ownKeysSkipSlotWhenNotBrowsing() {
    fill({"A", "B"});
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    // Opened at the newest entry, selected, without browsing.
    QCOMPARE(list()->currentRow(), 1);
    QCOMPARE(dialog->currentExpression(), QString());
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(list(), Qt::Key_Up);
        seen << dialog->currentExpression();
    }
    // Not browsing: the slot is skipped, so Up from B goes A, B, A.
    QCOMPARE(seen, (QStringList{"A", "B", "A"}));
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(list(), Qt::Key_Down);
        seen << dialog->currentExpression();
    }
    // Down from A skips the slot too: B, A.
    QCOMPARE(seen.mid(3), (QStringList{"B", "A"}));
    QVERIFY(!slotButton()->isChecked());

    // Stepping from the main window after the dialog's own keys still keeps the input's text
    // for the slot, which is then part of the ring.
    QVERIFY(dialog->older("x"));
    // The own keys ended at A, the oldest entry, so one step older reaches the slot.
    QVERIFY(slotButton()->isChecked());
    QCOMPARE(dialog->currentExpression(), QStringLiteral("x"));
    // With a text in the slot the same keys no longer skip it: Up wraps from x to B, and Down
    // leads back to x.
    QTest::keyClick(list(), Qt::Key_Up);
    QCOMPARE(dialog->currentExpression(), QStringLiteral("B"));
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(dialog->currentExpression(), QStringLiteral("x"));
}

void tst_HistoryDialog::languageChangeEmptiesSlot_data() {
    QTest::addColumn<bool>("shownBefore");
    QTest::newRow("dialog open") << true;
    QTest::newRow("stepped from the main window only, dialog never opened") << false;
}

void tst_HistoryDialog::languageChangeEmptiesSlot() {
    QFETCH(bool, shownBefore);
    fill({"A"});
    if (shownBefore) {
        dialog->show();
    }
    // With one entry the ring is A, x, so the second step lands on the slot.
    QVERIFY(dialog->older("x"));
    QVERIFY(dialog->older("x"));
    QCOMPARE(dialog->currentExpression(), QStringLiteral("x"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once and leaves ownership with the caller, so the event can live on
    // the stack and its effect can be checked on the next line.
    QApplication::sendEvent(dialog.get(), &change);
    QCOMPARE(dialog->currentExpression(), QString());
    // Opened now, the slot is still selected, empty, and the texts are there.
    QVERIFY(slotButton()->isChecked());
    // Unlike after resetPos(), the slot stays enabled and checked: its text is dropped but the
    // browsing position is kept.
    QVERIFY(slotButton()->isEnabled());
    QCOMPARE(slotButton()->text(), QString());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Calculations history"));
}

// The generated moc code is included below because the Q_OBJECT class is defined in a source file,
// not in a header.
QTEST_MAIN(tst_HistoryDialog)
#include "historydialog_test.moc"
