#include "ui/mainwindow/windowplace.h"

#include "desktop/windowplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

windowPlace::windowPlace(QWidget *window) : QObject(window), window(window) {
    window->installEventFilter(this);
}

void windowPlace::restore(const QByteArray &storedGeometry) {
    stored = storedGeometry;
    // restoreGeometry moves a window that would lie off every screen back onto one and
    // ignores data it cannot read; but it keeps a stored width up to 32,767 pixels and brings
    // back only windows that lie wholly off the screens: the place is fitted to the screen it
    // is on.
    if (stored.isEmpty() || !window->restoreGeometry(stored)) {
        return;
    }
    const QScreen *onScreen = window->screen();
    if (onScreen != nullptr) {
        window->setGeometry(
            fittedToScreen(window->geometry(), onScreen->availableGeometry(),
                           window->style()->pixelMetric(QStyle::PM_TitleBarHeight)));
    }
}

QByteArray windowPlace::toStore() const {
    // Wayland never tells a program where its window lies (Qt reports the origin), so a run
    // there keeps the stored position and stores only the size.
    if (onWayland()) {
        return withStoredPosition(window->saveGeometry(), stored);
    }
    return window->saveGeometry();
}

void windowPlace::limitsChanged() {
    QTimer::singleShot(0, this, &windowPlace::announceDecoratedHeight);
}

bool windowPlace::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window) {
        if (event->type() == QEvent::Show) {
            // The decorations are made with the platform window; their size is known once it
            // shows.
            limitsChanged();
            if (!stored.isEmpty() && !event->spontaneous() && !frameFitted) {
                frameFitted = true;
                QTimer::singleShot(0, this, &windowPlace::fitFrameToScreen);
            }
        } else if (event->type() == QEvent::LanguageChange) {
            // A new minimum width gives the platform window the contents' limits again.
            limitsChanged();
        }
    }
    return QObject::eventFilter(watched, event);
}

void windowPlace::fitFrameToScreen() {
    // The restored place was fitted before the window had a frame; with the frame known, the
    // whole window, frame included, is brought within the screen.
    const QScreen *onScreen = window->screen();
    if (onScreen == nullptr) {
        return;
    }
    const QRect frame = window->frameGeometry();
    const QRect available = onScreen->availableGeometry();
    if (available.contains(frame)) {
        return;
    }
    const QRect fitted = fittedToScreen(frame, available, 0);
    window->resize(qMax(window->minimumWidth(), window->width() - (frame.width() - fitted.width())),
                   window->height());
    window->move(fitted.topLeft());
}

void windowPlace::announceDecoratedHeight() {
    // On Wayland Qt draws the title bar and borders inside the window's own surface, but
    // announces the height limit of the contents alone. The limit it is told includes the
    // decorations.
    QWindow *handle = window->windowHandle();
    if (handle == nullptr || !onWayland()) {
        return;
    }
    const QMargins frame = handle->frameMargins();
    if (frame.top() + frame.bottom() <= 0 || window->maximumHeight() >= QWIDGETSIZE_MAX) {
        return;
    }
    QSize limit = handle->maximumSize();
    limit.setHeight(window->maximumHeight() + frame.top() + frame.bottom());
    handle->setMaximumSize(limit);
}
