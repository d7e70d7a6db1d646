#pragma once

#include "updates/version.h"

class QObject;

namespace updates {

// The update checker is built as a module of its own, loaded on the first check, so that the
// network libraries it needs are not loaded when the program starts. The module exports one
// function under this name: it makes an updateChecker for the running version and returns it
// as a QObject without a parent, which the caller owns.
constexpr char checkerFactoryName[] = "tarnivoxCreateUpdateChecker";
using checkerFactory = QObject *(*)(const version &current);

} // namespace updates
