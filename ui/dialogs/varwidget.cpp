/*
 * Joins the name editor of entryRow with a number box and turns changes of the box into the row's
 * valueChanged signal. Values typed or set through changeValue run through valueHasChanged; those
 * set through displayValue do not.
 */
#include "ui/dialogs/varwidget.h"

#include "desktop/names.h"
#include "ui/dialogs/numberbox.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace {

// The value editor, filled before the row connects to it.
numberBox *valueEditor(calc::real value) {
    auto *box = new numberBox(value);
    box->setObjectName(QStringLiteral("valueBox"));
    // The wheel alone never moves the focus into the box.
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

} // namespace

// A member cannot be set before entryRow is built, so the box is looked up afterwards by the
// object name valueEditor gave it. The two names must match, or valueBox is null when it is used
// below.
varWidget::varWidget(QString name, calc::real value, QWidget *parent, int minWidth)
    : entryRow(name, cleanName(name), value, valueEditor(value), 0, 0, parent, minWidth),
      valueBox(findChild<numberBox *>(QStringLiteral("valueBox"))) {
    retranslate();
    valueBox->installEventFilter(this);
    connect(valueBox, &numberBox::valueChanged, this, &varWidget::valueHasChanged);
}

void varWidget::changeValue(calc::real newValue) {
    valueBox->setValue(newValue);
}

void varWidget::displayValue(const QVariant &value) {
    // Blocked signals keep valueHasChanged from running, so a value that is only shown is not
    // reported back as an edit.
    const QSignalBlocker quiet(valueBox);
    valueBox->setValue(value.toDouble());
}

void varWidget::retranslate() {
    nameEdit->setToolTip(tr("Name of the variable"));
    valueBox->setToolTip(tr("Value of the variable"));
    nameEdit->setAccessibleName(tr("Name of variable %1").arg(knownName()));
    valueBox->setAccessibleName(tr("Value of %1").arg(knownName()));
}

bool varWidget::eventFilter(QObject *watched, QEvent *event) {
    if (watched != valueBox || event->type() != QEvent::Wheel || valueBox->hasFocus()) {
        return entryRow::eventFilter(watched, event);
    }
    // Without the focus the wheel belongs to the list the row stands in.
    for (QWidget *ancestor = parentWidget(); ancestor != nullptr;
         ancestor = ancestor->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(ancestor)) {
            QCoreApplication::sendEvent(area->viewport(), event);
            return true;
        }
    }
    // Ignored, the event is offered to the parent, while returning true still keeps the box from
    // changing its value.
    event->ignore();
    return true;
}

void varWidget::valueHasChanged(calc::real newValue) {
    valueEdited(newValue);
    emit valueChanged(knownName(), newValue);
}
