/*
 * Reports edits of a function's name and expression as signals. currentName holds the name last
 * reported, so each rename can say what it replaces; a name typed by the user and one forced by
 * the owner both go through rename().
 */
#include "ui/funcwidget.h"

#include "ui/names.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>

funcWidget::funcWidget(QString name, QString content, QWidget *parent, int minWidth)
    : QWidget(parent), nameEdit(new QLineEdit(this)), contentEdit(new QLineEdit(this)),
      currentName(name) {
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setText(name);
    contentEdit->setObjectName(QStringLiteral("contentEdit"));
    contentEdit->setText(content);
    retranslate();

    auto *rowLayout = new QHBoxLayout;
    rowLayout->setSizeConstraint(QLayout::SetFixedSize);
    rowLayout->addWidget(nameEdit, 1);
    rowLayout->addWidget(contentEdit, 2);
    setLayout(rowLayout);
    setMinimumWidth(minWidth);

    // textEdited fires only for typing, so the setText in rename() does not lead back into
    // nameEdited; textChanged fires for changeContent() too.
    connect(nameEdit, &QLineEdit::textEdited, this, &funcWidget::nameEdited);
    connect(contentEdit, &QLineEdit::textChanged, this, &funcWidget::contentHasChanged);
}

QString funcWidget::name() const {
    return nameEdit->text();
}

void funcWidget::rename(QString newName, QString forceOldName) {
    if (!forceOldName.isEmpty())
        currentName = forceOldName;
    newName = cleanName(newName);
    nameEdit->setText(newName);
    if (newName != currentName) {
        const QString oldName = currentName;
        // Updated before the signal, because a slot may call rename() on this row again: if the
        // nested call settles on f1, an assignment after the signal would put f back.
        currentName = newName;
        emit renamed(oldName, newName, this);
    }
}

void funcWidget::changeContent(QString newContent) {
    contentEdit->setText(newContent);
}

void funcWidget::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void funcWidget::nameEdited(QString newName) {
    // The empty second argument leaves currentName as the old name to report.
    rename(newName, QString());
}

void funcWidget::contentHasChanged(QString newContent) {
    emit contentChanged(nameEdit->text(), newContent);
}

void funcWidget::retranslate() {
    nameEdit->setToolTip(tr("The name of the function"));
    contentEdit->setToolTip(tr("What the function does"));
}
