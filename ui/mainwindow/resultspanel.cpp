/*
 * Keeps the result rows in one of two places: in pending until the list widget exists, afterwards
 * in the widget alone, so made decides where add(), rows() and clear() work. Toggling the entry
 * runs setShown(), which gets the widget from list(), where pending is handed over, and changes
 * the window's height limits together with its size. The reader of earlier rows has to be set
 * before the first showing, rows() or clear(), because each of these uses up the single read.
 */
#include "ui/mainwindow/resultspanel.h"

#include "ui/mainwindow/resultslist.h"

#include <QAction>
#include <QBoxLayout>
#include <QMainWindow>

#include <utility>

namespace {

// The height the list adds to the window when it is first shown, and the least it may have.
const int defaultListHeight = 150;
const int leastListHeight = 40;

} // namespace

resultsPanel::resultsPanel(QMainWindow *window, QBoxLayout *layout, QAction *showEntry)
    : QObject(window), window(window), layout(layout) {
    connect(showEntry, &QAction::toggled, this, &resultsPanel::setShown);
}

int resultsPanel::leastHeight() {
    return leastListHeight;
}

void resultsPanel::setEarlierRows(std::function<QList<row>()> reader) {
    earlierRows = std::move(reader);
}

void resultsPanel::readEarlierRows() {
    if (earlierRead) {
        return;
    }
    // Set even when no reader is there, so a reader given later is not called.
    earlierRead = true;
    if (earlierRows) {
        pending = earlierRows() + pending;
    }
}

void resultsPanel::setShownForm(std::function<QString(const QString &)> form) {
    shownForm = std::move(form);
    if (made != nullptr) {
        made->setShownForm(shownForm);
    }
}

void resultsPanel::showAnew() {
    if (made != nullptr) {
        made->showAnew();
    }
}

QList<resultsPanel::row> resultsPanel::rows() {
    if (made == nullptr) {
        readEarlierRows();
        return pending;
    }
    QList<row> shown;
    shown.reserve(made->count());
    for (int i = 0; i < made->count(); ++i) {
        shown.append({made->expressionAt(i), made->resultAt(i)});
    }
    return shown;
}

bool resultsPanel::rowsChanged() const {
    return earlierRead || !pending.isEmpty();
}

void resultsPanel::clear() {
    // Nothing of the earlier sessions is read any more: they are gone too.
    earlierRead = true;
    pending.clear();
    if (made != nullptr) {
        made->clear();
    }
    emit cleared();
}

void resultsPanel::add(const QString &expression, const QString &result) {
    if (made != nullptr) {
        made->addResult(expression, result);
    } else {
        pending.append({expression, result});
    }
}

int resultsPanel::addedHeight() const {
    if (isShown()) {
        return window->height() - compactHeight;
    }
    return listHeight;
}

void resultsPanel::setAddedHeight(int height) {
    if (height >= leastListHeight) {
        listHeight = height;
    }
}

bool resultsPanel::isShown() const {
    // isHidden() and not isVisible(): a list switched on before the window appears already counts
    // as shown.
    return made != nullptr && !made->isHidden();
}

void resultsPanel::setShown(bool shown) {
    if (shown == isShown()) {
        return;
    }
    const int spacing = layout->spacing();
    if (shown) {
        // The fixed height of the compact window, whatever the form or the desktop made it.
        compactHeight = window->maximumHeight();
        if (listHeight < leastListHeight) {
            listHeight = defaultListHeight;
        }
        list()->show();
        // The limits change before the resize, which they would otherwise cut back to the compact
        // height. With a compact height of 200 and a spacing of 6 the least is 246; a listHeight
        // of 150 gives 350, of which the list gets 144.
        window->setMinimumHeight(compactHeight + spacing + leastListHeight);
        window->setMaximumHeight(QWIDGETSIZE_MAX);
        window->resize(window->width(), compactHeight + listHeight);
        made->scrollToBottom();
    } else {
        // In a window not on screen the list is not visible, and the height remembered before
        // stays.
        if (made->isVisible()) {
            listHeight = window->height() - compactHeight;
        }
        made->hide();
        window->setMinimumHeight(compactHeight);
        window->setMaximumHeight(compactHeight);
        window->resize(window->width(), compactHeight);
    }
    emit shownChanged(shown);
}

resultsList *resultsPanel::list() {
    if (made == nullptr) {
        made = new resultsList(layout->parentWidget());
        made->setObjectName(QStringLiteral("resultsList"));
        made->setMinimumHeight(leastListHeight);
        // Hidden explicitly, so that adding it to the layout does not show it; setShown() does
        // that.
        made->hide();
        if (shownForm) {
            made->setShownForm(shownForm);
        }
        // Fills pending, so it comes before the rows are handed over.
        readEarlierRows();
        made->addResults(pending);
        pending.clear();
        layout->addWidget(made, 1);
        connect(made, &resultsList::useText, this, &resultsPanel::useText);
        connect(made, &resultsList::clearAsked, this, &resultsPanel::clear);
    }
    return made;
}
