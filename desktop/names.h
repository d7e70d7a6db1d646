#pragma once

#include <QString>
#include <QStringList>

// The name rule of the variable and function rows: keeps the letters A-Z and a-z and the
// underscore wherever they stand, keeps the digits 0-9 only once some character has been kept
// before them, and drops everything else. Returns "noName" when nothing is left.
QString cleanName(const QString &name);

// A name that none of names uses. base itself when no entry of names equals it (with
// allowOneMatch the first entry equal to base is tolerated: it is the one being renamed);
// otherwise base followed by the smallest number from 1 upward that no entry of the form
// base + number (1 to 65535, leading zeros allowed) already takes.
QString uniqueName(const QString &base, bool allowOneMatch, const QStringList &names);

// How many characters cleanName keeps of the first position characters of name: where a
// caret standing at position in name stands in the cleaned name.
int keptLength(const QString &name, int position);
