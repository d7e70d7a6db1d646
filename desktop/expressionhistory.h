#pragma once

#include <QList>
#include <QString>

namespace zini {
class section;
}

// The expressions the user has calculated, oldest first and at most a limit of them, and the
// browsing through them with Up and Down. While browsing, the position walks a ring over the
// entries and, once an input text is remembered, one extra slot after the newest entry (index
// count()) that yields that text. A plain value: the history dialog shows it, the main window
// steps it, and neither needs the other for that.
class expressionHistory {
public:
    enum direction { towardsOlder = -1, towardsNewer = 1 };

    // An empty history that keeps at most limit entries (always the newest one).
    explicit expressionHistory(int limit);

    int limit() const { return maximum; }
    int count() const { return static_cast<int>(expressions.size()); }
    const QList<QString> &entries() const { return expressions; }

    // Appends expression, dropping the oldest entry when the history is full, and ends
    // browsing. Returns whether the oldest entry was dropped.
    bool add(const QString &expression);
    // Removes the entry at index (0 <= index < count()); the position stays where it was.
    void removeAt(int index);
    // Removes every entry and ends browsing.
    void clear();

    // The position: -1 when not browsing, an entry's index, or count() for the slot.
    int position() const { return pos; }
    bool onSlot() const { return pos != -1 && pos == count(); }
    // Whether the slot holds a remembered input text and so is part of the ring.
    bool remembers() const { return remembering; }
    QString rememberedText() const { return remembered; }
    // The entry at the position, the remembered text on the slot, empty when not browsing.
    QString currentExpression() const;

    // One step of the main window's Up (towardsOlder) or Down (towardsNewer): remembers
    // inputText for the slot unless a text is remembered already, then moves. False, with
    // nothing changed, in an empty history.
    bool step(direction towards, const QString &inputText);
    // One step without remembering anything (the history dialog's own keys): while no text is
    // remembered the slot is skipped. Starting to browse, older goes to the newest entry and
    // newer to the oldest. False, with nothing changed, in an empty history.
    bool move(direction towards);
    // Puts the position at index (an entry, or count() for the slot) without ending browsing.
    void setPosition(int index);
    // Ends browsing: no position and no remembered text.
    void endBrowsing();
    // The remembered text becomes empty; the slot stays part of the ring.
    void forgetRememberedText();

    // A section called name with "history_size" and history0 ... as UTF-8 text.
    zini::section toSection(const QString &name) const;
    // Replaces the entries with the stored ones and ends browsing. A missing key throws
    // zini::unknownName, with the entries read so far kept; an unreadable or non-positive
    // size, or a limit below 1, loads nothing. Entries longer than the input line takes
    // (longestEntry characters) are left out and counted in droppedEntries().
    void loadSection(const zini::section &section);
    static const int longestEntry = 32767;
    // How many entries the last loadSection left out for their length.
    int droppedEntries() const { return dropped; }

    // What loadSection would make of a stored section, found without converting any entry.
    struct storedCount {
        bool sizeReadable = false; // "history_size" is present and an integer
        bool complete = true;      // no entry's key is missing (loadSection would not throw)
        int entries = 0;           // the entries it keeps (up to the missing key)
        int dropped = 0;           // the entries it leaves out for their length
    };
    // Never throws; a section without "history_size" counts as one whose size is unreadable.
    static storedCount countStored(const zini::section &section, int limit);

private:
    // Calls keep(text) for each entry of section that loadSection keeps, in order, within
    // limit, and counts in left those it leaves out for their length. Throws as loadSection
    // does.
    template <typename Keep>
    static void forEachStored(const zini::section &section, int limit, Keep keep, int &left);

    QList<QString> expressions;
    int maximum;
    int pos = -1;
    bool remembering = false;
    QString remembered;
    int dropped = 0;
};
