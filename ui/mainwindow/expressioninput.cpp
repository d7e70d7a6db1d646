#include "ui/mainwindow/expressioninput.h"

#include <QClipboard>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>

#include <cstdlib>

namespace {

// The binary operators of the expression language, in the order the manual lists them.
const QString binaryOperators = QStringLiteral("+*/^~%&|<>");

// The name that stands for the last result.
const QString lastResultName = QStringLiteral("ans");

// The mark between digit groups of a grouped result.
const QChar groupMark(0x2009);

// Characters of a word that a grouping mark or a decimal point joins: digits, the letters of
// hexadecimal digits and of names.
bool joinsGroups(QChar character) {
    return character.isLetterOrNumber() || character == QLatin1Char('_');
}

// What stands between two groups of one number.
bool joinsNumber(QChar character) {
    return character == groupMark || character == QLatin1Char('.');
}

bool isNameCharacter(QChar character) {
    return character == QLatin1Char('_') ||
           (character.unicode() < 128 && character.isLetterOrNumber());
}

// The length of the text that starts at position and reads as token once the blanks inside
// it are left out, as the engine reads a number written with blanks ("1 2.3.4" is the number
// 12.3.4); 0 when the line does not hold token there.
qsizetype lengthWithBlanks(const QString &line, const QString &token, qsizetype position) {
    if (position < 0 || position >= line.size()) {
        return 0;
    }
    qsizetype at = position;
    for (qsizetype k = 0; k < token.size(); ++k) {
        while (k > 0 && at < line.size() && line.at(at) != token.at(k) && line.at(at).isSpace()) {
            ++at;
        }
        if (at >= line.size() || line.at(at) != token.at(k)) {
            return 0;
        }
        ++at;
    }
    return at - position;
}

} // namespace

expressionInput::expressionInput(QWidget *parent) : QLineEdit(parent) {
    // Any change that showResult() did not make ends the freshness of a result.
    connect(this, &QLineEdit::textChanged, this, [this] { fresh = false; });
}

void expressionInput::showResult(const QString &result) {
    setText(result);
    setSelection(static_cast<int>(result.size()), -static_cast<int>(result.size()));
    fresh = true;
}

bool expressionInput::holdsFreshResult() const {
    return fresh && !text().isEmpty() && selectedText() == text();
}

bool expressionInput::continuesResult(QChar character) {
    return binaryOperators.contains(character);
}

bool expressionInput::selectName(const QString &name) {
    if (name.isEmpty()) {
        return false;
    }
    const QString line = text();
    for (qsizetype at = line.indexOf(name); at >= 0; at = line.indexOf(name, at + 1)) {
        const qsizetype end = at + name.size();
        const bool startsName = at == 0 || !isNameCharacter(line.at(at - 1));
        const bool endsName = end == line.size() || !isNameCharacter(line.at(end));
        if (startsName && endsName) {
            setSelection(static_cast<int>(at), static_cast<int>(name.size()));
            return true;
        }
    }
    return false;
}

bool expressionInput::selectToken(const QString &token, int position) {
    if (token.isEmpty()) {
        return false;
    }
    const QString line = text();
    const qsizetype length = lengthWithBlanks(line, token, position);
    if (length > 0) {
        setSelection(static_cast<int>(position), static_cast<int>(length));
        return true;
    }
    // The engine counts positions over token texts, which may differ from the line by the
    // blanks it drops: the occurrence nearest to the position is the token meant.
    qsizetype best = -1;
    for (qsizetype at = line.indexOf(token); at >= 0; at = line.indexOf(token, at + 1)) {
        if (best < 0 || std::abs(at - position) < std::abs(best - position)) {
            best = at;
        }
    }
    if (best < 0) {
        return false;
    }
    setSelection(static_cast<int>(best), static_cast<int>(token.size()));
    return true;
}

bool expressionInput::event(QEvent *event) {
    // Escape belongs to the line (it empties it), not to a shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
            !text().isEmpty()) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void expressionInput::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly()) {
            takeText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        }
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (!text().isEmpty()) {
            // An edit as the user's own: browsing the history ends.
            selectAll();
            del();
        }
        event->accept();
        return;
    }
    const QString typed = event->text();
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (typed.size() == 1 && continuesResult(typed.at(0)) && !(event->modifiers() & commands) &&
        holdsFreshResult()) {
        selectAll();
        insert(lastResultName + typed);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void expressionInput::mouseReleaseEvent(QMouseEvent *event) {
    // The middle button pastes the primary selection where the desktop has one.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        const QString selection = QGuiApplication::clipboard()->text(QClipboard::Selection);
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        takeText(selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void expressionInput::mouseDoubleClickEvent(QMouseEvent *event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton || !hasSelectedText()) {
        return;
    }
    // The line selects one word, and a grouping mark or a decimal point ends a word: the groups
    // on either side of the selection that they join to it belong to the same number.
    const QString line = text();
    qsizetype start = selectionStart();
    qsizetype end = start + selectedText().size();
    while (start >= 2 && joinsNumber(line.at(start - 1)) && joinsGroups(line.at(start - 2)) &&
           joinsGroups(line.at(start))) {
        start -= 2;
        while (start > 0 && joinsGroups(line.at(start - 1))) {
            --start;
        }
    }
    while (end + 1 < line.size() && joinsNumber(line.at(end)) && joinsGroups(line.at(end + 1)) &&
           joinsGroups(line.at(end - 1))) {
        end += 2;
        while (end < line.size() && joinsGroups(line.at(end))) {
            ++end;
        }
    }
    if (start != selectionStart() || end != selectionStart() + selectedText().size()) {
        setSelection(static_cast<int>(start), static_cast<int>(end - start));
    }
}

void expressionInput::dropEvent(QDropEvent *event) {
    if (isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // Text dragged within the line moves as the line edit moves it; it cannot grow longer.
    if (event->source() == this) {
        QLineEdit::dropEvent(event);
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    takeText(event->mimeData()->text());
    event->acceptProposedAction();
}

void expressionInput::takeText(const QString &text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines;
    for (const QString &line : text.split(lineBreak)) {
        if (!line.trimmed().isEmpty()) {
            lines.append(line);
        }
    }
    if (lines.size() > 1) {
        emit linesPasted(lines);
        return;
    }
    if (lines.isEmpty()) {
        return;
    }
    const QString &line = lines.first();
    const qsizetype length = this->text().size() - selectedText().size() + line.size();
    if (length > maxLength()) {
        emit pasteTooLong();
        return;
    }
    insert(line);
}
