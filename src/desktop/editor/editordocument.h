#pragma once
// The core's MenuDocument as the windows use it: the same verbs, its notices
// as Qt signals, and its files and names in Qt's types. It adds no rule of its
// own; the windows connect to these signals and call the inherited verbs.

#include "menudocument.h"
#include "menufileopen.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class QIODevice;

namespace robomichi {

class EditorDocument : public QObject, public MenuDocument
{
    Q_OBJECT
public:
    explicit EditorDocument(QObject *parent = nullptr);

    // The file name as an absolute path, empty before a file was opened or saved.
    QString fileName() const;
    // Save As wrote the menu to path (made absolute here).
    void markSaved(const QString &path);

    // Open from a device: its next 739 bytes (a file device names the file).
    ReadResult loadMenuFile(QIODevice &in, TabIndexes *tabs = nullptr);
    // The same from a named file, opened by the one open policy (regular files
    // only, never waiting, locked while read); on Ok the file's name becomes
    // fileName().
    MenuFileOpen::Status loadMenuFile(MenuFileOpen &file, TabIndexes *tabs = nullptr);

    using MenuDocument::recordToSave;
    MenuSnapshot recordToSave(TabIndexes tabs, const std::function<QPoint(int list, int step)> &labelPosition) const;

signals:
    void changed();
    void undoAvailableChanged(bool available);
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString &fileName);
};

} // namespace robomichi
