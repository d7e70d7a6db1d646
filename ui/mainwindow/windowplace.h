#pragma once

#include <QByteArray>
#include <QObject>

class QEvent;
class QWidget;

// Where the main window stands and how large it is, across runs and platforms: it puts the
// window back where settings.ini says, fitted to its screen (again once the frame is known),
// gives the geometry to store at close (on Wayland, which never says where a window lies, the
// stored position is kept), and tells a Wayland compositor the window's height limit with its
// decorations, so that a compositor that enforces it does not cut the window off.
class windowPlace : public QObject {
    Q_OBJECT

public:
    explicit windowPlace(QWidget *window);

    // Puts the window where stored (as QWidget::saveGeometry writes it) says, fitted to the
    // screen it lands on. Data that cannot be read changes nothing.
    void restore(const QByteArray &stored);
    // The geometry to store.
    QByteArray toStore() const;
    // Tells the compositor the window's height limit once the event loop is idle; called
    // whenever the window's limits change.
    void limitsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // On Wayland, tells the compositor the height limit with the decorations.
    void announceDecoratedHeight();
    // Brings the restored window, frame included, within its screen.
    void fitFrameToScreen();

    QWidget *window;
    // The geometry read at start-up, empty when there was none.
    QByteArray stored;
    // The restored place has been fitted again with the window's frame.
    bool frameFitted = false;
};
