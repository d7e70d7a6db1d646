/*
 * An input box that holds a number apart from the text shown for it. Typing only recolours the
 * text; finishEdit() reads it when editing ends, the box loses focus or is hidden, or an arrow
 * step begins, and either stores the number or puts the old text back. Changes to the number pass
 * through store(), which sends no signal, so callers compare old and new first and emit
 * valueChanged() afterwards.
 */
#include "ui/dialogs/numberbox.h"

#include "engine/format.h"
#include "engine/literals.h"
#include "engine/token.h"

#include <QLineEdit>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

// Plain == would call 0 and -0 the same and a NaN different from itself. Here 0 and -0 differ, and
// two NaNs match, so setting NaN again sends no signal.
bool sameNumber(calc::real a, calc::real b) {
    return a == b ? std::signbit(a) == std::signbit(b) : std::isnan(a) && std::isnan(b);
}

} // namespace

numberBox::numberBox(calc::real value, QWidget *parent) : QAbstractSpinBox(parent), current(value) {
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    lineEdit()->setText(numberText(value));
    // textEdited comes only from the user's typing, not from setText(), so text written by store()
    // does not come back through here.
    connect(lineEdit(), &QLineEdit::textEdited, this, &numberBox::textEdited);
    connect(this, &QAbstractSpinBox::editingFinished, this, &numberBox::finishEdit);
}

QSize numberBox::sizeHint() const {
    QSize hint = QAbstractSpinBox::sizeHint();
    const int text = fontMetrics().horizontalAdvance(QStringLiteral("-2.22044604925031e-16 "));
    hint.setWidth(qMax(hint.width(), text + hint.height() + 8));
    return hint;
}

QSize numberBox::minimumSizeHint() const {
    return sizeHint();
}

void numberBox::setDecimalMark(calc::decimalMark newMark) {
    if (newMark != mark) {
        mark = newMark;
        lineEdit()->setText(numberText(current, mark));
    }
}

bool numberBox::readNumber(const QString &text, calc::real *value, calc::decimalMark mark) {
    const QByteArray latin = text.trimmed().toLatin1();
    // Characters outside Latin-1 do not survive the conversion and back, so text holding them is
    // refused before it is read.
    if (latin.isEmpty() || QString::fromLatin1(latin) != text.trimmed()) {
        return false;
    }
    const std::string word = latin.toLower().toStdString();
    // What the calculator writes for infinities and NaN reads back as those values.
    for (const char *written : {"inf", "-inf", "nan", "-nan"}) {
        if (word == written) {
            *value = calc::parseNumber(word);
            return true;
        }
    }
    calc::calculator reader(latin.toStdString());
    reader.mark = mark;
    reader.tokenize();
    // The whole text must be a single literal. Empty results, several tokens and tokens of another
    // type are refused, and value is written only when true is returned.
    if (!reader.errors.empty() || reader.tokens.size() != 1 ||
        reader.tokens.front().type != calc::tokenLiteral) {
        return false;
    }
    try {
        *value = reader.operandValue(reader.tokens.front());
    } catch (...) {
        return false;
    }
    return true;
}

QString numberBox::numberText(calc::real value, calc::decimalMark mark) {
    std::string text = calc::realToString(value, calc::formatAuto, -1);
    if (mark == calc::decimalMark::comma) {
        std::replace(text.begin(), text.end(), '.', ',');
    }
    return QString::fromStdString(text);
}

void numberBox::setValue(calc::real value) {
    const bool changed = !sameNumber(value, current);
    store(value);
    if (changed) {
        emit valueChanged(current);
    }
}

void numberBox::store(calc::real value) {
    current = value;
    stepping = false;
    lineEdit()->setText(numberText(value, mark));
    showValidity(true);
}

void numberBox::stepBy(int steps) {
    if (!std::isfinite(current)) {
        return;
    }
    // Steps go from the value stored: text being typed is taken first when it is a number.
    finishEdit();
    // An unedited text leaves the run going through finishEdit(), while a typed number ends it and
    // the next run starts there. Each result is start plus count: from 0.1, three steps up and
    // three down give 0.1 + 0, with no rounding error gathered on the way.
    if (!stepping) {
        stepStart = current;
        stepCount = 0;
    }
    stepCount += steps;
    const calc::real stepped = stepStart + stepCount;
    const calc::real start = stepStart;
    const double count = stepCount;
    const bool changed = !sameNumber(stepped, current);
    store(stepped);
    // store() has just ended the run, so it is resumed here, before the signal: a slot that calls
    // setValue() can then still end it.
    stepping = true;
    stepStart = start;
    stepCount = count;
    if (changed) {
        emit valueChanged(current);
    }
}

QAbstractSpinBox::StepEnabled numberBox::stepEnabled() const {
    if (isReadOnly() || !std::isfinite(current)) {
        return StepNone;
    }
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State numberBox::validate(QString &input, int &) const {
    calc::real value;
    // Anything may stand while it is typed; only a number is ever stored.
    return readNumber(input, &value, mark) ? QValidator::Acceptable : QValidator::Intermediate;
}

void numberBox::fixup(QString &input) const {
    input = numberText(current, mark);
}

void numberBox::textEdited(const QString &text) {
    calc::real value;
    showValidity(readNumber(text, &value, mark));
}

void numberBox::showValidity(bool valid) {
    QPalette colours = lineEdit()->palette();
    // The normal colour is taken from the box's own palette, since the line edit's may still hold
    // the red.
    colours.setColor(QPalette::Text, valid ? palette().color(QPalette::Text) : QColor(Qt::red));
    lineEdit()->setPalette(colours);
    lineEdit()->setProperty("invalidNumber", !valid);
}

void numberBox::finishEdit() {
    const QString text = lineEdit()->text();
    calc::real value;
    if (!readNumber(text, &value, mark)) {
        // Refused: the stored value comes back.
        store(current);
        return;
    }
    // The text shown for the stored value, left as it was or typed again, is no edit of it.
    if (text.trimmed() == numberText(current, mark)) {
        // A third shows as 0.333333333333333, which reads back as a slightly different number;
        // returning here keeps the exact value.
        return;
    }
    // Compared before store() overwrites current. Another spelling of the same number only has its
    // text rewritten, without a signal.
    const bool changed = !sameNumber(value, current);
    store(value);
    if (changed) {
        emit valueChanged(current);
    }
}

void numberBox::focusOutEvent(QFocusEvent *event) {
    // Done before the base class, whose editingFinished may call finishEdit() again; by then the
    // text matches the stored value and that call changes nothing.
    finishEdit();
    QAbstractSpinBox::focusOutEvent(event);
}

void numberBox::hideEvent(QHideEvent *event) {
    // A dialog closed while a value was being typed keeps that value.
    finishEdit();
    QAbstractSpinBox::hideEvent(event);
}
