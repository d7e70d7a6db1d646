#pragma once

// Empties the engine's shared tables of variables and functions and its call stack, which
// outlive every calculator and service, and the names changed in them; tests start from empty
// ones.

#include "engine/calculator.h"

namespace testsupport {

inline void clearEngineTables() {
    while (!calc::calculator::getVariables().empty()) {
        calc::calculator::deleteVariable(calc::calculator::getVariables().begin()->first);
    }
    while (!calc::calculator::getFunctions().empty()) {
        calc::calculator::deleteFunction(calc::calculator::getFunctions().begin()->first);
    }
    calc::userDefinedMathFunction::callStack.clear();
    calc::calculator::takeChangedNames();
}

} // namespace testsupport
