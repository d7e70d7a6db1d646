/*
 * Pairs the inherited name editor with an expression editor, whose edits are reported under the
 * known name while values put in through showValue() stay silent.
 */
#include "ui/dialogs/funcwidget.h"

#include <QLineEdit>

namespace {

// The expression editor, filled before the row connects to it.
QLineEdit *contentEditor(const QString &content) {
    auto *edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("contentEdit"));
    edit->setText(content);
    return edit;
}

} // namespace

// The base constructor's layout makes the editor a child of the row, so findChild can then fetch
// it by object name.
funcWidget::funcWidget(QString name, QString content, QWidget *parent, int minWidth)
    : entryRow(name, name, content, contentEditor(content), 1, 2, parent, minWidth),
      contentEdit(findChild<QLineEdit *>(QStringLiteral("contentEdit"))) {
    retranslate();
    connect(contentEdit, &QLineEdit::textChanged, this, &funcWidget::contentHasChanged);
}

void funcWidget::changeContent(QString newContent) {
    contentEdit->setText(newContent);
}

void funcWidget::displayValue(const QVariant &value) {
    // Without the blocker, a value shown from outside would be reported back as an edit.
    const QSignalBlocker quiet(contentEdit);
    contentEdit->setText(value.toString());
}

void funcWidget::retranslate() {
    nameEdit->setToolTip(tr("The name of the function"));
    contentEdit->setToolTip(tr("What the function does"));
    nameEdit->setAccessibleName(tr("Name of function %1").arg(knownName()));
    contentEdit->setAccessibleName(tr("Expression of %1").arg(knownName()));
}

void funcWidget::contentHasChanged(const QString &newContent) {
    // Recorded before the signal, so that a showValue() with the same text in response leaves the
    // caret alone.
    valueEdited(newContent);
    emit contentChanged(knownName(), newContent);
}
