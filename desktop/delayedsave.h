#pragma once

#include <QObject>

#include <functional>

class QTimer;

// Writes a file a few seconds after a change, so that a crash or a kill loses at most those
// seconds: changes that come while a save is due join it. A failed save is said once
// (failed), until a save succeeds again.
class delayedSave : public QObject {
    Q_OBJECT

public:
    // save writes the file and says whether it succeeded; delay is in milliseconds.
    delayedSave(std::function<bool()> save, int delay, QObject *parent = nullptr);

    // A change to save: the save follows delay milliseconds after the first unsaved change.
    // Nothing while held.
    void changed();
    // While held, changes are not changes to save (stored values being put back).
    void setHeld(bool held);
    // Saves at once in place of a due save, and says whether it succeeded; failed is not
    // emitted (used at close, where nobody could read it).
    bool saveNow();

signals:
    // A save failed; emitted once until a save succeeds again.
    void failed();

private:
    void save();

    std::function<bool()> write;
    QTimer *timer;
    bool held = false;
    bool failureSaid = false;
};
