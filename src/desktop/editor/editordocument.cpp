/*
 * Bridges the core document, which uses standard types and callbacks, to Qt signals, paths and
 * devices. The constructor connects the core's notices to the signals; the other methods convert
 * their arguments and leave the work to MenuDocument. File names are made absolute before the core
 * gets them.
 */
#include "editordocument.h"

#include "qtstd.h"

#include <QFileDevice>
#include <QFileInfo>

namespace robomichi {

namespace {

std::string absolutePath(const QString &path)
{
    // An empty path stays empty, so a document without a file does not gain a name.
    return path.isEmpty() ? std::string() : toStdString(QFileInfo(path).absoluteFilePath());
}

} // namespace

EditorDocument::EditorDocument(QObject *parent)
    : QObject(parent)
{
    setListener({
        [this] { emit changed(); },
        [this](bool available) { emit undoAvailableChanged(available); },
        [this](bool modified) { emit modifiedChanged(modified); },
        [this](const std::string &name) { emit fileNameChanged(toQString(name)); },
    });
}

QString EditorDocument::fileName() const
{
    return toQString(MenuDocument::fileName());
}

void EditorDocument::markSaved(const QString &path)
{
    MenuDocument::markSaved(absolutePath(path));
}

ReadResult EditorDocument::loadMenuFile(QIODevice &in, TabIndexes *tabs)
{
    const QByteArray bytes = in.read(kMenuFileSize);
    // A device that is not a file gives null here and so an empty name.
    const auto *file = qobject_cast<const QFileDevice *>(&in);
    return loadFileBytes(toBytes(bytes), absolutePath(file ? file->fileName() : QString()), tabs);
}

MenuFileOpen::Status EditorDocument::loadMenuFile(MenuFileOpen &file, TabIndexes *tabs)
{
    // The file is read into a separate record, which is shown only on Ok; on any other status tabs
    // is left untouched.
    MenuSnapshot record = staging();
    const MenuFileOpen::Status status = file.read(record);
    if (status == MenuFileOpen::Status::Ok) {
        const TabIndexes shown = showOpenedRecord(record, absolutePath(file.path()));
        if (tabs)
            *tabs = shown;
    }
    return status;
}

MenuSnapshot EditorDocument::recordToSave(TabIndexes tabs,
                                          const std::function<QPoint(int, int)> &labelPosition) const
{
    return MenuDocument::recordToSave(tabs, [&](int list, int step) {
        const QPoint at = labelPosition(list, step);
        return LabelPlace{at.x(), at.y()};
    });
}

} // namespace robomichi
