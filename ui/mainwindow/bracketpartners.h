#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QLineEdit;

// Marks the bracket beside the caret of the input line and its partner: a bracket that has a
// partner gets a soft highlight, one without a partner a red-ish background, both mixed from
// the line's palette so that light and dark palettes alike keep the text readable. A bracket
// right before the caret comes first, else the one right after it. The line's text, selection
// and everything else about its look stay as they are.
class bracketPartners : public QObject {
    Q_OBJECT

public:
    // One marked bracket: its position in the line and whether it has a partner.
    struct mark {
        int position = 0;
        bool paired = false;
        bool operator==(const mark &other) const {
            return position == other.position && paired == other.paired;
        }
    };

    explicit bracketPartners(QLineEdit *input);

    // The brackets marked now, in the order of the line: none, the unpaired one, or a pair.
    std::vector<mark> marked() const { return marks; }

    // The partner of the bracket at position in text: the position of the bracket that closes
    // or opens it, -1 when it has none or when no bracket stands there.
    static int partner(const QString &text, int position);

public slots:
    // Marks the brackets for the line and caret as they are now.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Gives the line the formats of the marks (none: the line's own look).
    void show();

    QLineEdit *input;
    std::vector<mark> marks;
    QString markedText;
    int markedCaret = -1;
};
