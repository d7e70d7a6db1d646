#pragma once

#include "engine/calculator.h"

#include <QAbstractSpinBox>
#include <QSize>
#include <QString>

// The editor of a variable's value. It shows the value as the calculator writes results (15
// significant digits, exponent form for large and small numbers, "inf", "nan") and keeps the
// exact value behind that text: a value is only ever changed by the user's own edit. It takes
// whatever the calculator reads as one number ("1e5", "0x1F", "-2.5", "1:30", "inf") when
// the typing ends (Enter, leaving the box, closing its dialog); other text shows in red while
// it stands, is never stored, and gives way to the stored value when the typing ends. The arrows
// step by exactly 1: stepping back returns exactly to the value stepped from.
class numberBox : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit numberBox(calc::real value, QWidget *parent = nullptr);

    calc::real value() const { return current; }
    // Sets and shows the value; valueChanged() when it differs from the one held (a NaN does
    // not differ from a NaN).
    void setValue(calc::real value);

    // The decimal mark the box reads and writes (the point at first); the value shows anew.
    void setDecimalMark(calc::decimalMark newMark);

    // The value text reads as, when the calculator reads it as one number with mark.
    static bool readNumber(const QString &text, calc::real *value,
                           calc::decimalMark mark = calc::decimalMark::point);
    // The text the calculator writes for value with mark.
    static QString numberText(calc::real value, calc::decimalMark mark = calc::decimalMark::point);

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    // Wide enough for the longest text the calculator writes for a number.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(calc::real value);

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void textEdited(const QString &text);
    // Leaving the box or Enter: text that is no number gives way to the stored value.
    void finishEdit();
    void showValidity(bool valid);
    // Stores value and shows it, without a signal; ends a run of steps.
    void store(calc::real value);

    calc::real current;
    calc::decimalMark mark = calc::decimalMark::point;
    // A run of arrow steps counts from where it started, so that steps back return to the
    // start exactly.
    bool stepping = false;
    calc::real stepStart = 0;
    double stepCount = 0;
};
