#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <map>
#include <vector>

class QEvent;
class QPushButton;
class QPaintEvent;
class QVBoxLayout;
class entryRow;

// The rows of one kind of entry (variables or functions) above an add button. Keeps the names
// unique among its rows, invents names for new rows and reports every addition and rename
// (varsWidget and funcsWidget give the signals their types and the rows their kind).
//
// Rows are built in name order. A long list builds its first rows at once and the rest in
// slices of a few milliseconds once it has been painted, so that the window opens at once and
// stays responsive; a hidden list waits until it is shown again. updateEntries() brings the
// rows in line with the calculator by touching only the rows that differ, so that the user's
// row, focus and scroll position stay where they are; rows of new names join in name order.
// A row the user adds with the button joins at the bottom, beside the button, to be named.
class entryList : public QWidget {
    Q_OBJECT

public:
    // A name that none of the rows shows, nor any row still to be built (see uniqueName in
    // ui/names.h).
    QString uniqueName(const QString &base, bool allowOneMatch) const;

    // Shows the entries that the calculator holds now: removes the rows of names it no longer
    // has, shows changed values, and adds rows for new names in name order. Rows are matched
    // by the names they are known under; emits nothing.
    void updateEntries(const std::map<QString, QVariant> &entries);
    // Shows what the calculator holds now under one name: value, or null when it has no entry
    // of that name. Touches the row of that name alone, or makes it in name order; costs the
    // same however long the list is. Emits nothing.
    void updateEntry(const QString &name, const QVariant *value);
    // The calculator refused to rename an entry: the row known as refusedName is known and
    // shown as keptName again, without any report.
    void restoreName(const QString &refusedName, const QString &keptName);
    // Builds every row still to be built, at once.
    void finishBuilding();
    // Shows only the rows whose name contains text, in any letter case; an empty text shows
    // every row. Rows built later follow it; a row the user adds is shown whatever its name.
    void setFilter(const QString &text);
    // Whether a row of this name passes the filter.
    bool passesFilter(const QString &name) const;

protected:
    // Builds the add button with text from retranslate() and an empty list.
    explicit entryList(QWidget *parent);

    // Replaces every row by one row per entry, in name order; emits nothing.
    void setEntries(std::map<QString, QVariant> entries);
    // Appends a row under a free name made from base, with value, and returns its name.
    QString addEntry(const QString &base, const QVariant &value);

    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // A new row of the list's kind, a child of this widget, whose value signal is already
    // forwarded.
    virtual entryRow *createRow(const QString &name, const QVariant &value) = 0;
    // Emits the list's rename signal.
    virtual void reportRename(const QString &oldName, const QString &newName) = 0;
    // Sets the add button's text.
    virtual void retranslate() = 0;

    QPushButton *addButton;

private slots:
    // Deletes every row at once.
    void clearLayout();
    // Reports a row's rename, first giving the row a unique name when newName clashes.
    void changeName(QString oldName, QString newName, entryRow *owner);
    // Builds the next slice of rows.
    void buildSlice();
    // Filters the next slice of blocks.
    void filterSlice();

private:
    // Creates the row for an entry below every row, just above the add button; it is shown
    // when it passes the filter or always is true.
    entryRow *appendRow(const QString &name, const QVariant &value, bool always = false);
    // Creates the row for an entry before the row of the next name (at the bottom when there
    // is none); it is shown when it passes the filter.
    entryRow *insertRow(const QString &name, const QVariant &value);
    // Deletes a row, and its block when that is left empty.
    void removeRow(entryRow *row);
    // Builds rows of the entries still waiting, at most count of them.
    void buildRows(int count);
    // Runs buildSlice() from the event loop while rows wait and the list is shown.
    void scheduleBuilding();
    // Filters the blocks waiting for the filter, in display order, until rows rows passing it
    // are on show or nanoseconds have passed (0: no such bound).
    void filterBlocks(int rows, qint64 nanoseconds);
    // Shows the rows of block that pass the filter, and the block when any does, or hides
    // the block whole; the number of its rows that pass.
    int filterBlock(QWidget *block);
    // Shows a block that gets a row on show, first bringing its rows in line with the filter.
    void showBlock(QWidget *block);
    // Runs filterSlice() from the event loop while blocks wait and the list is shown.
    void scheduleFiltering();

    // The blocks of rows, then the add button and a stretch.
    QVBoxLayout *layout;
    // The block that takes the next row, or none.
    QWidget *lastBlock = nullptr;
    // The rows by the names they are known under.
    std::map<QString, entryRow *> byName;
    // What the rows are to show; the entries after builtUpTo wait to be built.
    std::map<QString, QVariant> target;
    bool building = false;
    bool buildScheduled = false;
    QString builtUpTo;
    bool anyBuilt = false;
    // The text the row names are filtered by; empty for every row.
    QString filter;
    // The blocks still to be brought in line with the filter, in display order.
    std::vector<QPointer<QWidget>> unfiltered;
    bool filterScheduled = false;
};

// The entries of a typed map as the list takes them.
template <typename Value>
std::map<QString, QVariant> entriesOf(const std::map<QString, Value> &typed) {
    std::map<QString, QVariant> entries;
    for (const auto &[name, value] : typed) {
        entries.emplace_hint(entries.end(), name, QVariant::fromValue(value));
    }
    return entries;
}
