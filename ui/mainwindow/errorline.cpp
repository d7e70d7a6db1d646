#include "ui/mainwindow/errorline.h"

#include "desktop/errorcolour.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QPalette>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

namespace {

const int fadeInterval = 75; // milliseconds per fade step of 10 %

} // namespace

errorLine::errorLine(QWidget *parent) : QPushButton(parent) {}

void errorLine::setDescribed(QWidget *described) {
    describedWidget = described;
}

void errorLine::setSentence(const QString &sentence) {
    setText(sentence);
    // A button takes an ampersand in its text as the mark of an Alt shortcut; a sentence is
    // shown as written and has none.
    setShortcut(QKeySequence());
    setToolTip(sentence);
    setAccessibleDescription(sentence);
    if (describedWidget != nullptr && isEnabled()) {
        describedWidget->setAccessibleDescription(sentence);
    }
}

void errorLine::fadeIn(const QString &sentence) {
    // Enabled first: a shown sentence describes the described widget as well.
    setEnabled(true);
    setSentence(sentence);
    showAt(0, QStringLiteral("width:100%;"));
    startFade(&errorLine::fadeInStep);
}

void errorLine::fadeOut() {
    startFade(&errorLine::fadeOutStep);
    setEnabled(false);
    if (describedWidget != nullptr) {
        // The described widget's own description (none: its tool tip) comes back.
        describedWidget->setAccessibleDescription(QString());
    }
}

void errorLine::fadeInStep() {
    errorMessageAlpha += 10;
    showAt(qMin(errorMessageAlpha, 100));
    if (errorMessageAlpha >= 100) {
        releaseFadeTimer();
        errorMessageAlpha = 100;
    }
}

void errorLine::fadeOutStep() {
    errorMessageAlpha -= 10;
    showAt(qMax(errorMessageAlpha, 0));
    if (errorMessageAlpha <= 0) {
        setSentence(QString());
        releaseFadeTimer();
        errorMessageAlpha = 0;
    }
}

void errorLine::backgroundChanged() {
    if (errorMessageAlpha > 0) {
        showAt(errorMessageAlpha);
    }
}

void errorLine::showAt(int alpha, const QString &extra) {
    errorMessageAlpha = alpha;
    shownRed = errorRedOn(window()->palette().color(QPalette::Window));
    setStyleSheet(QStringLiteral("color:rgba(%1,%2,%3,%4%);font-weight:bold;")
                      .arg(shownRed.red())
                      .arg(shownRed.green())
                      .arg(shownRed.blue())
                      .arg(alpha) +
                  extra);
}

void errorLine::startFade(void (errorLine::*step)()) {
    releaseFadeTimer();
    errorMessageTimer = new QTimer(this);
    connect(errorMessageTimer, &QTimer::timeout, this, step);
    errorMessageTimer->start(fadeInterval);
}

void errorLine::releaseFadeTimer() {
    if (errorMessageTimer == nullptr) {
        return;
    }
    // The step that ends a fade runs inside the timer's own notification, so the timer is
    // only stopped here and deleted once control is back in the event loop.
    errorMessageTimer->stop();
    errorMessageTimer->deleteLater();
    errorMessageTimer = nullptr;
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
