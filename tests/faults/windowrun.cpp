// The window program's life in short, for valgrind: the main window starts offscreen, takes a
// few calculations through its input line, shows its history and its variables dialog, switches
// language and output type, and is closed, which saves both files into the current folder.

#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

void trigger(QWidget &window, const char *name) {
    if (QAction *action = window.findChild<QAction *>(QLatin1String(name))) {
        action->trigger();
    }
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    int exitCode = 0;
    {
        MainWindow window;
        window.show();
        QTimer::singleShot(0, &window, [&window] {
            QLineEdit *input = window.findChild<QLineEdit *>(QStringLiteral("calcInput"));
            QPushButton *ok = window.findChild<QPushButton *>(QStringLiteral("buttonOk"));
            if (input != nullptr && ok != nullptr) {
                const char *expressions[] = {"2*sin(30)", "x=0x1f+017", "1/0", "2x", "double(x)"};
                for (const char *expression : expressions) {
                    input->setText(QLatin1String(expression));
                    ok->click();
                }
            }
            if (QPushButton *dialog =
                    window.findChild<QPushButton *>(QStringLiteral("showVarsFuncs"))) {
                dialog->click();
            }
            trigger(window, "actionShow_history");
            trigger(window, "actionDutch");
            trigger(window, "actionHexadecimal");
            trigger(window, "actionEnglish");
            QTimer::singleShot(200, &window, &QWidget::close);
        });
        exitCode = application.exec();
    }
    return exitCode;
}
