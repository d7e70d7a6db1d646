#include "ui/mainwindow/mainwindowform.h"
#include "ui_mainwindow.h"

#include "desktop/languages.h"
#include "ui/mainwindow/deferredicon.h"
#include "ui/mainwindow/menuescape.h"
#include "ui/mainwindow/modeindicator.h"

#include <QActionGroup>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPixmap>

#include <cstddef>

namespace {

// A PNG picture from the resources. Read with its format named, it needs none of the image
// plugins, which Qt would otherwise load (all of them) to ask each whether it reads the file:
// the window starts without them.
QPixmap resourcePng(const QString &path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// A picture of resourcePng's, read when it is first drawn or measured: the menus' pictures
// cost nothing until a menu opens.
QIcon lazyPng(const QString &path) {
    return deferredIcon([path] { return QIcon(resourcePng(path)); });
}

// The pictures of the window's own controls, and the program's icon in each size it is drawn
// in; the window's dialogs have no icon of their own and show this one.
void setPictures(Ui::MainWindow *ui, QMainWindow *window) {
    QIcon programIcon;
    for (int size : {16, 24, 32, 48, 64}) {
        programIcon.addPixmap(resourcePng(QStringLiteral(":/icons/tarnivox-%1.png").arg(size)));
    }
    window->setWindowIcon(programIcon);
    ui->showVarsFuncs->setIcon(resourcePng(QStringLiteral(":/icons/function.png")));
    ui->actionExit->setIcon(lazyPng(QStringLiteral(":/icons/exit.png")));
}

// The Language menu: one entry per row of languageRows, named in its own language and so
// never re-texted, owned by the window.
void addLanguageEntries(Ui::MainWindow *ui, QMainWindow *window) {
    for (std::size_t row = 0; row < languageCount; ++row) {
        const language &entryLanguage = languageRows[row];
        auto *entry = new QAction(QString::fromUtf8(entryLanguage.name), window);
        entry->setObjectName(QLatin1String(entryLanguage.actionName));
        entry->setIcon(lazyPng(QLatin1String(entryLanguage.icon)));
        ui->menuLanuage->addAction(entry);
    }
}

// Shortcuts that follow the platform or never change with the language.
void setShortcuts(Ui::MainWindow *ui) {
    ui->actionExit->setShortcut(QKeySequence::Quit);
    ui->actionHelp->setShortcut(QKeySequence::HelpContents);
    ui->actionRecalculate->setShortcut(QKeySequence::Refresh);
    ui->actionPrevious_calculation->setShortcut(QKeySequence(QStringLiteral("Up")));
    ui->actionNext_calculation->setShortcut(QKeySequence(QStringLiteral("Down")));
    ui->actionShow_history->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    ui->actionVariables_and_functions->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    ui->actionShow_results->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    ui->actionCopy_result->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    ui->actionSwitch_angle_unit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+R")));
    for (QAction *action :
         {ui->actionExit, ui->actionHelp, ui->actionRecalculate, ui->actionPrevious_calculation,
          ui->actionNext_calculation, ui->actionShow_history, ui->actionVariables_and_functions,
          ui->actionShow_results, ui->actionCopy_result, ui->actionSwitch_angle_unit}) {
        action->setShortcutContext(Qt::WindowShortcut);
    }
}

// One exclusive group of checkable entries, owned by the window; the first is checked.
void groupExclusively(QMainWindow *window, const QList<QAction *> &entries) {
    auto *group = new QActionGroup(window);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction *entry : entries) {
        entry->setCheckable(true);
        group->addAction(entry);
    }
    entries.first()->setChecked(true);
}

// The output type and angle unit beside the error line. The indicator follows the check marks,
// whoever sets them; its angle button, like the menu entry, switches the unit.
void addModeIndicator(Ui::MainWindow *ui, QMainWindow *window) {
    auto *indicator = new modeIndicator(ui->menuOutput_type, ui->centralWidget);
    indicator->setObjectName(QStringLiteral("modeIndicator"));
    ui->horizontalLayoutErrorMessage->addWidget(indicator);
    for (std::size_t i = 0; i < outputTypeCount; ++i) {
        const outputType type = outputTypeRows[i].type;
        QObject::connect(outputTypeEntry(window, type), &QAction::toggled, indicator,
                         [indicator, type](bool checked) {
                             if (checked) {
                                 indicator->showOutputType(type);
                             }
                         });
    }
    QObject::connect(ui->action_Degrees, &QAction::toggled, indicator, [indicator](bool checked) {
        indicator->showAngle(checked ? angleDegrees : angleRadians);
    });
    const auto switchAngleUnit = [ui] {
        (ui->action_Degrees->isChecked() ? ui->action_Radians : ui->action_Degrees)->trigger();
    };
    QObject::connect(indicator, &modeIndicator::angleClicked, window, switchAngleUnit);
    QObject::connect(ui->actionSwitch_angle_unit, &QAction::triggered, window, switchAngleUnit);
}

// Frames the fx button in the highlight colour while it has the keyboard. The frame's style
// sheet is set when the button first takes the keyboard: until then nothing on the window
// needs the style sheet machinery, and the button looks the same with or without it.
class focusFrame : public QObject {
public:
    explicit focusFrame(QWidget *button) : QObject(button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusIn) {
            auto *button = static_cast<QWidget *>(watched);
            button->removeEventFilter(this);
            button->setStyleSheet(QStringLiteral(
                "QPushButton:focus { border: 2px solid palette(highlight); border-radius: 3px; }"));
            deleteLater();
        }
        return false;
    }
};

} // namespace

void completeForm(Ui::MainWindow *ui, QMainWindow *window) {
    setPictures(ui, window);
    setShortcuts(ui);
    QList<QAction *> outputTypes;
    for (std::size_t i = 0; i < outputTypeCount; ++i) {
        outputTypes << outputTypeEntry(window, outputTypeRows[i].type);
    }
    groupExclusively(window, outputTypes);
    groupExclusively(window, {ui->action_Radians, ui->action_Degrees});
    addLanguageEntries(ui, window);
    groupExclusively(window, languageEntries(window));
    groupExclusively(window, {ui->actionDecimal_mark_automatic, ui->actionDecimal_mark_point,
                              ui->actionDecimal_mark_comma});
    addModeIndicator(ui, window);
    new menuEscape(ui->menuBar, ui->calcInput);
    new focusFrame(ui->showVarsFuncs);
}

QList<QAction *> languageEntries(const QMainWindow *window) {
    QList<QAction *> entries;
    for (std::size_t row = 0; row < languageCount; ++row) {
        entries << window->findChild<QAction *>(QLatin1String(languageRows[row].actionName),
                                                Qt::FindDirectChildrenOnly);
    }
    return entries;
}

QAction *outputTypeEntry(const QMainWindow *window, outputType type) {
    return window->findChild<QAction *>(QLatin1String(outputTypeRowOf(type).actionName),
                                        Qt::FindDirectChildrenOnly);
}
