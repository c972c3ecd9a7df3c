#pragma once
// The set-up the program makes once at start, between creating the application
// and creating its main window. main() calls it, and so do the tests that check
// what the shipped program does under the same conditions.

class QApplication;

namespace robomichi {

// The application's name, empty title, icon and font (with its Japanese
// fallbacks), set once before the main window is created.
void setUpApplication(QApplication &app);

// Ignores SIGXFSZ, so that a write past the process's file size limit
// (RLIMIT_FSIZE) fails with EFBIG and the save reports it, instead of the
// signal ending the program and losing the unsaved menu. The program writes no
// file that would need the signal. Then setUpApplication().
void setUpProgram(QApplication &app);

} // namespace robomichi
