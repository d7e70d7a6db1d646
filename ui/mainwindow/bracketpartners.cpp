/*
 * Colours the bracket beside the caret of a line edit, and its partner, without touching the text.
 * Each change of text or caret runs refresh, which picks the bracket, asks partner for its match
 * and compares the result with the marks kept from the last run. Only when something differs does
 * it store the new state and call show, which sends the line an input method event carrying
 * background formats. A palette change goes straight to show, since the marks hold positions and
 * not colours.
 */
#include "ui/mainwindow/bracketpartners.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPalette>
#include <QTextCharFormat>

namespace {

// How much of the mark's colour lies over the line's background.
const qreal pairShare = 0.35;
const qreal unpairedShare = 0.45;

QColor mixed(const QColor &base, const QColor &over, qreal share) {
    return QColor::fromRgbF(float(base.redF() + (over.redF() - base.redF()) * share),
                            float(base.greenF() + (over.greenF() - base.greenF()) * share),
                            float(base.blueF() + (over.blueF() - base.blueF()) * share));
}

bool isBracket(QChar character) {
    return character == QLatin1Char('(') || character == QLatin1Char(')');
}

} // namespace

bracketPartners::bracketPartners(QLineEdit *input) : QObject(input), input(input) {
    connect(input, &QLineEdit::textChanged, this, &bracketPartners::refresh);
    // An edit can fire both signals; the second refresh then finds the same marks, text and caret
    // and sends nothing.
    connect(input, &QLineEdit::cursorPositionChanged, this, &bracketPartners::refresh);
    input->installEventFilter(this);
}

int bracketPartners::partner(const QString &text, int position) {
    if (position < 0 || position >= text.size() || !isBracket(text.at(position))) {
        return -1;
    }
    const bool opens = text.at(position) == QLatin1Char('(');
    // Using step as the sign of the count lets one loop serve both directions. In "(a(b))" from
    // position 5, step is -1: depth goes to 1 at 5, 2 at 4, 1 at 2 and 0 at 0, so the partner is
    // 0.
    const int step = opens ? 1 : -1;
    int depth = 0;
    // Starts on the bracket itself, so depth is 1 before any other character is read and 0 can
    // only mean the match.
    for (int at = position; at >= 0 && at < text.size(); at += step) {
        const QChar character = text.at(at);
        if (character == QLatin1Char('(')) {
            depth += step;
        } else if (character == QLatin1Char(')')) {
            depth -= step;
        }
        if (depth == 0) {
            return at;
        }
    }
    return -1;
}

void bracketPartners::refresh() {
    const QString text = input->text();
    const int caret = input->cursorPosition();
    int bracket = -1;
    if (caret > 0 && caret <= text.size() && isBracket(text.at(caret - 1))) {
        bracket = caret - 1;
    } else if (caret < text.size() && isBracket(text.at(caret))) {
        bracket = caret;
    }
    std::vector<mark> now;
    if (bracket >= 0) {
        const int other = partner(text, bracket);
        if (other < 0) {
            now.push_back({bracket, false});
        } else {
            // Sorted by position, so the pair compares equal whichever of its two brackets the
            // caret touches.
            now.push_back({std::min(bracket, other), true});
            now.push_back({std::max(bracket, other), true});
        }
    }
    // The line keeps formats at their places while its text changes: marks are given anew
    // whenever they, or the text under them, changed.
    if (now != marks || (!marks.empty() && (text != markedText || caret != markedCaret))) {
        // Stored before show, which reads marks. An empty list is sent too: that clears the
        // colours when the caret leaves a bracket.
        marks = now;
        markedText = text;
        markedCaret = caret;
        show();
    }
}

void bracketPartners::show() {
    const QPalette &palette = input->palette();
    const QColor base = palette.color(QPalette::Base);
    QList<QInputMethodEvent::Attribute> formats;
    const int caret = input->cursorPosition();
    for (const mark &each : marks) {
        QTextCharFormat format;
        format.setBackground(each.paired
                                 ? mixed(base, palette.color(QPalette::Highlight), pairShare)
                                 : mixed(base, QColor(Qt::red), unpairedShare));
        // The line places formats relative to its caret.
        formats.append(QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat,
                                                    each.position - caret, 1, format));
    }
    // An empty preedit string with formats only colours the line; its text stays.
    QInputMethodEvent event(QString(), formats);
    QCoreApplication::sendEvent(input, &event);
}

bool bracketPartners::eventFilter(QObject *watched, QEvent *event) {
    if (watched == input && event->type() == QEvent::PaletteChange && !marks.empty()) {
        // Light or dark: the marks are mixed anew from the new palette.
        show();
    }
    // The event is passed on, so the line still handles its own palette change.
    return QObject::eventFilter(watched, event);
}
