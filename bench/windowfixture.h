#pragma once

#include <vector>

class QLineEdit;
class QPushButton;
class QTemporaryDir;
class MainWindow;

// What the window benchmarks share: a data folder holding many names, the real window started
// on it, and how their times are taken.
namespace windowFixture {

constexpr int variableCount = 1000;
constexpr int functionCount = 100;

// Makes directory the current folder, with a settings.ini that turns the automatic update
// check off and a state file of variableCount variables and functionCount functions, which
// the window loads at start-up. False when any of it fails.
bool prepareFolder(const QTemporaryDir &directory);

// Shows window and finds its input line and fx button; false when it is not shown or lacks
// either.
bool show(MainWindow &window, QLineEdit **input, QPushButton **showDialog);

// Handles everything the last action posted, painting included.
void settle();

double median(std::vector<double> times);

} // namespace windowFixture
