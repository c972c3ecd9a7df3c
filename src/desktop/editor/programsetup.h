#pragma once
// The set-up the program makes once at start, between creating the application
// and creating its main window, and its command line. main() calls them, and so
// do the tests that check what the shipped program does under the same
// conditions.

#include <QString>

class QApplication;
class QCoreApplication;

namespace robomichi {

// The application's name, empty title, icon and font (with its Japanese
// fallbacks), set once before the main window is created.
void setUpApplication(QApplication &app);

// Ignores SIGXFSZ, so that a write past the process's file size limit
// (RLIMIT_FSIZE) fails with EFBIG and the save reports it, instead of the
// signal ending the program and losing the unsaved menu. The program writes no
// file that would need the signal. Then the program's texts (see
// setUpProgramTexts), the desktop entry's id and setUpApplication().
void setUpProgram(QApplication &app);

// Ends the program cleanly on SIGTERM, SIGHUP and SIGINT (a logout, a
// shutdown, a closed terminal or Ctrl+C): the signal is passed through a pipe
// into the event loop, which stops any transfer and leaves every loop, asking
// nothing, so main() returns and the windows go as on a normal end. The
// recovery copy of an unsaved menu stays for the next start. Called once by
// main() after the application exists.
void endCleanlyOnSignals(QCoreApplication &app);

// The program's name and version, and Qt's own Japanese translation
// (qtbase_ja from Qt's translations folder), loaded always: the program speaks
// Japanese, so the buttons and labels of Qt's file dialogs and message boxes
// must too. False when the translation could not be loaded (the program runs
// on with Qt's English texts).
bool setUpProgramTexts(QCoreApplication &app);

// True when the arguments ask only for --help or --version, which the program
// answers without a display (main() then needs no window system).
bool asksForInformationOnly(int argc, const char *const *argv);

// Answers --help or --version on the command line and ends the program;
// needs no window system. Qt's own window-system options on the same command
// line are passed over.
void answerInformationRequest(const QCoreApplication &app);

// Reads the command line `robomichi [FILE]` of the running application:
// --help and --version print their text and end the program, and so does a
// wrong argument (with exit status 1). Returns FILE, or an empty string when
// none is named.
QString menuFileFromCommandLine(const QCoreApplication &app);

} // namespace robomichi
