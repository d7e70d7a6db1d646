#include "ui/mainwindow/plaincopy.h"

#include "engine/format.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace {

// Texts of the line's standard context menu, in Qt's own catalogue (context "QLineEdit").
const char *const lineEditContext = "QLineEdit";
const char *const cutText = "Cu&t";
const char *const copyText = "&Copy";

QString qtLineEditText(const char *text) {
    return QCoreApplication::translate(lineEditContext, text);
}

} // namespace

plainCopy::plainCopy(QLineEdit *line) : QObject(line), line(line) {
    line->installEventFilter(this);
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) {
        connect(clipboard, &QClipboard::selectionChanged, this, &plainCopy::selectionTaken);
    }
}

QString plainCopy::withoutGroupMarks(const QString &text) {
    return QString(text).remove(QString::fromUtf8(calc::groupSeparator));
}

bool plainCopy::eventFilter(QObject *watched, QEvent *event) {
    if (watched != line) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool cut = key->matches(QKeySequence::Cut);
        if (cut || key->matches(QKeySequence::Copy)) {
            copy(cut);
            return true;
        }
    } else if (event->type() == QEvent::ContextMenu) {
        // The line's own menu, with its Copy and Cut entries doing the plain copy of the
        // selection as it is now (the menu may take the focus, and the selection with it).
        QMenu *menu = line->createStandardContextMenu();
        const int start = line->selectionStart();
        const int length = line->selectionLength();
        // The entries are known by their texts as Qt's own catalogue translates them (the
        // shortcut follows a tab).
        for (QAction *entry : menu->actions()) {
            const QString text = entry->text().section(QLatin1Char('\t'), 0, 0);
            const bool cut = text == qtLineEditText(cutText);
            if (cut || text == qtLineEditText(copyText)) {
                disconnect(entry, &QAction::triggered, nullptr, nullptr);
                connect(entry, &QAction::triggered, this, [this, cut, start, length] {
                    line->setSelection(start, length);
                    copy(cut);
                });
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return false;
}

void plainCopy::selectionTaken() {
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Only a selection this program holds, made in this line: another program's selection is
    // never touched.
    if (!clipboard->ownsSelection() || !line->hasSelectedText() ||
        line->echoMode() != QLineEdit::Normal) {
        return;
    }
    const QString selected = clipboard->text(QClipboard::Selection);
    const QString plain = withoutGroupMarks(selected);
    // Setting the plain text announces a change again, which then finds nothing to take out.
    if (plain != selected && selected == line->selectedText()) {
        clipboard->setText(plain, QClipboard::Selection);
    }
}

void plainCopy::copy(bool cut) {
    if (!line->hasSelectedText() || line->echoMode() != QLineEdit::Normal) {
        return;
    }
    QGuiApplication::clipboard()->setText(withoutGroupMarks(line->selectedText()));
    if (cut && !line->isReadOnly()) {
        line->del();
    }
}
