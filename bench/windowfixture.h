#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QPushButton;
class MainWindow;

// What the window benchmarks share: a data folder holding many names, the real window started
// on it, and how their times are taken.
namespace windowFixture {

constexpr int variableCount = 1000;
constexpr int functionCount = 100;
// The large state the speed goals are set for, and their frame in milliseconds.
constexpr int manyVariables = 10000;
constexpr int manyFunctions = 1000;
constexpr double frame = 16.0;

// A benchmark's program: the application (on the offscreen platform unless one is named),
// and the window shown in a temporary current folder holding a settings.ini that turns the
// automatic update check off and a state file of variables variables ("v0", "v1", ...) and
// functions functions of two arguments ("f0", "f1", ...), which the window loads at start-up.
class benchWindow {
public:
    benchWindow(int &argc, char **argv, int variables = variableCount,
                int functions = functionCount);
    ~benchWindow();

    // Whether all of it came about: the folder, its files and the window shown with its input
    // line and fx button.
    bool started() const { return window != nullptr && input != nullptr && showDialog != nullptr; }

private:
    // Comes first: the platform is chosen before the application is made.
    struct platformChoice {
        platformChoice();
    } platform;
    QApplication application;
    QTemporaryDir directory;
    std::unique_ptr<MainWindow> made;

public:
    MainWindow *window = nullptr;
    QLineEdit *input = nullptr;
    QPushButton *showDialog = nullptr;
};

// Notes the paint of a widget that picks chooses; installed on the application or a widget.
class paintWatch : public QObject {
public:
    std::function<bool(QWidget *)> picks;
    bool painted = false;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
};

// Handles everything the last action posted, painting included.
void settle();

double median(std::vector<double> times);

} // namespace windowFixture
