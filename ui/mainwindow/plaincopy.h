#pragma once

#include <QObject>
#include <QString>

class QEvent;
class QLineEdit;

// Keeps the grouping marks of results out of what is copied from a line: Copy and Cut, by
// their keys or from the line's context menu, put the selected text on the clipboard without
// the thin spaces (U+2009) that separate digit groups, and so does selecting on desktops with a
// primary selection (X11), which middle-click pastes elsewhere. Owned by the line.
class plainCopy : public QObject {
    Q_OBJECT

public:
    explicit plainCopy(QLineEdit *line);

    // text without grouping marks.
    static QString withoutGroupMarks(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts the selection on the clipboard without grouping marks; cut also removes it.
    void copy(bool cut);
    // The primary selection the line just made, taken again without grouping marks.
    void selectionTaken();

    QLineEdit *line;
};
