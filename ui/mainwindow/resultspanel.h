#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

class QAction;
class QBoxLayout;
class QMainWindow;
class resultsList;

// The results list in the main window, under the input line: it keeps the rows of earlier
// sessions (read from where setEarlierRows() says only when they are first needed) and this
// session's results, makes the list only when it is first shown (a start that never shows it
// builds no list and reads no rows), and sizes the window with it: while the list is hidden the
// window has the fixed height its form gives it, while it is shown the window grows by the
// list's height and may be resized in height.
class resultsPanel : public QObject {
    Q_OBJECT

public:
    // The list is added to layout (a layout of window's central widget) when first shown;
    // showEntry, a checkable entry, shows and hides it.
    resultsPanel(QMainWindow *window, QBoxLayout *layout, QAction *showEntry);

    // One row: the expression and its result.
    using row = QPair<QString, QString>;

    // The rows of earlier sessions, oldest first, come from reader, called at most once: when
    // the list is first shown or the rows are first asked for.
    void setEarlierRows(std::function<QList<row>()> reader);
    // Adds the row "expression = result", in view at the bottom.
    void add(const QString &expression, const QString &result);
    // How the list shows its rows (resultsList::setShownForm), now and once it is made.
    void setShownForm(std::function<QString(const QString &)> form);
    // Shows the rows anew through the shown form, after the form changed.
    void showAnew();
    // Every row, oldest first: the earlier sessions' rows and this session's.
    QList<row> rows();
    // Whether rows() may differ from the earlier rows as read: they were read (and so may have
    // been cleared), or this session added rows. False at first, when nothing need be stored.
    bool rowsChanged() const;
    // Removes every row, the earlier sessions' as well, and emits cleared().
    void clear();
    // The height the shown list adds to the window: the present one while it is shown, else
    // the one it had when last shown or was given; 0 for none.
    int addedHeight() const;
    // The height the list adds when next shown; values below the least a list may have are
    // ignored.
    void setAddedHeight(int height);
    // The least height the list may have.
    static int leastHeight();

signals:
    // The user asked to put text (a row's result or expression) into the input line.
    void useText(const QString &text);
    // The list was shown or hidden.
    void shownChanged(bool shown);
    // The rows were removed.
    void cleared();

private:
    void setShown(bool shown);
    bool isShown() const;
    // The list, made with the rows collected so far.
    resultsList *list();
    // Puts the earlier sessions' rows before this session's, once.
    void readEarlierRows();

    QMainWindow *window;
    QBoxLayout *layout;
    resultsList *made = nullptr;
    // The rows while the list has not been made: this session's, after the earlier ones once
    // they are read.
    QList<row> pending;
    std::function<QList<row>()> earlierRows;
    std::function<QString(const QString &)> shownForm;
    bool earlierRead = false;
    // The window's fixed height without the list, and the height the shown list adds to it.
    int compactHeight = 0;
    int listHeight = 0;
};
