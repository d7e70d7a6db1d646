#pragma once

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStringList>

class QPaintEvent;
class QTimer;

// The main window's error display: a flat button whose sentence never widens the window and
// fades in and out. A sentence too long for one line is drawn on two, in a font small enough
// that both fit the line's height (the window's height does not change); only what two lines
// cannot hold either is elided at the end. The whole sentence is the tool tip and the
// accessible description, and text() keeps it unshortened. The sentence is
// bold and red, in the red that suits the window's background (errorRedOn), at the opacity
// the fade has reached.
class errorLine : public QPushButton {
    Q_OBJECT

public:
    explicit errorLine(QWidget *parent = nullptr);

    // While a sentence is shown (from fadeIn until fadeOut), described carries it as its
    // accessible description as well: the error line never takes focus and screen readers are
    // not told of its changes, but they read out the focused widget's description.
    void setDescribed(QWidget *described);

    // Shows sentence (empty: nothing), as text, tool tip and accessible description.
    void setSentence(const QString &sentence);

    // Shows sentence, enabled, and fades it in from transparent, 10 % every 75 ms.
    void fadeIn(const QString &sentence);
    // Disables the line and fades the sentence out from where the fade stands; at 0 the
    // sentence goes.
    void fadeOut();
    // One step of each fade; the fade's timer runs them.
    void fadeInStep();
    void fadeOutStep();
    // A shown sentence takes the red that suits the window's background now.
    void backgroundChanged();

    // The red the sentence is shown in, and its opacity in percent.
    QColor colour() const { return shownRed; }
    int opacity() const { return errorMessageAlpha; }

    // The sentence's lines as drawn (none for no sentence), and the font they are drawn in.
    QStringList shownLines() const { return arranged().lines; }
    QFont shownFont() const { return arranged().font; }

    // The height of a button; no width, so that a sentence never asks the layout for room.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct arrangement {
        QFont font;
        QStringList lines;
    };
    // How the sentence is drawn at the present size.
    arrangement arranged() const;
    // Where the sentence is drawn: the button's contents across, its whole height down.
    QRect textRoom() const;

    // Stops the fade timer and releases it once its current notification has returned.
    void releaseFadeTimer();
    // Starts a new fade timer whose steps run step.
    void startFade(void (errorLine::*step)());
    // Colours the sentence in the background's red at opacity alpha percent; extra is added
    // to the style sheet.
    void showAt(int alpha, const QString &extra = QString());

    QWidget *describedWidget = nullptr;
    QTimer *errorMessageTimer = nullptr;
    int errorMessageAlpha = 0;
    QColor shownRed;
};
