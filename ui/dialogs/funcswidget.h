#pragma once

#include "ui/dialogs/entrylist.h"

#include <QString>

#include <map>

// The user-defined function rows, in name order, above an "Add function" button. Keeps the
// names unique among its rows and reports every addition, rename and change of an expression.
class funcsWidget : public entryList {
    Q_OBJECT

public:
    // Builds the button and shows one row per entry of funcs (name to expression); emits nothing.
    funcsWidget(std::map<QString, QString> funcs, QWidget *parent);

    // Shows the functions the calculator holds now, touching only the rows that differ
    // (see entryList::updateEntries); emits nothing.
    void updateFuncs(const std::map<QString, QString> &funcs);
    // Shows one function: its expression, or null when the calculator has no function of
    // the user's own under name (see entryList::updateEntry); emits nothing.
    void updateFunc(const QString &name, const QString *content);

signals:
    // The user added a row.
    void funcAdded(QString name, QString content);
    // A row's name changed; newName is unique among the rows.
    void funcRenamed(QString oldName, QString newName);
    void funcContentChanged(QString name, QString newContent);

public slots:
    // Replaces every row by one row per entry, in the map's order; emits nothing.
    void setFuncs(std::map<QString, QString> newFuncs);

protected:
    entryRow *createRow(const QString &name, const QVariant &value) override;
    void reportRename(const QString &oldName, const QString &newName) override;
    void retranslate() override;

private slots:
    // Appends a row "newFunc" (or newFunc1, ...) computing "ARG0+ARG1" and reports it.
    void addFunction();
};
