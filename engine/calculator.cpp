/*
 * Keeps one table of variables and one of functions, shared by all calculator objects, next to
 * each object's own expression, tokens and errors. New text only resets that per-object state;
 * tokenizing waits until it is asked for. Setting, deleting, renaming and merging entries also
 * note the names touched in a shared record, which takeChangedNames hands over and starts afresh.
 * The function table holds plain pointers, and a function marked owned is deleted when its entry
 * is replaced or removed.
 */
#include "engine/calculator.h"

#include <utility>

namespace calc {

calculator::variableTable calculator::variables;
calculator::functionTable calculator::functions;
changedNames calculator::changes;
int calculator::evaluationDepth = 0;

calculator::calculator(const std::string &expression, bool ownsFunctions)
    : expression(expression), tokenized(false), ownsFunctions(ownsFunctions) {}

// Only a calculator made with ownsFunctions frees the shared functions. Their names stay in the
// table with null pointers, so code that reads the table must test for null.
calculator::~calculator() {
    if (!ownsFunctions) {
        return;
    }
    for (auto &entry : functions) {
        if (entry.second && entry.second->owned) {
            delete entry.second;
            entry.second = nullptr;
        }
    }
}

void calculator::setExpression(const std::string &text) {
    expression = text;
    // Tokens and errors belong to the old text, so they go together with the flag.
    tokenized = false;
    errors.clear();
    tokens.clear();
}

real calculator::calculate(const std::string &text) {
    setExpression(text);
    return calculate();
}

real calculator::query(const std::string &text) {
    setExpression(text);
    return query();
}

void calculator::tokenizeIfNeeded() {
    if (!tokenized) {
        tokenize();
    }
}

// False until the text has been tokenized: before that, an empty error list proves nothing.
bool calculator::isValid() const {
    return tokenized && errors.empty();
}

// Variable table

const calculator::variableTable &calculator::getVariables() {
    return variables;
}

void calculator::setVariable(const std::string &name, real value) {
    variables[name] = value;
    noteChanged(changes.variables, name);
}

// Made for names arriving in ascending order: pass each returned position as the next hint. With a
// and c held and the hint at c, b goes in before c and c is returned; d then sorts after the hint,
// so it is looked up the ordinary way.
calculator::variableTable::const_iterator
calculator::setVariableInOrder(variableTable::const_iterator hint, const std::string &name,
                               real value) {
    const auto placed = hint != variables.end() && hint->first < name
                            ? variables.insert_or_assign(name, value).first
                            : variables.insert_or_assign(hint, name, value);
    noteChanged(changes.variables, name);
    return std::next(placed);
}

bool calculator::variableExists(const std::string &name) {
    return variables.find(name) != variables.end();
}

bool calculator::deleteVariable(const std::string &name) {
    const auto found = variables.find(name);
    if (found == variables.end()) {
        return false;
    }
    // Noted before the erase: name may be the table's own key, gone after it.
    noteChanged(changes.variables, name);
    variables.erase(found);
    return true;
}

bool calculator::renameVariable(const std::string &oldName, const std::string &newName) {
    const auto old = variables.find(oldName);
    if (old == variables.end() || variables.count(newName)) {
        return false;
    }
    // Copied out because the erase below invalidates old.
    const real value = old->second;
    noteChanged(changes.variables, oldName);
    noteChanged(changes.variables, newName);
    variables.erase(old);
    variables[newName] = value;
    return true;
}

// Function table

const calculator::functionTable &calculator::getFunctions() {
    return functions;
}

void calculator::setFunction(const std::string &name, mathFunction *function) {
    mathFunction *&slot = functions[name];
    // Setting the same pointer again must not delete it; a new name starts with a null slot.
    if (slot && slot->owned && slot != function) {
        delete slot;
    }
    slot = function;
    noteChanged(changes.functions, name);
}

mathFunction *calculator::getFunction(const std::string &name) {
    const auto found = functions.find(name);
    return found == functions.end() ? nullptr : found->second;
}

bool calculator::deleteFunction(const std::string &name) {
    const auto found = functions.find(name);
    if (found == functions.end()) {
        return false;
    }
    mathFunction *function = found->second;
    noteChanged(changes.functions, name);
    functions.erase(found);
    if (function && function->owned) {
        delete function;
    }
    return true;
}

bool calculator::renameFunction(const std::string &oldName, const std::string &newName) {
    const auto old = functions.find(oldName);
    if (old == functions.end() || functions.count(newName)) {
        return false;
    }
    mathFunction *function = old->second;
    noteChanged(changes.functions, oldName);
    noteChanged(changes.functions, newName);
    functions.erase(old);
    functions[newName] = function;
    return true;
}

void calculator::noteChanged(std::set<std::string> &list, const std::string &name) {
    if (!changes.everything) {
        list.insert(name);
    }
}

void calculator::takeTables(variableTable &&newVariables, functionTable &&newFunctions) {
    // Noted before the merge, while the new tables hold just the incoming names.
    if (!changes.everything) {
        for (const auto &entry : newVariables) {
            noteChanged(changes.variables, entry.first);
        }
        for (const auto &entry : newFunctions) {
            noteChanged(changes.functions, entry.first);
        }
    }
    // What is held and the new tables lack joins them; an entry the new tables hold wins.
    for (const auto &entry : variables) {
        // insert never overwrites: x=1, y=2 held and x=5 new give x=5, y=2.
        newVariables.insert(entry);
    }
    for (const auto &entry : functions) {
        const auto placed = newFunctions.insert(entry);
        mathFunction *replaced = entry.second;
        // A held function that lost its name to a different one is deleted here, as nothing else
        // in the table's handling would free it.
        if (!placed.second && replaced && replaced->owned && replaced != placed.first->second) {
            delete replaced;
        }
    }
    variables.swap(newVariables);
    functions.swap(newFunctions);
    // After the swap these hold the former entries; clearing drops the pointers without deleting
    // functions, which the merged table may still use.
    newVariables.clear();
    newFunctions.clear();
}

void calculator::noteWholeChange() {
    // Single names are dropped, and noteChanged adds none while everything is set.
    changes = changedNames();
    changes.everything = true;
}

changedNames calculator::takeChangedNames() {
    changedNames taken;
    std::swap(taken, changes);
    return taken;
}

} // namespace calc
