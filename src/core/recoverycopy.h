#pragma once
// The recovery copy of an unsaved menu: while the document's menu differs from
// the file last opened or saved (or, before any, from the empty menu), a menu
// file in the user's data folder holds it, rewritten after each change through
// the one replacement policy (a temporary file renamed over the copy, so the
// copy is always whole). It goes when the menu is saved, when a change or an
// Undo makes it the saved menu again, and when the user leaves it (discard()).
// An end the user did not choose (a signal, a lost display, a crash) leaves it
// in place, and the next start offers it back.

#include "menusnapshot.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace robomichi {

class MenuDocument;

class RecoveryCopy : public QObject
{
    Q_OBJECT
public:
    // folder: where the copy lives; made when the first copy is written.
    RecoveryCopy(MenuDocument &document, const QString &folder, QObject *parent = nullptr);

    // The program's folder: the user's data folder (QStandardPaths'
    // AppDataLocation, ~/.local/share/robomichi as a rule).
    static QString defaultFolder();

    // The copy's file name.
    QString path() const;

    // A copy an earlier run left: its record and the time it was last changed
    // (the file's). False when there is none or it is no whole menu file.
    bool findLeftCopy(MenuSnapshot *record, QDateTime *lastChanged) const;

    // From now on the copy follows the document after each change. An unsaved
    // menu already shown is written at once.
    void start();

    // The user leaves the unsaved menu (the window closes after the question
    // about it, or the offered copy is declined): the copy goes.
    void discard();

    // The reason the last write or removal failed (empty when it worked).
    const QString &lastError() const { return mLastError; }

private:
    void follow();

    MenuDocument &mDocument;
    QString mFolder;
    QString mLastError;
    QByteArray mWritten;   // the copy's bytes on disk, empty when there is none
    bool mStarted = false;
};

} // namespace robomichi
