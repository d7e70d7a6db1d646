#pragma once

#include <QColor>

// The contrast ratio of two colours, from 1 (the same luminance) to 21 (black on white), as
// the accessibility guidelines for text define it.
double contrastRatio(const QColor &one, const QColor &other);

// The red of the error sentence on a background: pure red wherever it is the darker of the
// two, otherwise the first of a few lighter reds that stands out clearly (contrast 4.5 : 1),
// or the lightest of them on backgrounds too light for any.
QColor errorRedOn(const QColor &background);
