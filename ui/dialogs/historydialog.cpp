#include "ui/dialogs/historydialog.h"
#include "ui_historydialog.h"

#include <QEvent>
#include <QKeySequence>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStringList>

calcHistoryDialog::calcHistoryDialog(const int &historySize, QWidget *parent)
    : QDialog(parent), ui(nullptr), history(historySize),
      goUp(new QShortcut(QKeySequence(QStringLiteral("Up")), this)),
      goDown(new QShortcut(QKeySequence(QStringLiteral("Down")), this)) {
    goUp->setContext(Qt::WindowShortcut);
    goDown->setContext(Qt::WindowShortcut);
    connect(goUp, &QShortcut::activated, this, &calcHistoryDialog::goUpActivated);
    connect(goDown, &QShortcut::activated, this, &calcHistoryDialog::goDownActivated);
}

calcHistoryDialog::~calcHistoryDialog() {
    delete ui;
}

void calcHistoryDialog::takeStored() {
    if (!storedEntries) {
        return;
    }
    const std::function<zini::section()> stored = std::move(storedEntries);
    storedEntries = nullptr;
    try {
        history.loadSection(stored());
    } catch (...) {
        // The entries read before the missing one are kept, as at start-up.
    }
    showEntries();
}

void calcHistoryDialog::setStoredEntries(std::function<zini::section()> stored) {
    clear();
    storedEntries = std::move(stored);
}

Ui::calcHistoryDialog *calcHistoryDialog::form() {
    takeStored();
    if (ui == nullptr) {
        ui = new Ui::calcHistoryDialog;
        ui->setupUi(this);
        // Return anywhere in the dialog, and a double click on a row, use the selected entry.
        ui->buttonUse->setDefault(true);
        connect(ui->listHistory, &QListWidget::itemDoubleClicked, this,
                &calcHistoryDialog::on_buttonUse_clicked);
        showEntries();
        // The main window may have stepped the history before the form existed.
        if (history.position() != -1) {
            showPosition();
        }
    }
    return ui;
}

void calcHistoryDialog::setVisible(bool visible) {
    const bool opening = visible && !isVisible();
    if (visible) {
        form();
    }
    // Opened while the history is not browsed, the dialog shows the newest entry selected for
    // Use and its own keys; the browsing position is left alone, so the main window's Up still
    // starts at the newest entry.
    if (opening && history.position() == -1 && count() > 0) {
        selectingNewest = true;
        ui->listHistory->setCurrentRow(count() - 1);
        selectingNewest = false;
    }
    QDialog::setVisible(visible);
    if (opening && ui->listHistory->currentItem() != nullptr) {
        ui->listHistory->scrollToItem(ui->listHistory->currentItem());
    }
}

void calcHistoryDialog::addExpression(const QString &expr) {
    takeStored();
    // The same expression twice in a row is kept once.
    if (history.count() > 0 && history.entries().last() == expr) {
        resetPos();
        return;
    }
    const bool droppedOldest = history.add(expr);
    if (ui != nullptr) {
        if (droppedOldest) {
            delete ui->listHistory->takeItem(0);
        }
        ui->listHistory->addItem(shownForm(expr));
    }
    resetPos();
}

QString calcHistoryDialog::currentExpression() const {
    // The remembered text stands as it was typed.
    return history.onSlot() ? history.currentExpression() : shownForm(history.currentExpression());
}

void calcHistoryDialog::setShownForm(std::function<QString(const QString &)> form) {
    shownForm = std::move(form);
}

void calcHistoryDialog::showAnew() {
    if (ui == nullptr) {
        return;
    }
    const int row = ui->listHistory->currentRow();
    const QSignalBlocker quiet(ui->listHistory);
    for (int i = 0; i < ui->listHistory->count() && i < history.count(); ++i) {
        ui->listHistory->item(i)->setText(shownForm(history.entries().at(i)));
    }
    ui->listHistory->setCurrentRow(row);
}

int calcHistoryDialog::count() {
    takeStored();
    return history.count();
}

zini::section calcHistoryDialog::toSection(const QString &name) {
    takeStored();
    return history.toSection(name);
}

void calcHistoryDialog::loadSection(const zini::section &section) {
    clear();
    try {
        history.loadSection(section);
    } catch (...) {
        // The entries read before the missing one are kept, and shown.
        showEntries();
        throw;
    }
    showEntries();
}

void calcHistoryDialog::clear() {
    storedEntries = nullptr;
    history.clear();
    showEntries();
    resetPos();
    emit cleared();
}

void calcHistoryDialog::resetPos() {
    history.endBrowsing();
    if (ui == nullptr) {
        return; // the form is built in this state
    }
    ui->listHistory->setCurrentRow(-1);
    ui->buttonCurrExpr->setText(QString());
    ui->buttonCurrExpr->setEnabled(false);
    ui->buttonCurrExpr->setChecked(false);
}

bool calcHistoryDialog::older(const QString &currExpr) {
    takeStored();
    if (!history.step(expressionHistory::towardsOlder, currExpr)) {
        return false;
    }
    showPosition();
    return true;
}

bool calcHistoryDialog::newer(const QString &currExpr) {
    takeStored();
    if (!history.step(expressionHistory::towardsNewer, currExpr)) {
        return false;
    }
    showPosition();
    return true;
}

void calcHistoryDialog::goUpActivated() {
    // From the newest entry that the opening selected, Up goes on to the one before it.
    if (history.position() == -1 && count() > 0 && ui != nullptr &&
        ui->listHistory->currentRow() == count() - 1) {
        history.setPosition(count() - 1);
    }
    if (history.move(expressionHistory::towardsOlder)) {
        showPosition();
    }
}

void calcHistoryDialog::goDownActivated() {
    if (history.move(expressionHistory::towardsNewer)) {
        showPosition();
    }
}

void calcHistoryDialog::showPosition() {
    if (ui == nullptr) {
        return; // shown when the form is built
    }
    ui->buttonCurrExpr->setText(history.rememberedText());
    ui->buttonCurrExpr->setEnabled(history.remembers());
    if (history.onSlot()) {
        ui->buttonCurrExpr->setChecked(true);
    }
    selectPos();
}

void calcHistoryDialog::showEntries() {
    if (ui == nullptr) {
        return;
    }
    ui->listHistory->clear();
    QStringList shown;
    shown.reserve(history.count());
    for (const QString &entry : history.entries()) {
        shown.append(shownForm(entry));
    }
    ui->listHistory->addItems(shown);
}

void calcHistoryDialog::on_listHistory_itemSelectionChanged() {
    const bool rowSelected = !ui->listHistory->selectedItems().isEmpty();
    ui->buttonUse->setEnabled(rowSelected || ui->buttonCurrExpr->isChecked());
    ui->buttonRemove->setEnabled(rowSelected);
    if (ui->listHistory->currentRow() != -1 && !selectingNewest) {
        history.setPosition(ui->listHistory->currentRow());
    }
    ui->buttonCurrExpr->setChecked(ui->listHistory->currentItem() == nullptr);
}

void calcHistoryDialog::on_buttonCurrExpr_clicked() {
    history.setPosition(ui->buttonCurrExpr->isChecked() ? count() : count() - 1);
    selectPos();
}

void calcHistoryDialog::on_buttonUse_clicked() {
    if (history.onSlot()) {
        emit useExpression(history.rememberedText());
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
    const int row = ui->listHistory->currentRow();
    history.removeAt(row);
    // Taking the row may move the list's current row, and with it the position.
    delete ui->listHistory->takeItem(row);
    const int n = count();
    if (history.position() == n) {
        if (history.remembers()) {
            ui->buttonCurrExpr->setChecked(true);
        } else if (n > 0) {
            history.setPosition(n - 1);
        } else {
            resetPos();
        }
    }
    selectPos();
}

void calcHistoryDialog::on_buttonClearHistory_clicked() {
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
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts come back in the new language and the button's text empty: the
        // slot then yields an empty expression. A form not built yet takes the language of
        // the moment it is built.
        history.forgetRememberedText();
        if (ui != nullptr) {
            ui->retranslateUi(this);
        }
    }
}

void calcHistoryDialog::selectPos() {
    form()->listHistory->setCurrentRow(history.position());
}
