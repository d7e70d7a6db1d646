#pragma once

#include "service/outputtype.h"
#include "service/qtcalc.h"

#include <QWidget>

class QEvent;
class QMenu;
class QToolButton;

// Two small buttons beside the error line that show the current output type and angle unit.
// The first opens the given menu of output types; the second switches between degrees and
// radians (angleClicked). They show what they are told, so the window's choice stays the one
// place that decides.
class modeIndicator : public QWidget {
    Q_OBJECT

public:
    // outputMenu (the window's output-type menu) is shown by the first button.
    modeIndicator(QMenu *outputMenu, QWidget *parent = nullptr);

    void showOutputType(outputType type);
    void showAngle(angleType type);

signals:
    // The angle button was clicked.
    void angleClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Sets the texts, tool tips and accessible names in the current language.
    void retranslate();

    QToolButton *outputButton;
    QToolButton *angleButton;
    outputType shownType = outputAuto;
    angleType shownAngle = angleRadians;
};
