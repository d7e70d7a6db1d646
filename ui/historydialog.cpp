/*
 * Keeps a bounded list of expressions, oldest first, and lets the user browse it from outside
 * through older() and newer() or inside the dialog by keys and mouse. All of these move pos: -1
 * means not browsing, 0 to count() - 1 is an entry, and count() is the slot, a button holding the
 * text that was in the input when browsing began. selectPos() carries pos to the list widget, and
 * the list's selection slot carries a clicked row back to pos. The form is built on first need, so
 * code that changes expressions updates the list widget only when ui is set.
 */
#include "ui/historydialog.h"
#include "ui_historydialog.h"

#include "zini/value.h"

#include <QEvent>
#include <QKeySequence>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QShortcut>

#include <string>

namespace {

// Entries are stored as 8-bit Latin-1 text; characters outside Latin-1 do not survive.
std::string toStoredText(const QString &text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString fromStoredText(const std::string &text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Index 0 is the oldest entry; toSection and loadSection must build their keys alike.
std::string entryKey(int index) {
    return "history" + zini::intToString(index);
}

} // namespace

calcHistoryDialog::calcHistoryDialog(const int &historySize, QWidget *parent)
    : QDialog(parent), ui(nullptr), pos(-1), historySize(historySize),
      goUp(new QShortcut(QKeySequence(QStringLiteral("Up")), this)),
      goDown(new QShortcut(QKeySequence(QStringLiteral("Down")), this)) {
    goUp->setContext(Qt::WindowShortcut);
    goDown->setContext(Qt::WindowShortcut);
    expressions.reserve(historySize > 0 ? historySize : 0);
    connect(goUp, &QShortcut::activated, this, &calcHistoryDialog::goUpActivated);
    connect(goDown, &QShortcut::activated, this, &calcHistoryDialog::goDownActivated);
}

calcHistoryDialog::~calcHistoryDialog() {
    delete ui;
}

Ui::calcHistoryDialog *calcHistoryDialog::form() {
    if (ui == nullptr) {
        // ui is set before setupUi runs, because setupUi connects the on_... slots by name and
        // these use ui.
        ui = new Ui::calcHistoryDialog;
        ui->setupUi(this);
        // Return anywhere in the dialog, and a double click on a row, use the selected entry.
        ui->buttonUse->setDefault(true);
        connect(ui->listHistory, &QListWidget::itemDoubleClicked, this,
                &calcHistoryDialog::on_buttonUse_clicked);
        // Catches up with entries added before the form existed; from here on list rows and
        // expressions must keep the same indexes.
        for (const QString &expr : expressions) {
            ui->listHistory->addItem(expr);
        }
    }
    return ui;
}

void calcHistoryDialog::setVisible(bool visible) {
    if (visible) {
        // The form has to be there before QDialog shows the window; hiding does not build it.
        form();
    }
    QDialog::setVisible(visible);
}

void calcHistoryDialog::addExpression(const QString &expr) {
    // The same expression twice in a row is kept once.
    if (!expressions.isEmpty() && expressions.last() == expr) {
        resetPos();
        return;
    }
    // With a limit of 3 and 3 entries, 4 > 3 drops the oldest before the new one is appended. The
    // emptiness test keeps removeFirst off an empty list when the limit is 0 or less.
    if (expressions.size() + 1 > historySize && !expressions.isEmpty()) {
        expressions.removeFirst();
        if (ui != nullptr) {
            // takeItem gives up ownership of the item, so it is deleted here.
            delete ui->listHistory->takeItem(0);
        }
    }
    expressions.append(expr);
    if (ui != nullptr) {
        ui->listHistory->addItem(expr);
    }
    resetPos();
}

QString calcHistoryDialog::currentExpression() const {
    if (pos == -1) {
        return QString();
    }
    if (pos == expressions.size()) {
        // Browsing has built the form: the slot's expression is the button's text.
        return ui != nullptr ? ui->buttonCurrExpr->text() : QString();
    }
    if (pos >= 0 && pos < expressions.size()) {
        return expressions.at(pos);
    }
    return QString();
}

int calcHistoryDialog::count() const {
    return static_cast<int>(expressions.size());
}

zini::section calcHistoryDialog::toSection(const QString &name) const {
    zini::section stored(toStoredText(name));
    // The number of entries is stored, not the limit, as it tells loadSection how many keys to
    // read.
    stored.set("history_size", count());
    for (int i = 0; i < count(); ++i) {
        stored.set(entryKey(i), toStoredText(expressions.at(i)));
    }
    return stored;
}

void calcHistoryDialog::loadSection(const zini::section &section) {
    // Comes first, so a section without a usable size leaves the history empty; cleared() is
    // emitted on every load.
    clear();
    const zini::value size = section.get("history_size");
    if (!size.isType(zini::intType)) {
        return;
    }
    const int stored = size.toInt();
    if (stored < 1 || historySize < 1) {
        return;
    }
    // Bounded by both numbers: with 5 stored and a limit of 3, the entries 0 to 2 are read.
    for (int i = 0; i < stored && i < historySize; ++i) {
        const QString expr = fromStoredText(section.get(entryKey(i)).toString());
        expressions.append(expr);
        if (ui != nullptr) {
            ui->listHistory->addItem(expr);
        }
    }
}

void calcHistoryDialog::clear() {
    expressions.clear();
    if (ui != nullptr) {
        ui->listHistory->clear();
    }
    resetPos();
    emit cleared();
}

void calcHistoryDialog::resetPos() {
    pos = -1;
    if (ui == nullptr) {
        return; // the form is built in this state
    }
    // Clearing the current row can run the selection slot, which checks the button, so the button
    // is unchecked only after this.
    ui->listHistory->setCurrentRow(-1);
    ui->buttonCurrExpr->setText(QString());
    ui->buttonCurrExpr->setEnabled(false);
    ui->buttonCurrExpr->setChecked(false);
}

bool calcHistoryDialog::older(const QString &currExpr) {
    return step(towardsOlder, currExpr);
}

bool calcHistoryDialog::newer(const QString &currExpr) {
    return step(towardsNewer, currExpr);
}

bool calcHistoryDialog::step(direction towards, const QString &currExpr) {
    const int n = count();
    if (n == 0) {
        return false;
    }
    // With 3 entries, going back visits 2, 1, 0, 3 (the slot) and 2 again; going forward visits 0,
    // 1, 2, 3 and 0.
    const bool starting = pos == -1;
    rememberExpression(currExpr);
    if (starting) {
        // Browsing starts at the newest entry going back and at the oldest going forward.
        pos = towards == towardsOlder ? n - 1 : 0;
    } else {
        // The ring: below the oldest entry lies the slot, above the slot the oldest entry.
        pos += towards;
        if (pos < 0) {
            pos = n;
        } else if (pos > n) {
            pos = 0;
        }
    }
    if (pos == n) {
        // Checked before selectPos() clears the row: the selection slot reads this check to keep
        // buttonUse enabled while no row is selected.
        form()->buttonCurrExpr->setChecked(true);
    }
    selectPos();
    return true;
}

void calcHistoryDialog::goUpActivated() {
    const int n = count();
    if (n == 0) {
        return;
    }
    // With 3 entries and pos 0, this gives -1 and then 3, the slot; without a remembered
    // expression it becomes 2. From -1 it ends at the same place.
    if (--pos < 0) {
        pos = n;
    }
    if (pos == n) {
        // Outside browsing there is no remembered expression, so the slot is skipped.
        if (!form()->buttonCurrExpr->isEnabled()) {
            pos = n - 1;
        } else {
            form()->buttonCurrExpr->setChecked(true);
        }
    }
    selectPos();
}

void calcHistoryDialog::goDownActivated() {
    const int n = count();
    if (n == 0) {
        return;
    }
    if (++pos > n) {
        pos = 0;
        form()->listHistory->setCurrentRow(0);
    }
    if (pos < n) {
        // Past the newest entry comes the slot; while that is disabled, the oldest entry follows
        // directly.
        selectPos();
    } else if (!form()->buttonCurrExpr->isEnabled()) {
        pos = 0;
        form()->listHistory->setCurrentRow(0);
    } else {
        form()->buttonCurrExpr->setChecked(true);
        selectPos();
    }
}

void calcHistoryDialog::on_listHistory_itemSelectionChanged() {
    const bool rowSelected = !ui->listHistory->selectedItems().isEmpty();
    ui->buttonUse->setEnabled(rowSelected || ui->buttonCurrExpr->isChecked());
    ui->buttonRemove->setEnabled(rowSelected);
    // No current row means the slot or no browsing at all, and pos already says which, so it is
    // left alone.
    if (ui->listHistory->currentRow() != -1) {
        pos = ui->listHistory->currentRow();
    }
    ui->buttonCurrExpr->setChecked(ui->listHistory->currentItem() == nullptr);
}

void calcHistoryDialog::on_buttonCurrExpr_clicked() {
    // The button has toggled by the time this runs. Unchecking it goes to the newest entry, or to
    // -1 when there are none.
    pos = ui->buttonCurrExpr->isChecked() ? count() : count() - 1;
    selectPos();
}

void calcHistoryDialog::on_buttonUse_clicked() {
    // With neither the slot nor a row chosen, nothing is emitted and the dialog just closes.
    if (pos == count()) {
        emit useExpression(ui->buttonCurrExpr->text());
    } else if (const QListWidgetItem *item = ui->listHistory->currentItem()) {
        emit useExpression(item->text());
    }
    accept();
}

void calcHistoryDialog::on_buttonClose_clicked() {
    accept();
}

void calcHistoryDialog::on_buttonRemove_clicked() {
    if (ui->listHistory->currentItem() == nullptr) {
        return;
    }
    // Read before takeItem, which can change the current row; both lists must lose the same index.
    const int row = ui->listHistory->currentRow();
    expressions.removeAt(row);
    // Taking the row may move the list's current row, and with it pos.
    delete ui->listHistory->takeItem(row);
    const int n = count();
    // pos can now lie one past the last entry, which is the slot's number. If 3 entries became 2
    // and pos is 2, the slot is taken when it holds an expression, otherwise entry 1; with no
    // entries left and no expression, browsing ends.
    if (pos == n) {
        if (ui->buttonCurrExpr->isEnabled()) {
            ui->buttonCurrExpr->setChecked(true);
        } else if (pos > 0) {
            --pos;
        } else {
            resetPos();
        }
    }
    selectPos();
}

void calcHistoryDialog::on_buttonClearHistory_clicked() {
    // No is the default button, so pressing Return alone does not clear the history.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Clear history"),
        tr("Are you sure you want to clear the history?\nThis can't be undone!"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        clear();
    }
}

void calcHistoryDialog::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    // A form not built yet takes the language of the moment it is built.
    if (event->type() == QEvent::LanguageChange && ui != nullptr) {
        ui->retranslateUi(this);
    }
}

void calcHistoryDialog::selectPos() {
    // There is no row -1 or count(), so for these the list is left without a current row.
    form()->listHistory->setCurrentRow(pos);
}

void calcHistoryDialog::rememberExpression(const QString &currExpr) {
    // The dialog's own keys and clicks move pos without starting browsing; stepping on from
    // there must still keep the input's text for the slot instead of an empty one.
    if (form()->buttonCurrExpr->isEnabled()) {
        return;
    }
    ui->buttonCurrExpr->setText(currExpr);
    ui->buttonCurrExpr->setEnabled(true);
}
