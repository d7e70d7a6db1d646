#include "ui/mainwindow/stylepictures.h"

#include "ui/mainwindow/deferredicon.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// The style it is made on, but for the picture of a menu bar's extension button, which is made
// when first shown.
class deferredPicturesStyle : public QProxyStyle {
public:
    explicit deferredPicturesStyle(QStyle *base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton && option == nullptr) {
            return deferredIcon([base = QPointer<QStyle>(baseStyle()), which] {
                return base != nullptr ? base->standardIcon(which) : QIcon();
            });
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
