/*
 * Gathers changes into one delayed write through a single-shot timer, which the first unsaved
 * change starts.
 */
#include "desktop/delayedsave.h"

#include <QTimer>

#include <utility>

delayedSave::delayedSave(std::function<bool()> save, int delay, QObject *parent)
    : QObject(parent), write(std::move(save)), timer(new QTimer(this)) {
    timer->setSingleShot(true);
    timer->setInterval(delay);
    connect(timer, &QTimer::timeout, this, &delayedSave::save);
}

void delayedSave::changed() {
    // A running timer is not restarted, so steady changes cannot keep postponing the save.
    if (!held && !timer->isActive()) {
        timer->start();
    }
}

void delayedSave::setHeld(bool hold) {
    // Holding leaves the timer alone: a save already due still runs.
    held = hold;
}

bool delayedSave::saveNow() {
    timer->stop();
    return write();
}

void delayedSave::save() {
    if (write()) {
        failureSaid = false;
    } else if (!failureSaid) {
        failureSaid = true;
        emit failed();
    }
}
