#pragma once

// Reading the rows of the variables and functions lists back in the order the user sees them,
// shared by the QtTest suites of the dialog and its editor widgets.

#include <QLayout>
#include <QList>
#include <QPushButton>
#include <QWidget>

namespace testsupport {

// The rows of a list widget of the variables and functions dialog in display order, top to
// bottom: the rows stand in blocks, after which comes the list's add button.
template <typename Row> QList<Row *> rowsOf(const QWidget *list) {
    QList<Row *> rows;
    for (int i = 0; i < list->layout()->count(); ++i) {
        QWidget *block = list->layout()->itemAt(i)->widget();
        if (block == nullptr || qobject_cast<QPushButton *>(block) != nullptr) {
            continue;
        }
        for (int j = 0; j < block->layout()->count(); ++j) {
            if (auto *row = qobject_cast<Row *>(block->layout()->itemAt(j)->widget())) {
                rows.append(row);
            }
        }
    }
    return rows;
}

} // namespace testsupport
