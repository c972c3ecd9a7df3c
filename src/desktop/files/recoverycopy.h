#pragma once
// The recovery copy of an unsaved menu: while the document's menu differs from
// the file last opened or saved (or, before any, from the empty menu), a menu
// file in the user's data folder holds it, rewritten after each change through
// the one replacement policy (a temporary file renamed over the copy, so the
// copy is always whole). It goes when the menu is saved, when a change or an
// Undo makes it the saved menu again, and when the user leaves it (discard()).
// An end the user did not choose (a signal, a lost display, a crash) leaves it
// in place, and the next start offers it back.
//
// Each running program keeps a copy of its own ("unsaved-menu-<id>.dat") and
// holds the lock of a file beside it ("unsaved-menu-<id>.lock") while it runs,
// so two windows open at once never write over each other's copy, and a copy
// is offered only once the program that wrote it has ended (its lock is free).

#include "filelock.h"
#include "menusnapshot.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace robomichi {

class EditorDocument;

class RecoveryCopy : public QObject
{
    Q_OBJECT
public:
    // folder: where the copies live; made when this program's copy is first
    // needed.
    RecoveryCopy(EditorDocument &document, const QString &folder, QObject *parent = nullptr);
    ~RecoveryCopy() override;

    // The program's folder: the user's data folder (QStandardPaths'
    // AppDataLocation, ~/.local/share/robomichi as a rule).
    static QString defaultFolder();

    // This program's copy.
    QString path() const;

    // The newest copy a program that has ended left (another program's copy
    // while it runs is never offered): its record and the time it was last
    // changed. False when there is none that is a whole menu file.
    bool findLeftCopy(MenuSnapshot *record, QDateTime *lastChanged);
    // Removes the copy findLeftCopy() found, once it has been restored (this
    // program keeps its own copy of the menu from then on) or declined.
    void dropLeftCopy();

    // From now on this program's copy follows the document after each change.
    // An unsaved menu already shown is written at once.
    void start();

    // The user leaves the unsaved menu (the window closes after the question
    // about it): this program's copy goes.
    void discard();

    // The reason the last write or removal failed (empty when it worked).
    const QString &lastError() const { return mLastError; }

private:
    void follow();

    EditorDocument &mDocument;
    QString mFolder;
    QString mId;
    QString mLeftCopy;
    QString mLastError;
    QByteArray mWritten;   // the copy's bytes on disk, empty when there is none
    FileLock mLock;
    bool mStarted = false;
};

} // namespace robomichi
