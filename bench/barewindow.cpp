// The yardstick of the window program's cold start: a bare Qt main window with what Tarnivox
// shows at first sight (a line edit, a button and four menus) and nothing else. bench/coldstart
// starts it and the real program in turn and compares the two.
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto *central = new QWidget(&window);
    auto *layout = new QHBoxLayout(central);
    layout->addWidget(new QLineEdit(central));
    layout->addWidget(new QPushButton(QStringLiteral("Ok"), central));
    window.setCentralWidget(central);
    for (const char *title : {"&File", "&Calculations", "&Settings", "&Help"}) {
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    }
    window.show();
    return application.exec();
}
