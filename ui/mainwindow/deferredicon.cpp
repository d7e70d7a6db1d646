/*
 * Hands Qt an icon whose engine holds a callback instead of pictures. The first paint, pixmap or
 * size query runs the callback through made(), and the engine forwards this and later queries to
 * the icon it gave.
 */
#include "ui/mainwindow/deferredicon.h"

#include <QIconEngine>

#include <utility>

namespace {

class deferredIconEngine : public QIconEngine {
public:
    explicit deferredIconEngine(std::function<QIcon()> make) : make(std::move(make)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return made().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return made().availableSizes(mode, state);
    }
    QIconEngine *clone() const override {
        auto *copy = new deferredIconEngine(make);
        // Cloned after the first use, make is empty and this finished icon serves the copy.
        copy->icon = icon;
        return copy;
    }

private:
    const QIcon &made() {
        if (make) {
            icon = make();
            // An empty make marks the icon as made, even a null one, and releases what the
            // callback captured.
            make = nullptr;
        }
        return icon;
    }

    std::function<QIcon()> make;
    QIcon icon;
};

} // namespace

QIcon deferredIcon(std::function<QIcon()> make) {
    // The QIcon owns the engine and deletes it.
    return QIcon(new deferredIconEngine(std::move(make)));
}
