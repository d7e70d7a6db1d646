/*
 * Typing in the name editor runs through nameEdited() into rename(), which the owner of the row
 * can also call. There the cleaned text is compared with currentName, and only a difference is
 * reported. The value takes its own path through valueHasChanged(), whether the user or
 * changeValue() altered it.
 */
#include "ui/varwidget.h"

#include "ui/names.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>

varWidget::varWidget(QString name, calc::real value, QWidget *parent, int minWidth)
    : QWidget(parent), nameEdit(new QLineEdit(this)), valueBox(new QDoubleSpinBox(this)),
      currentName(cleanName(name)) {
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setToolTip(tr("Name of the variable"));
    nameEdit->setText(currentName);

    // The decimals come first: the range and the value are rounded to them.
    valueBox->setObjectName(QStringLiteral("valueBox"));
    valueBox->setToolTip(tr("Value of the variable"));
    valueBox->setDecimals(12);
    valueBox->setRange(-9223372036854775808.0, 9223372036854775808.0);
    valueBox->setValue(value);

    auto *rowLayout = new QHBoxLayout;
    rowLayout->setSizeConstraint(QLayout::SetFixedSize);
    rowLayout->addWidget(nameEdit, 0);
    rowLayout->addWidget(valueBox, 0);
    setLayout(rowLayout);
    setMinimumWidth(minWidth);

    // Connected last, so that filling in the first value reports nothing. textEdited fires for
    // typing only, so the setText() in rename() does not lead back into nameEdited().
    connect(nameEdit, &QLineEdit::textEdited, this, &varWidget::nameEdited);
    connect(valueBox, &QDoubleSpinBox::valueChanged, this, &varWidget::valueHasChanged);
}

QString varWidget::name() const {
    return nameEdit->text();
}

void varWidget::rename(QString newName, QString forceOldName) {
    if (!forceOldName.isEmpty())
        currentName = forceOldName;
    newName = cleanName(newName);
    nameEdit->setText(newName);
    if (newName != currentName) {
        const QString oldName = currentName;
        // Stored before the signal, because a slot may call rename() on this row again to settle a
        // clash; storing it afterwards would overwrite the name set there.
        currentName = newName;
        emit renamed(oldName, newName, this);
    }
}

void varWidget::changeValue(calc::real newValue) {
    valueBox->setValue(newValue);
}

void varWidget::nameEdited(QString newName) {
    rename(newName, QString());
}

void varWidget::valueHasChanged(double newValue) {
    emit valueChanged(nameEdit->text(), newValue);
}
