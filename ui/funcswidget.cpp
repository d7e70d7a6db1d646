/*
 * Keeps a column of function rows and lets a rename out only under a name no other row shows.
 * setFuncs replaces the rows and addFunction adds one; both go through appendRow, which places the
 * row and connects its signals.
 */
#include "ui/funcswidget.h"

#include "ui/funcwidget.h"
#include "ui/names.h"

#include <QEvent>
#include <QIcon>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

funcsWidget::funcsWidget(std::map<QString, QString> funcs, QWidget *parent)
    : QWidget(parent), layout(new QVBoxLayout), addButton(new QPushButton(this)) {
    addButton->setObjectName(QStringLiteral("addButton"));
    addButton->setIcon(QIcon(QStringLiteral(":/icons/plus.png")));
    addButton->setText(tr("Add function"));
    connect(addButton, &QPushButton::clicked, this, &funcsWidget::addFunction);
    layout->addWidget(addButton);
    layout->addStretch();
    setLayout(layout);
    // Comes last, because appendRow counts on the button and the stretch already being in the
    // layout.
    setFuncs(std::move(funcs));
}

QString funcsWidget::uniqueName(const QString &base, bool allowOneMatch) const {
    QStringList names;
    for (const funcWidget *row : rows)
        names.append(row->name());
    return ::uniqueName(base, allowOneMatch, names);
}

void funcsWidget::setFuncs(std::map<QString, QString> newFuncs) {
    clearLayout();
    for (const auto &[name, content] : newFuncs)
        appendRow(new funcWidget(name, content, this, width()));
}

void funcsWidget::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        addButton->setText(tr("Add function"));
}

void funcsWidget::addFunction() {
    const QString name = uniqueName(QStringLiteral("newFunc"), false);
    const QString content = QStringLiteral("ARG0+ARG1");
    appendRow(new funcWidget(name, content, this, width()));
    emit funcAdded(name, content);
}

void funcsWidget::clearLayout() {
    // The rows are never deleted from inside their own signals (the service's slots do not
    // lead back here), so they can go at once.
    qDeleteAll(rows);
    // The pointers dangle by now and uniqueName would read them; the layout drops a deleted widget
    // by itself.
    rows.clear();
}

void funcsWidget::changeName(QString oldName, QString newName, funcWidget *owner) {
    // The row already shows newName, so one match is its own and a second is a clash. With rows f
    // and g, editing g to f finds f twice; the row is renamed to, say, f1 with g as the old name,
    // and the second pass emits funcRenamed(g, f1).
    const QString unique = uniqueName(newName, true);
    if (unique == newName)
        emit funcRenamed(oldName, newName);
    else
        owner->rename(unique, oldName); // comes back here with the unique name
}

void funcsWidget::appendRow(funcWidget *row) {
    rows.append(row);
    // Just above the button and the stretch.
    layout->insertWidget(layout->count() - 2, row);
    connect(row, &funcWidget::renamed, this, &funcsWidget::changeName);
    connect(row, &funcWidget::contentChanged, this, &funcsWidget::funcContentChanged);
}
