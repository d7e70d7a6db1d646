/*
 * Keeps a sorted list of names as the rows of a flat Qt list model. Lookups and single-name
 * changes find their row by binary search, which works only while the names stay in ascending
 * order, and setNames() walks the old and new names side by side on the same condition. Changes to
 * the rows sit between Qt's begin and end calls, so attached views can follow them.
 */
#include "ui/dialogs/namelistmodel.h"

#include <algorithm>

nameListModel::nameListModel(QObject *parent) : QAbstractListModel(parent) {}

int nameListModel::rowCount(const QModelIndex &parent) const {
    // The list is flat: a valid parent is one of its rows, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(names.size());
}

QVariant nameListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= names.size()) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        return names.at(index.row());
    }
    return {};
}

Qt::ItemFlags nameListModel::flags(const QModelIndex &index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

QString nameListModel::name(int row) const {
    return row >= 0 && row < names.size() ? names.at(row) : QString();
}

// The order is that of QString's own comparison, so case counts: "Z" comes before "a". A name
// above all others gives names.size(), which callers must check before reading that row.
int nameListModel::lowerBound(const QString &name) const {
    return static_cast<int>(std::lower_bound(names.cbegin(), names.cend(), name) - names.cbegin());
}

int nameListModel::rowOf(const QString &name) const {
    const int row = lowerBound(name);
    return row < names.size() && names.at(row) == name ? row : -1;
}

// With a, c, d held and b, c wanted, the first pass removes a, inserts b at row 0 and steps over
// c; the second removes d, as nothing more is wanted. row always counts in the list as changed so
// far.
void nameListModel::setNames(const QStringList &wanted) {
    // One walk through both name orders; each run of names that go, and each run of names
    // that come, is one removal or one insertion.
    int row = 0;
    int next = 0;
    while (next < wanted.size() || row < names.size()) {
        int gone = row;
        while (gone < names.size() && (next == wanted.size() || names.at(gone) < wanted.at(next))) {
            ++gone;
        }
        if (gone > row) {
            beginRemoveRows(QModelIndex(), row, gone - 1);
            names.erase(names.begin() + row, names.begin() + gone);
            endRemoveRows();
        }
        int coming = next;
        while (coming < wanted.size() &&
               (row == names.size() || wanted.at(coming) < names.at(row))) {
            ++coming;
        }
        if (coming > next) {
            beginInsertRows(QModelIndex(), row, row + coming - next - 1);
            for (int index = next; index < coming; ++index) {
                names.insert(row + index - next, wanted.at(index));
            }
            endInsertRows();
            row += coming - next;
            next = coming;
        }
        if (row < names.size() && next < wanted.size() && names.at(row) == wanted.at(next)) {
            ++row;
            ++next;
        }
    }
}

int nameListModel::showName(const QString &name, bool listed) {
    const int row = lowerBound(name);
    const bool held = row < names.size() && names.at(row) == name;
    if (held && !listed) {
        beginRemoveRows(QModelIndex(), row, row);
        names.removeAt(row);
        endRemoveRows();
        return -1;
    }
    if (!held && listed) {
        // The lower bound is the one place that keeps the order. A name already held changes
        // nothing and just reports its row.
        beginInsertRows(QModelIndex(), row, row);
        names.insert(row, name);
        endInsertRows();
    }
    return listed ? row : -1;
}
