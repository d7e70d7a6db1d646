/*
 * Keeps the entries in a list and browses them with one index, pos, where -1 means not browsing
 * and count() means the slot for the remembered input. Adding, clearing and loading reset that
 * state through endBrowsing, while removeAt and setPosition do not check pos against the list, so
 * their callers must keep it in range. Loading and counting both go through forEachStored, so they
 * judge a stored section by the same rules.
 */
#include "desktop/expressionhistory.h"

#include "zini/section.h"
#include "zini/value.h"

#include <string>

namespace {

// Entries are stored as UTF-8 text, so every character survives (the settings file reads
// the texts of an older Latin-1 file as UTF-8 before they arrive here).
std::string toStoredText(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString fromStoredText(const std::string &text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string entryKey(int index) {
    return "history" + zini::intToString(index);
}

} // namespace

expressionHistory::expressionHistory(int limit) : maximum(limit) {
    expressions.reserve(limit > 0 ? limit : 0);
}

bool expressionHistory::add(const QString &expression) {
    // A limit of 0 or less still keeps the newest entry: the first add finds an empty list and
    // drops nothing, and each later one replaces the entry before it.
    const bool dropOldest = count() + 1 > maximum && !expressions.isEmpty();
    if (dropOldest) {
        expressions.removeFirst();
    }
    expressions.append(expression);
    endBrowsing();
    return dropOldest;
}

void expressionHistory::removeAt(int index) {
    expressions.removeAt(index);
}

void expressionHistory::clear() {
    expressions.clear();
    endBrowsing();
}

QString expressionHistory::currentExpression() const {
    if (onSlot()) {
        return remembered;
    }
    if (pos >= 0 && pos < count()) {
        return expressions.at(pos);
    }
    return QString();
}

bool expressionHistory::step(direction towards, const QString &inputText) {
    if (expressions.isEmpty()) {
        return false;
    }
    if (!remembering) {
        // The flag, not the text, says that the slot is filled, so an empty input line is
        // remembered too.
        remembering = true;
        remembered = inputText;
    }
    return move(towards);
}

bool expressionHistory::move(direction towards) {
    const int n = count();
    if (n == 0) {
        return false;
    }
    if (pos == -1) {
        pos = towards == towardsOlder ? n - 1 : 0;
        return true;
    }
    // The ring: below the oldest entry lies the slot (when it holds a text), above the slot
    // or the newest entry the oldest entry.
    const int ring = remembering ? n + 1 : n;
    // The enum's values are the steps, -1 and +1. With 3 entries and a remembered text the ring
    // has 4 places: older from 0 gives -1, which wraps to 3, the slot. Without a remembered text
    // it wraps to 2, the newest entry.
    pos += towards;
    if (pos < 0) {
        pos = ring - 1;
    } else if (pos >= ring) {
        pos = 0;
    }
    return true;
}

void expressionHistory::setPosition(int index) {
    pos = index;
}

void expressionHistory::endBrowsing() {
    pos = -1;
    remembering = false;
    remembered.clear();
}

void expressionHistory::forgetRememberedText() {
    remembered.clear();
}

zini::section expressionHistory::toSection(const QString &name) const {
    zini::section stored(toStoredText(name));
    stored.set("history_size", count());
    for (int i = 0; i < count(); ++i) {
        stored.set(entryKey(i), toStoredText(expressions.at(i)));
    }
    return stored;
}

template <typename Keep>
void expressionHistory::forEachStored(const zini::section &section, int limit, Keep keep,
                                      int &left) {
    const zini::value size = section.get("history_size");
    if (!size.isType(zini::intType)) {
        return;
    }
    const int stored = size.toInt();
    for (int i = 0; i < stored && i < limit; ++i) {
        const std::string text = section.get(entryKey(i)).toString();
        // Longer than the input line could ever hold: showing it would freeze the dialog.
        if (text.size() > std::size_t(longestEntry)) {
            // A skipped entry still uses up its place within the limit: with a limit of 2 and a
            // too long history0, only history1 is kept.
            ++left;
            continue;
        }
        keep(text);
    }
}

void expressionHistory::loadSection(const zini::section &section) {
    clear();
    dropped = 0;
    forEachStored(
        section, maximum,
        [this](const std::string &text) { expressions.append(fromStoredText(text)); }, dropped);
}

expressionHistory::storedCount expressionHistory::countStored(const zini::section &section,
                                                              int limit) {
    storedCount count;
    // The presence is asked first because get throws for a missing key, and this statement lies
    // outside the try below.
    count.sizeReadable =
        section.exists("history_size") && section.get("history_size").isType(zini::intType);
    if (!count.sizeReadable) {
        return count;
    }
    try {
        forEachStored(
            section, limit, [&count](const std::string &) { ++count.entries; }, count.dropped);
    } catch (const zini::unknownName &) {
        count.complete = false;
    }
    return count;
}
