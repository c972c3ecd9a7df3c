#include "filedrop.h"

#include "filecommands.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace robomichi {

namespace {

// An address as the error box shows it: without a password, and cut short when
// it is long.
QString shownAddress(const QUrl &url)
{
    constexpr int kLongest = 120;
    const QString text = url.toDisplayString(QUrl::RemovePassword | QUrl::PreferLocalFile);
    return text.size() <= kLongest ? text : text.left(kLongest - 1) + QChar(0x2026);
}

// The local path a file address names, or an empty string when it names a
// file on another computer. "file://localhost/p" and "file:///p" are the same
// local file (Qt would read the first as the network path "//localhost/p").
QString localPath(QUrl url)
{
    if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
        return {};
    const QString host = url.host();
    if (!host.isEmpty()) {
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0
            && host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) != 0)
            return {};
        url.setHost(QString());
    }
    return url.toLocalFile();
}

// The action a drop is answered with: a copy where the other program offers
// one, else a link. A program that offers only a move would remove its file
// after it; such a drop is taken but answered as no action at all.
Qt::DropAction readingAction(Qt::DropActions offered)
{
    if (offered & Qt::CopyAction)
        return Qt::CopyAction;
    if (offered & Qt::LinkAction)
        return Qt::LinkAction;
    return Qt::IgnoreAction;
}

} // namespace

FileDrop::FileDrop(QWidget &window, Allowed allowed, Open open)
    : QObject(&window), mWindow(window), mAllowed(std::move(allowed)), mOpen(std::move(open))
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

FileDrop::Reading FileDrop::read(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty())
        return {};
    if (urls.size() > 1)
        return {{}, QStringLiteral("%1 個のファイルがドロップされました。\n一度に開けるメニューファイルは 1 つだけです。")
                        .arg(urls.size())};
    const QUrl &url = urls.first();
    const QString path = localPath(url);
    if (path.isEmpty())
        return {{}, QStringLiteral("「%1」はこのコンピューター上のファイルではありません。\n"
                                   "このコンピューターに保存してから開いてください。")
                        .arg(shownAddress(url))};
    if (QFileInfo(path).isDir())
        return {{}, QStringLiteral("「%1」はフォルダーです。\n開けるのはメニューファイル (*.dat) だけです。")
                        .arg(QDir::toNativeSeparators(path))};
    return {path, {}};
}

bool FileDrop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &mWindow)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Every drag of addresses is taken, also one that will be refused:
        // only a drop can say why.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (event->type() == QEvent::DragEnter) {
            const Reading reading = read(drag->mimeData());
            mTaking = !reading.path.isEmpty() || !reading.refusal.isEmpty();
        }
        if (mAllowed() && mTaking) {
            const Qt::DropAction action = readingAction(drag->possibleActions());
            drag->setDropAction(action == Qt::IgnoreAction ? drag->proposedAction() : action);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const Reading reading = read(drop->mimeData());
        if (!mAllowed() || (reading.path.isEmpty() && reading.refusal.isEmpty())) {
            drop->ignore();
            return true;
        }
        if (!reading.refusal.isEmpty()) {
            drop->ignore();
            QTimer::singleShot(0, &mWindow, [window = &mWindow, refusal = reading.refusal] {
                FileCommands::showMessage(window, QMessageBox::Critical, refusal);
            });
            return true;
        }
        drop->setDropAction(readingAction(drop->possibleActions()));
        drop->accept();
        QTimer::singleShot(0, &mWindow, [open = mOpen, path = reading.path] { open(path); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace robomichi
