#include "ui/mainwindow/errorline.h"

#include "desktop/errorcolour.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPalette>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <QTimer>

namespace {

const int fadeInterval = 75; // milliseconds per fade step of 10 %
// The smallest pixel size a sentence on two lines is drawn in.
const int leastPixelSize = 9;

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

QRect errorLine::textRoom() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    return QRect(contents.left(), 0, contents.width(), height());
}

errorLine::arrangement errorLine::arranged() const {
    const QString sentence = text();
    if (sentence.isEmpty()) {
        return {font(), {}};
    }
    const int width = textRoom().width();
    if (fontMetrics().horizontalAdvance(sentence) <= width) {
        return {font(), {sentence}};
    }
    // Two lines in the largest font whose two lines fit the height and hold the sentence;
    // at the least size, what the second line cannot hold is elided.
    QFont smaller = font();
    int pixels = QFontInfo(smaller).pixelSize();
    smaller.setPixelSize(pixels);
    while (pixels > leastPixelSize && 2 * QFontMetrics(smaller).lineSpacing() > height()) {
        smaller.setPixelSize(--pixels);
    }
    for (;; smaller.setPixelSize(--pixels)) {
        const QFontMetrics metrics(smaller);
        if (metrics.horizontalAdvance(sentence) <= width) {
            return {smaller, {sentence}};
        }
        // The first line ends where the words no longer fit; the second holds the rest.
        QTextLayout layout(sentence, smaller);
        QTextOption wrapping;
        wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(wrapping);
        layout.beginLayout();
        QTextLine first = layout.createLine();
        first.setLineWidth(width);
        layout.endLayout();
        const int firstLength = first.textLength();
        const QString rest = sentence.mid(firstLength).trimmed();
        const bool restFits = metrics.horizontalAdvance(rest) <= width;
        if (restFits || pixels <= leastPixelSize) {
            return {smaller,
                    {sentence.left(firstLength).trimmed(),
                     restFits ? rest : metrics.elidedText(rest, Qt::ElideRight, width)}};
        }
    }
}

void errorLine::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The button without its text, then the sentence in the font and lines it was measured
    // in: the style would draw it in the button's own font.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const arrangement shown = arranged();
    if (shown.lines.isEmpty()) {
        return;
    }
    painter.setFont(shown.font);
    painter.setPen(palette().color(QPalette::ButtonText));
    // A sentence is shown as it is: an ampersand is no mnemonic here.
    painter.drawText(textRoom(), Qt::AlignCenter, shown.lines.join(QLatin1Char('\n')));
}
