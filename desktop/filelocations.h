#pragma once

#include <QString>

// Where the window program keeps the user's two files, "settings.ini" (the window's settings
// and history) and "calcsettings" (the calculator's variables and functions). The choice is
// made once, at start-up, and holds for the whole run:
//
// - Portable: when either file exists in the folder that is current at start-up, belongs to
//   the user, and no other user can write to that folder (or to one above it, unless that is
//   sticky like the temporary folder), both are read from and written to that folder, as a
//   program unpacked into a folder of its own expects.
// - Installed: otherwise "settings.ini" lives in the user's configuration folder and
//   "calcsettings" in the user's data folder, each in a subfolder "tarnivox"
//   (~/.config/tarnivox and ~/.local/share/tarnivox, or below $XDG_CONFIG_HOME and
//   $XDG_DATA_HOME when they are absolute paths; relative values are ignored). Without an
//   absolute $HOME the home folder is the one in the user database. Nothing is written into the
//   start-up folder, which for a program started from the desktop's menu is the home folder. The
//   folders are made by the first save.
class fileLocations {
public:
    static const QString settingsName; // "settings.ini"
    static const QString stateName;    // "calcsettings"

    // The choice for a program started in startFolder.
    static fileLocations forStartFolder(const QString &startFolder);
    // forStartFolder(the current folder); called once by the program at start-up.
    static fileLocations atStartUp();

    bool portable() const { return isPortable; }
    // Absolute paths of the two files.
    QString settingsFile() const { return settings; }
    QString stateFile() const { return state; }
    // The folder of settings.ini: one running window per user and folder.
    QString settingsFolder() const;

private:
    fileLocations(bool portable, const QString &settingsFile, const QString &stateFile);

    bool isPortable;
    QString settings;
    QString state;
};

// Makes the folder that will hold the file at path, with its parents; true when it exists.
bool makeFolderFor(const QString &path);
