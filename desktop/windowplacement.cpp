#include "desktop/windowplacement.h"

#include <QtEndian>

#include <vector>

namespace {

// The layout of QWidget::saveGeometry's data: a magic number and a version, then the frame
// rectangle and the normal geometry, the screen, two state bytes and the screen width, and
// from version 3 on the geometry; each rectangle as left, top, right and bottom (32 bits,
// most significant byte first).
constexpr quint32 geometryMagic = 0x1D9D0CB;
constexpr int frameAt = 8;
constexpr int normalAt = 24;
constexpr int geometryAt = 50;
constexpr int rectangleSize = 16;

// The offsets of the rectangles data holds; empty when it is no geometry this code knows.
std::vector<int> rectanglesOf(const QByteArray &data) {
    if (data.size() < normalAt + rectangleSize ||
        qFromBigEndian<quint32>(data.constData()) != geometryMagic) {
        return {};
    }
    const quint16 major = qFromBigEndian<quint16>(data.constData() + 4);
    if (major < 1 || major > 3) {
        return {};
    }
    std::vector<int> offsets{frameAt, normalAt};
    if (major >= 3 && data.size() >= geometryAt + rectangleSize) {
        offsets.push_back(geometryAt);
    }
    return offsets;
}

qint32 number(const QByteArray &data, int at) {
    return qFromBigEndian<qint32>(data.constData() + at);
}

void setNumber(QByteArray &data, int at, qint32 value) {
    qToBigEndian<qint32>(value, data.data() + at);
}

} // namespace

QRect fittedToScreen(const QRect &window, const QRect &available, int titleBarHeight) {
    if (available.isEmpty() || !window.isValid()) {
        return window;
    }
    const int top = available.top() + qMax(0, qMin(titleBarHeight, available.height() / 2));
    const int width = qMin(window.width(), available.width());
    const int height = qMin(window.height(), available.bottom() + 1 - top);
    // qMax last: a window as large as the screen starts at its top left corner.
    const int left = qMax(available.left(), qMin(window.left(), available.right() + 1 - width));
    const int y = qMax(top, qMin(window.top(), available.bottom() + 1 - height));
    return QRect(left, y, width, height);
}

QByteArray withStoredPosition(const QByteArray &current, const QByteArray &stored) {
    const std::vector<int> storedRectangles = rectanglesOf(stored);
    const std::vector<int> currentRectangles = rectanglesOf(current);
    if (storedRectangles.empty()) {
        return current;
    }
    if (currentRectangles.empty()) {
        return stored;
    }
    QByteArray merged = current;
    for (const int at : currentRectangles) {
        // Older data has no geometry of its own: its normal geometry stands in.
        const int from = (at == geometryAt && storedRectangles.size() < 3) ? normalAt : at;
        const qint32 left = number(stored, from);
        const qint32 top = number(stored, from + 4);
        const qint32 width = number(current, at + 8) - number(current, at);
        const qint32 height = number(current, at + 12) - number(current, at + 4);
        setNumber(merged, at, left);
        setNumber(merged, at + 4, top);
        setNumber(merged, at + 8, left + width);
        setNumber(merged, at + 12, top + height);
    }
    return merged;
}
