/*
 * Adapts the generic entry list to functions: expressions go in as QVariant strings, the base
 * class picks the rows to touch, and additions, renames and edits come out as typed signals.
 */
#include "ui/dialogs/funcswidget.h"

#include "ui/dialogs/funcwidget.h"

#include <QPushButton>

funcsWidget::funcsWidget(std::map<QString, QString> funcs, QWidget *parent) : entryList(parent) {
    // The base constructor cannot reach this override, so the button gets its text here.
    retranslate();
    connect(addButton, &QPushButton::clicked, this, &funcsWidget::addFunction);
    setFuncs(std::move(funcs));
}

void funcsWidget::updateFuncs(const std::map<QString, QString> &funcs) {
    updateEntries(entriesOf(funcs));
}

void funcsWidget::updateFunc(const QString &name, const QString *content) {
    // Only null means no entry; an empty expression is passed on as a value.
    if (content == nullptr) {
        updateEntry(name, nullptr);
        return;
    }
    const QVariant shown = QVariant::fromValue(*content);
    updateEntry(name, &shown);
}

void funcsWidget::setFuncs(std::map<QString, QString> newFuncs) {
    setEntries(entriesOf(newFuncs));
}

entryRow *funcsWidget::createRow(const QString &name, const QVariant &value) {
    auto *row = new funcWidget(name, value.toString(), this, width());
    connect(row, &funcWidget::contentChanged, this, &funcsWidget::funcContentChanged);
    return row;
}

void funcsWidget::reportRename(const QString &oldName, const QString &newName) {
    emit funcRenamed(oldName, newName);
}

void funcsWidget::retranslate() {
    addButton->setText(tr("Add function"));
}

void funcsWidget::addFunction() {
    const QString content = QStringLiteral("ARG0+ARG1");
    // When newFunc is taken the row gets another name, so the signal carries the returned one.
    const QString name = addEntry(QStringLiteral("newFunc"), content);
    emit funcAdded(name, content);
}
