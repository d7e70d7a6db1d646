#include "ui/dialogs/entryrow.h"

#include "desktop/names.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>

#include <cmath>

namespace {

// Values as the rows hold them: a NaN stays the same NaN rather than differing from itself.
bool sameValue(const QVariant &a, const QVariant &b) {
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    return a == b;
}

} // namespace

entryRow::entryRow(const QString &name, const QString &shownName, const QVariant &value,
                   QWidget *valueEditor, int nameStretch, int valueStretch, QWidget *parent,
                   int minWidth)
    : QWidget(parent), nameEdit(new QLineEdit(this)), currentName(name), shownValue(value) {
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setText(shownName);

    auto *rowLayout = new QHBoxLayout;
    rowLayout->setSizeConstraint(QLayout::SetFixedSize);
    rowLayout->addWidget(nameEdit, nameStretch);
    rowLayout->addWidget(valueEditor, valueStretch);
    setLayout(rowLayout);
    setMinimumWidth(minWidth);

    connect(nameEdit, &QLineEdit::textEdited, this, &entryRow::nameEdited);
}

QString entryRow::name() const {
    return nameEdit->text();
}

void entryRow::showValue(const QVariant &value) {
    if (sameValue(value, shownValue)) {
        return;
    }
    shownValue = value;
    displayValue(value);
}

void entryRow::showName(const QString &name) {
    currentName = name;
    if (nameEdit->text() != name) {
        nameEdit->setText(name);
    }
    retranslate();
}

void entryRow::rename(QString newName, QString forceOldName) {
    if (!forceOldName.isEmpty()) {
        currentName = forceOldName;
    }
    newName = cleanName(newName);
    // An unchanged text keeps the editor's undo steps.
    if (nameEdit->text() != newName) {
        nameEdit->setText(newName);
    }
    if (newName != currentName) {
        const QString oldName = currentName;
        currentName = newName;
        retranslate();
        emit renamed(oldName, newName, this);
    }
}

void entryRow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
}

void entryRow::nameEdited(const QString &text) {
    // Where the caret stands among the characters the name rule keeps.
    const int caret = keptLength(text, nameEdit->cursorPosition());
    const int kept = keptLength(text, static_cast<int>(text.size()));
    const QString cleaned = cleanName(text);
    // The list may give the row a free name, or the calculator keep the old one, before this
    // returns.
    rename(text, QString());
    const QString shown = nameEdit->text();
    if (kept == 0) {
        // "noName" (or a free variant of it) stands in for an emptied name: it is selected,
        // with the caret at its start, so that typing replaces it.
        nameEdit->setSelection(static_cast<int>(shown.size()), -static_cast<int>(shown.size()));
    } else if (caret == cleaned.size() && shown.size() > cleaned.size() &&
               shown.startsWith(cleaned)) {
        // A number made the name free: the caret stays where the user typed and the number is
        // selected, so that the next key replaces it ("pi" clashing, then "e", gives "pie").
        nameEdit->setSelection(static_cast<int>(shown.size()),
                               caret - static_cast<int>(shown.size()));
    } else {
        nameEdit->setCursorPosition(qMin(caret, static_cast<int>(shown.size())));
    }
}
