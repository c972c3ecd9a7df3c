#pragma once
// The set-up the program makes once at start, between creating the application
// and creating its main window. main() calls it, and so do the tests that check
// what the shipped program does under the same conditions.

class QApplication;

namespace robomichi {

// Ignores SIGXFSZ, so that a write past the process's file size limit
// (RLIMIT_FSIZE) fails with EFBIG and the save reports it, instead of the
// signal ending the program and losing the unsaved menu. The program writes no
// file that would need the signal. Then the application's name, empty title,
// icon and font.
void setUpProgram(QApplication &app);

} // namespace robomichi
