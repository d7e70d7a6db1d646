#pragma once

#include <QPushButton>
#include <QSize>
#include <QString>

class QPaintEvent;

// The main window's error display: a flat button whose sentence never widens the window.
// What does not fit is drawn elided at the end; the whole sentence is the tool tip and the
// accessible description, and text() keeps it unshortened.
class errorLine : public QPushButton {
    Q_OBJECT

public:
    explicit errorLine(QWidget *parent = nullptr);

    // Shows sentence (empty: nothing), as text, tool tip and accessible description.
    void setSentence(const QString &sentence);

    // The height of a button; no width, so that a sentence never asks the layout for room.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
