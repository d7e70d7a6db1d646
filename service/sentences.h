#pragma once

#include "engine/errors.h"

class QString;

// The problems with the state file that the service reports.
enum stateFileProblem {
    saveFailed = 0,     // the file could not be written
    fileCorrupted = 1,  // damaged records
    unknownVersion = 2, // not a state file of this version
    loadFailed = 3      // the file could not be read
};

// The translated sentence for an engine error: the first row of the sentence table that
// matches its code and message, with the error's texts and numbers filled in.
QString errorSentence(const calc::calcError &err);
// The translated sentence for a value too big for an integer base.
QString overflowSentence(const calc::overflowError &err);
// The translated sentence for an expression that ran out of memory.
QString outOfMemorySentenceText();
// The translated sentence for a state file problem.
QString stateFileSentence(stateFileProblem problem);
// The translated sentence for a state file whose lock another program held for the whole
// wait: names the file and says that nothing was saved.
QString stateFileBusySentence(const QString &path);
// The translated sentence for a state file whose folder does not exist: names the folder.
QString stateFolderMissingSentence(const QString &folder);
// The translated sentence for a state file that is no state file of this version: names the
// file and, when the file will be copied aside before it is replaced, the copy; without a copy,
// says the file was left as it is and nothing saved in it.
QString stateFileUnloadableSentence(const QString &path, const QString &copy);
// The translated sentence for a state file that failed to load at start-up: the problem's own
// sentence, then the file and the copy it is kept as before anything replaces it.
QString stateFileKeptSentence(stateFileProblem problem, const QString &path, const QString &copy);
// The translated sentence for a state file reached through a link that another user could
// have chosen: names the file, which was neither read nor written.
QString stateFileLinkSentence(const QString &path);
// The translated sentence for functions in a state file whose bodies are longer than the input
// line holds: names them and the file.
QString stateFileLongFunctionSentence(const QString &names, const QString &path);
// The translated sentence for variables and functions that a save could not write at the
// last close, taken in from the file that kept them: names that file.
QString stateFileUnsavedSentence(const QString &path);
