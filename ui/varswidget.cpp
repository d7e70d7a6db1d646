/*
 * Rows change in two ways: setVars() rebuilds them silently from a map, while the add button and
 * edits inside a row end in a signal carrying the change. Both ways create rows through
 * appendRow(), which keeps the rows list and the layout in step. Renames pass through
 * changeName(), which settles clashes before varRenamed is emitted.
 */
#include "ui/varswidget.h"

#include "ui/names.h"
#include "ui/varwidget.h"

#include <QEvent>
#include <QIcon>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

varsWidget::varsWidget(std::map<QString, calc::real> vars, QWidget *parent)
    : QWidget(parent), layout(new QVBoxLayout), addButton(new QPushButton(this)) {
    addButton->setObjectName(QStringLiteral("addButton"));
    addButton->setIcon(QIcon(QStringLiteral(":/icons/plus.png")));
    addButton->setText(tr("Add variable"));
    connect(addButton, &QPushButton::clicked, this, &varsWidget::addVariable);
    layout->addWidget(addButton);
    // The button and this stretch must be in place before setVars(), since appendRow() counts its
    // position back from them.
    layout->addStretch();
    setLayout(layout);
    setVars(std::move(vars));
}

QString varsWidget::uniqueName(const QString &base, bool allowOneMatch) const {
    QStringList names;
    for (const varWidget *row : rows)
        names.append(row->name());
    return ::uniqueName(base, allowOneMatch, names);
}

void varsWidget::setVars(std::map<QString, calc::real> newVars) {
    clearLayout();
    for (const auto &[name, value] : newVars)
        appendRow(new varWidget(name, value, this, width()));
}

void varsWidget::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        addButton->setText(tr("Add variable"));
}

void varsWidget::addVariable() {
    const QString name = uniqueName(QStringLiteral("newVar"), false);
    appendRow(new varWidget(name, 0, this, width()));
    emit varAdded(name, 0);
}

void varsWidget::clearLayout() {
    // The rows are never deleted from inside their own signals (the service's slots do not
    // lead back here), so they can go at once.
    qDeleteAll(rows);
    // Deleting a row also takes it out of the layout, so only the dangling pointers are left to
    // drop.
    rows.clear();
}

void varsWidget::changeName(QString oldName, QString newName, varWidget *owner) {
    // The row already shows newName, so one match is its own. If b is edited to a taken a, and a1
    // is the free name, rename() goes back to b as the old name and only varRenamed(b, a1) is
    // emitted.
    const QString unique = uniqueName(newName, true);
    if (unique == newName)
        emit varRenamed(oldName, newName);
    else
        owner->rename(unique, oldName); // comes back here with the unique name
}

void varsWidget::appendRow(varWidget *row) {
    rows.append(row);
    // Just above the button and the stretch.
    layout->insertWidget(layout->count() - 2, row);
    connect(row, &varWidget::renamed, this, &varsWidget::changeName);
    connect(row, &varWidget::valueChanged, this, &varsWidget::varValueChanged);
}
