#pragma once

#include <QString>
#include <QtGlobal>

// A program version: four unsigned 16-bit numbers and a pre-release mark. A pre-release sorts
// before the same four numbers without the mark. A plain value, copied by value.
class version {
public:
    constexpr version(quint16 majorValue = 0, quint16 minorValue = 0, quint16 buildValue = 0,
                      quint16 revisionValue = 0, bool preReleaseValue = false)
        : majorNumber(majorValue), minorNumber(minorValue), buildNumber(buildValue),
          revisionNumber(revisionValue), preRelease(preReleaseValue) {}

    // Setters return the version itself, so that calls chain.
    version &setMajorNumber(quint16 value);
    version &setMinorNumber(quint16 value);
    version &setBuildNumber(quint16 value);
    version &setRevisionNumber(quint16 value);
    version &setPreRelease(bool value);

    // Reference accessors: the fields themselves, writable.
    quint16 &majorNumberRef() { return majorNumber; }
    quint16 &minorNumberRef() { return minorNumber; }
    quint16 &buildNumberRef() { return buildNumber; }
    quint16 &revisionNumberRef() { return revisionNumber; }
    bool &preReleaseRef() { return preRelease; }

    constexpr quint16 getMajorNumber() const { return majorNumber; }
    constexpr quint16 getMinorNumber() const { return minorNumber; }
    constexpr quint16 getBuildNumber() const { return buildNumber; }
    constexpr quint16 getRevisionNumber() const { return revisionNumber; }
    constexpr bool getPreRelease() const { return preRelease; }

    // Parses the server's text form "a.b.c.d", optionally followed by one space and a character
    // that sets the pre-release mark when it is "1" (anything after it is ignored). Returns false
    // and leaves the version unchanged when the text is invalid. When the text ends right after
    // the fourth number, the pre-release mark keeps its value.
    bool fromString(const QString &text);

    // "2.1.1.4", followed by " 1" for a pre-release: the text form fromString accepts.
    QString toString() const;

    // Ordering by the four numbers in turn, then a pre-release before the same numbers without
    // the mark. Equal means all five fields equal.
    bool operator<(const version &other) const;
    bool operator>(const version &other) const;
    bool operator<=(const version &other) const;
    bool operator>=(const version &other) const;
    bool operator==(const version &other) const;
    bool operator!=(const version &other) const;

private:
    quint16 majorNumber;
    quint16 minorNumber;
    quint16 buildNumber;
    quint16 revisionNumber;
    bool preRelease;
};

// The version of this program, the one place it is written down.
inline constexpr version programVersion(2, 1, 1, 4, false);
