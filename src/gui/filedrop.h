#pragma once
// Menu files dropped onto a window from a file manager. The window takes a
// drop of one local file (not a folder) while the predicate allows it (the
// main window: while "開く" is available) and, once the drop has ended, hands
// the file's path on to be opened. Opening runs after the drop event, so the
// file manager is not kept waiting while the program asks or reports.

#include <QObject>

#include <functional>

class QMimeData;
class QWidget;

namespace robomichi {

class FileDrop : public QObject
{
    Q_OBJECT
public:
    using Open = std::function<void(const QString &path)>;
    using Allowed = std::function<bool()>;

    FileDrop(QWidget &window, Allowed allowed, Open open);

    // The path of the one local file the data carries, or an empty string.
    static QString droppedFile(const QMimeData *data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &mWindow;
    Allowed mAllowed;
    Open mOpen;
};

} // namespace robomichi
