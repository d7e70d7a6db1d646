#include "ui/errorline.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QStyleOptionButton>
#include <QStylePainter>

errorLine::errorLine(QWidget *parent) : QPushButton(parent) {}

void errorLine::setSentence(const QString &sentence) {
    setText(sentence);
    // A button takes an ampersand in its text as the mark of an Alt shortcut; a sentence is
    // shown as written and has none.
    setShortcut(QKeySequence());
    setToolTip(sentence);
    setAccessibleDescription(sentence);
}

QSize errorLine::sizeHint() const {
    return QSize(0, QPushButton::sizeHint().height());
}

QSize errorLine::minimumSizeHint() const {
    return QSize(0, QPushButton::minimumSizeHint().height());
}

void errorLine::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // A sentence is shown as it is: an ampersand is no mnemonic here.
    QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    option.text = shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    painter.drawControl(QStyle::CE_PushButton, option);
}
