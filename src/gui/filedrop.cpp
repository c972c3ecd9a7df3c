/*
 * Takes over a window's drag and drop events through an event filter. While a drag is over the
 * window, the predicate and the dragged data decide whether it is accepted; the drop repeats both
 * tests, as the predicate may answer differently by then.
 */
#include "filedrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace robomichi {

FileDrop::FileDrop(QWidget &window, Allowed allowed, Open open)
    : QObject(&window), mWindow(window), mAllowed(std::move(allowed)), mOpen(std::move(open))
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

QString FileDrop::droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString path = urls.first().toLocalFile();
    // A path that does not exist is no directory either, so it passes here and is left for the
    // callback to deal with.
    if (path.isEmpty() || QFileInfo(path).isDir())
        return {};
    return path;
}

bool FileDrop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &mWindow)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (mAllowed() && !droppedFile(drag->mimeData()).isEmpty()) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = droppedFile(drop->mimeData());
        if (!mAllowed() || path.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The lambda holds its own copies of the callback and the path. The window is the timer's
        // context: if it is destroyed first, the call never runs.
        QTimer::singleShot(0, &mWindow, [open = mOpen, path] { open(path); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace robomichi
