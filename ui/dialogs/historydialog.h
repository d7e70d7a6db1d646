#pragma once

#include "desktop/expressionhistory.h"
#include "zini/section.h"

#include <QDialog>
#include <QString>

#include <functional>

class QEvent;
class QShortcut;

namespace Ui {
class calcHistoryDialog;
}

// Shows the expressions the user has calculated (an expressionHistory of at most historySize
// entries) in a small modeless dialog whose widgets are made when it is first shown. The main
// window's Up and Down step the history through older() and newer() without making them; the
// dialog's list, its current-expression button and its own Up and Down keys show and move the
// same browsing position.
class calcHistoryDialog : public QDialog {
    Q_OBJECT

public:
    // An empty history of at most historySize entries; the dialog starts hidden.
    calcHistoryDialog(const int &historySize, QWidget *parent);
    ~calcHistoryDialog() override;

    // Appends expr (dropping the oldest entry when full) unless it equals the newest entry,
    // and ends any browsing.
    void addExpression(const QString &expr);
    // How entries are shown: they are kept as given, and shown (in the list, by
    // currentExpression() and to useExpression()) as form writes them; as given at first. The
    // window shows its stored point form with the decimal mark in force.
    void setShownForm(std::function<QString(const QString &)> form);
    // Shows the list anew through the shown form, after the form changed.
    void showAnew();
    // The entry at the browsing position as shown, the remembered expression on the slot, ""
    // otherwise.
    QString currentExpression() const;
    // The number of entries.
    int count();
    // A section called name with "history_size" and history0 ... as UTF-8 text.
    zini::section toSection(const QString &name);
    // Replaces the history with the stored one. A missing key throws zini::unknownName, with
    // the entries read so far kept; an unreadable or non-positive size loads nothing.
    void loadSection(const zini::section &section);
    // Replaces the history with the one stored, which stored gives when the history is first
    // needed (stepped, shown, counted, added to or stored), as loadSection would read it (a
    // missing key keeps the entries before it). Until then no entry is in memory. Emits
    // cleared().
    void setStoredEntries(std::function<zini::section()> stored);
    // The most entries the history keeps.
    int limit() const { return history.limit(); }
    // How many stored entries the last loadSection left out as too long for the input line.
    int droppedEntries() const { return history.droppedEntries(); }

signals:
    // The user picked an expression to put into the input field.
    void useExpression(const QString &expr);
    // The history has been emptied.
    void cleared();

public slots:
    // Removes every entry, ends browsing and emits cleared().
    void clear();
    // Ends browsing: no row selected, the current-expression button empty and disabled.
    void resetPos();
    // Steps towards newer entries (Down); false, with nothing changed, in an empty history.
    bool newer(const QString &currExpr);
    // Steps towards older entries (Up); false, with nothing changed, in an empty history.
    bool older(const QString &currExpr);

    // Builds the form first when it is shown; opened while the history is not browsed, it
    // selects the newest entry (without starting to browse).
    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_buttonCurrExpr_clicked();
    void on_buttonClearHistory_clicked();
    void on_buttonRemove_clicked();
    void on_listHistory_itemSelectionChanged();
    void on_buttonUse_clicked();
    void on_buttonClose_clicked();
    void goUpActivated();
    void goDownActivated();

private:
    // Shows the browsing state on a built form: the remembered text on the button, the slot's
    // button checked, and the position as the list's current row.
    void showPosition();
    // Shows the list as the history holds it, on a built form.
    void showEntries();
    // Makes the position the list's current row; positions outside the list select no row.
    void selectPos();
    // The form, built with the entries on first use: a history that is never shown costs the
    // window's start no widgets.
    Ui::calcHistoryDialog *form();
    // Reads the stored entries that setStoredEntries() put off, once.
    void takeStored();

    Ui::calcHistoryDialog *ui; // null until form() builds it
    std::function<QString(const QString &)> shownForm = [](const QString &entry) { return entry; };
    expressionHistory history;
    // Gives the stored entries not read yet; empty once they are read or replaced.
    std::function<zini::section()> storedEntries;
    QShortcut *goUp;
    QShortcut *goDown;
    // The opening's selection of the newest entry is under way.
    bool selectingNewest = false;
};
