#include "desktop/names.h"

#include <set>

namespace {

// Whether the name rule keeps c, given whether any character before it was kept.
bool kept(QChar c, bool keptBefore) {
    const char16_t code = c.unicode();
    const bool letter = (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z');
    const bool digit = code >= u'0' && code <= u'9';
    return letter || code == u'_' || (digit && keptBefore);
}

} // namespace

QString cleanName(const QString &name) {
    QString cleaned;
    for (const QChar c : name) {
        if (kept(c, !cleaned.isEmpty())) {
            cleaned.append(c);
        }
    }
    return cleaned.isEmpty() ? QStringLiteral("noName") : cleaned;
}

int keptLength(const QString &name, int position) {
    int count = 0;
    const int end = qBound(0, position, static_cast<int>(name.size()));
    for (int i = 0; i < end; ++i) {
        if (kept(name.at(i), count > 0)) {
            ++count;
        }
    }
    return count;
}

namespace {

// The number that the rest of a name after its base stands for: a whole decimal number from
// 1 to 65535, or 0 when the rest is anything else.
unsigned suffixNumber(QStringView rest) {
    if (rest.isEmpty()) {
        return 0;
    }
    unsigned number = 0;
    for (const QChar c : rest) {
        if (c < u'0' || c > u'9') {
            return 0;
        }
        number = number * 10 + (c.unicode() - u'0');
        if (number > 65535) {
            return 0;
        }
    }
    return number;
}

} // namespace

QString uniqueName(const QString &base, bool allowOneMatch, const QStringList &names) {
    bool clash = false;
    bool toleratedOne = false;
    std::set<unsigned> taken;
    for (const QString &name : names) {
        if (name == base) {
            if (allowOneMatch && !toleratedOne) {
                toleratedOne = true;
            } else {
                clash = true;
            }
        } else if (name.startsWith(base)) {
            const unsigned number = suffixNumber(QStringView(name).mid(base.size()));
            if (number != 0) {
                taken.insert(number);
            }
        }
    }
    if (!clash) {
        return base;
    }
    unsigned free = 1;
    while (taken.count(free) != 0) {
        ++free;
    }
    return base + QString::number(free);
}
