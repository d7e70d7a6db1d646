#pragma once

#include "zini/section.h"

#include <QDialog>
#include <QList>
#include <QString>

class QEvent;
class QShortcut;

namespace Ui {
class calcHistoryDialog;
}

// The expressions the user has calculated, oldest first, at most historySize of them and none
// twice in a row, shown
// in a small modeless dialog whose widgets are made when it is first shown or browsed. It also
// serves the main window's Up and Down: while browsing, pos walks a ring over the entries and one
// extra slot (index n) that holds the expression that was in the input field when browsing began.
class calcHistoryDialog : public QDialog {
    Q_OBJECT

public:
    // An empty history of at most historySize entries; the dialog starts hidden.
    calcHistoryDialog(const int &historySize, QWidget *parent);
    ~calcHistoryDialog() override;

    // Appends expr (dropping the oldest entry when full) unless it equals the newest entry,
    // and ends any browsing.
    void addExpression(const QString &expr);
    // The entry at the browsing position, the remembered expression on the slot, "" otherwise.
    QString currentExpression() const;
    // The number of entries.
    int count() const;
    // A section called name with "history_size" and history0 ... as Latin-1 text.
    zini::section toSection(const QString &name) const;
    // Replaces the history with the stored one. A missing key throws zini::unknownName, with
    // the entries read so far kept; an unreadable or non-positive size loads nothing.
    void loadSection(const zini::section &section);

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

    // Builds the form first when it is shown.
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
    // The way older() and newer() move pos through the ring.
    enum direction { towardsOlder = -1, towardsNewer = 1 };

    // One step of browsing towards older or newer entries; false, with nothing changed, in
    // an empty history.
    bool step(direction towards, const QString &currExpr);
    // Makes pos the list's current row; positions outside the list select no row.
    void selectPos();
    // Starts browsing: the slot holds currExpr. Does nothing while browsing.
    void rememberExpression(const QString &currExpr);
    // The form, built with the entries on first use: a history that is never shown or browsed
    // costs the window's start no widgets.
    Ui::calcHistoryDialog *form();

    Ui::calcHistoryDialog *ui; // null until form() builds it
    int pos;
    int historySize;
    QList<QString> expressions;
    QShortcut *goUp;
    QShortcut *goDown;
};
