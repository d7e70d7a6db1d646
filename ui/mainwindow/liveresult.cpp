#include "ui/mainwindow/liveresult.h"

#include "service/qtcalc.h"
#include "ui/mainwindow/errorline.h"
#include "ui/mainwindow/expressioninput.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QTimer>

namespace {

// Draws its text in the palette's muted placeholder colour and normal weight, whatever the error
// line beneath it sets for its sentence, and nothing while that line shows a sentence (also
// while the sentence fades out): each step of a fade repaints the line and, with it, this
// label on top of it. The colour is set when the label first has a text to show: a window
// that never shows a live result needs no style sheet for it.
class resultLabel : public QLabel {
public:
    explicit resultLabel(errorLine *line) : QLabel(line), line(line) {
        setObjectName(QStringLiteral("liveResult"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        // The desktop's font, not the error line's larger one, which is its sentence's.
        setFont(QApplication::font());
    }

    // Shows newText (empty: nothing) in the muted colour.
    void showText(const QString &newText) {
        if (!newText.isEmpty() && !muted) {
            mute();
        }
        setText(newText);
        setVisible(!newText.isEmpty());
    }

protected:
    void paintEvent(QPaintEvent *event) override {
        if (line->text().isEmpty()) {
            QLabel::paintEvent(event);
        }
    }
    void changeEvent(QEvent *event) override {
        QLabel::changeEvent(event);
        // A new palette (dark or light) mutes the text in its own placeholder colour.
        if (event->type() == QEvent::PaletteChange && muted && !muting) {
            mute();
        }
    }

private:
    void mute() {
        muted = true;
        muting = true;
        const QColor colour = line->window()->palette().color(QPalette::PlaceholderText);
        setStyleSheet(QStringLiteral("color:rgba(%1,%2,%3,%4);font-weight:normal;")
                          .arg(colour.red())
                          .arg(colour.green())
                          .arg(colour.blue())
                          .arg(colour.alpha()));
        muting = false;
    }

    errorLine *line;
    bool muted = false;
    bool muting = false;
};

} // namespace

liveResult::liveResult(expressionInput *input, errorLine *line, QTCalc *service,
                       QAction *switchEntry)
    : QObject(line), input(input), line(line), service(service), switchEntry(switchEntry),
      label(new resultLabel(line)) {
    label->hide();
    label->setGeometry(line->rect());
    line->installEventFilter(this);
    connect(input, &QLineEdit::textChanged, this, &liveResult::refresh);
    connect(switchEntry, &QAction::toggled, this, &liveResult::refresh);
}

QString liveResult::shown() const {
    return text;
}

void liveResult::refresh() {
    const QString expression = input->text();
    if (!switchEntry->isChecked() || expression.trimmed().isEmpty() || input->holdsFreshResult()) {
        show(QString());
        return;
    }
    show(service->preview(expression));
}

void liveResult::show(const QString &newText) {
    text = newText;
    static_cast<resultLabel *>(label)->showText(text);
    follow();
}

void liveResult::follow() {
    // The error line describes the input line while it shows a sentence.
    if (!line->isEnabled() || line->text().isEmpty()) {
        input->setAccessibleDescription(text);
    }
}

bool liveResult::eventFilter(QObject *watched, QEvent *event) {
    if (watched == line) {
        if (event->type() == QEvent::Resize) {
            label->setGeometry(line->rect());
        } else if (event->type() == QEvent::EnabledChange) {
            // The error line gives the description back after this notice: the live result
            // takes it once the line is done.
            QTimer::singleShot(0, this, &liveResult::follow);
        }
    }
    return QObject::eventFilter(watched, event);
}
