#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

// The names of one delete list, in ascending order, one row each. Names come and go one run of
// rows at a time (beginRemoveRows/beginInsertRows), so a view keeps the rows, selection and
// current row of the names that stay and lays out no more than the rows that changed.
class nameListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit nameListModel(QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // The name of the row for the display and for screen readers; nothing for other roles.
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The name of row, or an empty string for a row out of range.
    QString name(int row) const;
    // The row of name, or -1 when the list does not hold it.
    int rowOf(const QString &name) const;
    // Brings the rows in line with names (ascending, without repeats): names no longer there
    // lose their rows, new names get rows in name order, the rest stay as they are.
    void setNames(const QStringList &names);
    // Gives name a row when listed is true, takes its row away otherwise; the row it now has,
    // or -1. Costs the same however many names there are.
    int showName(const QString &name, bool listed);

private:
    // The first row whose name is not below name.
    int lowerBound(const QString &name) const;

    QStringList names;
};
