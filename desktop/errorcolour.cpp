/*
 * Picks a red for text by comparing relative luminances, each a weighted sum of linearised
 * channels.
 */
#include "desktop/errorcolour.h"

#include <cmath>
#include <iterator>

namespace {

// Relative luminance of a colour, 0 for black to 1 for white.
double luminance(const QColor &colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

double contrastRatio(const QColor &one, const QColor &other) {
    const double a = luminance(one);
    const double b = luminance(other);
    // The larger luminance goes on top, so the order of the arguments does not matter. White and
    // black give 1.05 / 0.05 = 21.
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

QColor errorRedOn(const QColor &background) {
    const QColor red(255, 0, 0);
    // Pure red has luminance 0.2126, so white (1) takes it here; black (0) goes on to the loop,
    // where red passes with 0.2626 / 0.05 = 5.25.
    if (luminance(background) >= luminance(red)) {
        return red;
    }
    const QColor lighterReds[] = {red, QColor(255, 90, 90), QColor(255, 130, 130),
                                  QColor(255, 165, 165)};
    for (const QColor &candidate : lighterReds) {
        if (contrastRatio(candidate, background) >= 4.5) {
            return candidate;
        }
    }
    return lighterReds[std::size(lighterReds) - 1];
}
