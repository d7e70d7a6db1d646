/*
 * Turns version text into numbers and back, and orders versions. fromString reads the four numbers
 * through readNumber into locals and assigns the fields only once the whole text has passed, so a
 * failed parse changes nothing. The comparisons rest on orderKey by way of < or ==, which keeps
 * them consistent with each other.
 */
#include "updates/version.h"

#include <tuple>

namespace {

// Reads one run of ASCII decimal digits starting at position, as an unsigned 16-bit number.
// Leading zeros are allowed; an empty run or a value above 65535 fails.
bool readNumber(const QString &text, qsizetype &position, quint16 &number) {
    const qsizetype start = position;
    quint32 value = 0;
    while (position < text.size()) {
        const char16_t c = text.at(position).unicode();
        if (c < u'0' || c > u'9') {
            break;
        }
        value = value * 10 + (c - u'0');
        // Tested after each digit, so value is at most 65535 before the next step and cannot
        // overflow 32 bits. "70000" passes as 7000 and fails at its fifth digit.
        if (value > 0xFFFF) {
            return false;
        }
        ++position;
    }
    if (position == start) {
        return false;
    }
    number = static_cast<quint16>(value);
    return true;
}

auto orderKey(const version &v) {
    // A pre-release sorts first, so the mark counts inverted.
    return std::make_tuple(v.getMajorNumber(), v.getMinorNumber(), v.getBuildNumber(),
                           v.getRevisionNumber(), !v.getPreRelease());
}

} // namespace

version &version::setMajorNumber(quint16 value) {
    majorNumber = value;
    return *this;
}

version &version::setMinorNumber(quint16 value) {
    minorNumber = value;
    return *this;
}

version &version::setBuildNumber(quint16 value) {
    buildNumber = value;
    return *this;
}

version &version::setRevisionNumber(quint16 value) {
    revisionNumber = value;
    return *this;
}

version &version::setPreRelease(bool value) {
    preRelease = value;
    return *this;
}

bool version::fromString(const QString &text) {
    if (text.size() < 7 || text.count(u'.') != 3) {
        return false;
    }

    quint16 numbers[4];
    qsizetype position = 0;
    for (int index = 0; index < 4; ++index) {
        if (!readNumber(text, position, numbers[index])) {
            return false;
        }
        if (index < 3) {
            if (position >= text.size() || text.at(position) != u'.') {
                return false;
            }
            ++position;
        }
    }

    bool mark = preRelease;
    if (position < text.size()) {
        if (text.at(position) != u' ') {
            return false;
        }
        ++position;
        // A space with nothing after it clears the mark, whereas a text ending at the fourth
        // number keeps it.
        mark = position < text.size() && text.at(position) == u'1';
    }

    majorNumber = numbers[0];
    minorNumber = numbers[1];
    buildNumber = numbers[2];
    revisionNumber = numbers[3];
    preRelease = mark;
    return true;
}

QString version::toString() const {
    QString text = QString::number(majorNumber) + u'.' + QString::number(minorNumber) + u'.' +
                   QString::number(buildNumber) + u'.' + QString::number(revisionNumber);
    if (preRelease) {
        text += QStringLiteral(" 1");
    }
    return text;
}

bool version::operator<(const version &other) const {
    return orderKey(*this) < orderKey(other);
}

bool version::operator>(const version &other) const {
    return other < *this;
}

bool version::operator<=(const version &other) const {
    return !(other < *this);
}

bool version::operator>=(const version &other) const {
    return !(*this < other);
}

bool version::operator==(const version &other) const {
    return orderKey(*this) == orderKey(other);
}

bool version::operator!=(const version &other) const {
    return !(*this == other);
}
