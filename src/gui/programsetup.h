#pragma once
// The set-up the program makes once at start, between creating the application
// and creating its main window. main() calls it, and so do the tests that check
// what the shipped program does under the same conditions.

class QApplication;
class QCoreApplication;

namespace robomichi {

// Ignores SIGXFSZ, so that a write past the process's file size limit
// (RLIMIT_FSIZE) fails with EFBIG and the save reports it, instead of the
// signal ending the program and losing the unsaved menu. The program writes no
// file that would need the signal. Then the program's texts (see
// setUpProgramTexts), the application's empty title, icon and font.
void setUpProgram(QApplication &app);

// The program's name and Qt's own Japanese translation (qtbase_ja from Qt's
// translations folder), loaded always: the program speaks Japanese, so the
// buttons and labels of Qt's file dialogs and message boxes must too. False
// when the translation could not be loaded (the program runs on with Qt's
// English texts).
bool setUpProgramTexts(QCoreApplication &app);

} // namespace robomichi
