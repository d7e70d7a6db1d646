#include "ui/mainwindow/stylepictures.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// A standard picture of style's, asked of it when it is first drawn or measured.
class deferredStandardIcon : public QIconEngine {
public:
    deferredStandardIcon(QStyle *style, QStyle::StandardPixmap which)
        : style(style), which(which) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return loaded().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return loaded().availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new deferredStandardIcon(style, which); }

private:
    const QIcon &loaded() {
        if (!read) {
            read = true;
            if (style != nullptr) {
                icon = style->standardIcon(which);
            }
        }
        return icon;
    }

    QPointer<QStyle> style;
    QStyle::StandardPixmap which;
    bool read = false;
    QIcon icon;
};

class deferredPicturesStyle : public QProxyStyle {
public:
    explicit deferredPicturesStyle(QStyle *base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton && option == nullptr) {
            return QIcon(new deferredStandardIcon(baseStyle(), which));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void deferStylePictures() {
    QStyle *chosen = QApplication::style();
    QStyle *base = chosen != nullptr ? QStyleFactory::create(chosen->name()) : nullptr;
    if (base != nullptr) {
        QApplication::setStyle(new deferredPicturesStyle(base));
    }
}
