#include "ui/mainwindow/resultslist.h"

#include "ui/mainwindow/plaincopy.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace {

// Where the row keeps its whole expression and result; the text shows them shortened.
constexpr int expressionRole = Qt::UserRole;
constexpr int resultRole = Qt::UserRole + 1;
// Characters of an expression shown in its row: enough for any line the row can show, and
// few enough that a row of a 32,767-character expression costs no more to draw than another.
constexpr qsizetype shownCharacters = 300;

} // namespace

resultsList::resultsList(QWidget *parent) : QListWidget(parent) {
    // One row height for all rows: adding a row to a long list measures nothing else.
    setUniformItemSizes(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows in the normal weight: the window's bold is for the input line and the buttons.
    QFont rowFont = font();
    rowFont.setBold(false);
    setFont(rowFont);
    // With the keyboard in the list its frame takes the highlight, as the input line's does:
    // Up, Down and Return then work on the rows.
    setStyleSheet(QStringLiteral("resultsList { border: 1px solid palette(mid); }"
                                 "resultsList:focus { border: 1px solid palette(highlight); }"));
    connect(this, &QListWidget::itemActivated, this, &resultsList::rowActivated);
    setAccessibleName(tr("Results"));
}

QString resultsList::rowText(const QString &expression, const QString &result) const {
    const QString shown = expression.size() > shownCharacters
                              ? expression.left(shownCharacters) + QChar(0x2026)
                              : expression;
    return shownForm(shown) + QStringLiteral(" = ") + shownForm(result);
}

QListWidgetItem *resultsList::row(const QString &expression, const QString &result) const {
    auto *item = new QListWidgetItem(rowText(expression, result));
    item->setData(expressionRole, expression);
    item->setData(resultRole, result);
    return item;
}

void resultsList::addResult(const QString &expression, const QString &result) {
    QListWidgetItem *item = row(expression, result);
    addItem(item);
    setCurrentItem(item);
    scrollToItem(item);
}

void resultsList::addResults(const QList<QPair<QString, QString>> &rows) {
    for (const auto &[expression, result] : rows) {
        addItem(row(expression, result));
    }
    if (count() > 0) {
        setCurrentRow(count() - 1);
        scrollToBottom();
    }
}

void resultsList::setShownForm(std::function<QString(const QString &)> form) {
    shownForm = std::move(form);
}

void resultsList::showAnew() {
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem *shown = item(i);
        shown->setText(
            rowText(shown->data(expressionRole).toString(), shown->data(resultRole).toString()));
    }
}

QString resultsList::expressionAt(int row) const {
    const QListWidgetItem *found = item(row);
    return found != nullptr ? found->data(expressionRole).toString() : QString();
}

QString resultsList::resultAt(int row) const {
    const QListWidgetItem *found = item(row);
    return found != nullptr ? found->data(resultRole).toString() : QString();
}

bool resultsList::event(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("Results"));
    }
    // Return on a row uses it, and Up and Down move through the rows: the window's own
    // Return (calculate) and Up and Down (the history) wait outside the list.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const int key = keyEvent->key();
        const bool usesRow =
            (key == Qt::Key_Return || key == Qt::Key_Enter) && currentItem() != nullptr;
        const bool moves = (key == Qt::Key_Up || key == Qt::Key_Down) &&
                           (keyEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (usesRow || moves) {
            event->accept();
            return true;
        }
    }
    return QListWidget::event(event);
}

void resultsList::contextMenuEvent(QContextMenuEvent *event) {
    QListWidgetItem *row = itemAt(viewport()->mapFromGlobal(event->globalPos()));
    if (row == nullptr) {
        row = currentItem();
    }
    if (row == nullptr) {
        return;
    }
    const QString expression = shownForm(row->data(expressionRole).toString());
    const QString result =
        plainCopy::withoutGroupMarks(shownForm(row->data(resultRole).toString()));
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("resultsMenu"));
    QAction *useResult = menu.addAction(tr("Use the &result"));
    QAction *useExpression = menu.addAction(tr("Use the &expression"));
    menu.addSeparator();
    QAction *copyResult = menu.addAction(tr("&Copy the result"));
    QAction *copyExpression = menu.addAction(tr("Copy the e&xpression"));
    useResult->setObjectName(QStringLiteral("useResult"));
    useExpression->setObjectName(QStringLiteral("useExpression"));
    copyResult->setObjectName(QStringLiteral("copyResult"));
    copyExpression->setObjectName(QStringLiteral("copyExpression"));
    menu.addSeparator();
    QAction *clearList = menu.addAction(tr("C&lear the list"));
    clearList->setObjectName(QStringLiteral("clearResults"));
    QAction *chosen = menu.exec(event->globalPos());
    if (chosen == useResult) {
        emit useText(result);
    } else if (chosen == useExpression) {
        emit useText(expression);
    } else if (chosen == copyResult) {
        QGuiApplication::clipboard()->setText(result);
    } else if (chosen == copyExpression) {
        QGuiApplication::clipboard()->setText(expression);
    } else if (chosen == clearList) {
        emit clearAsked();
    }
}

void resultsList::rowActivated(QListWidgetItem *item) {
    emit useText(plainCopy::withoutGroupMarks(shownForm(item->data(resultRole).toString())));
}
