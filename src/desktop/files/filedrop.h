#pragma once
// Menu files dropped onto a window from a file manager or any other program.
// The window takes a drop of addresses while the predicate allows it (the main
// window: while "開く" is available). Once the drop has ended, one local file
// is handed on to be opened; a folder, several files or an address on another
// computer are refused in the "错误" box, saying why. Opening and the box come
// after the drop event, so the other program is not kept waiting while this
// one asks or reports. The file is only read: the drop is answered as a copy
// (or a link), never as a move, so the other program never removes its file.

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

    // What a drop carries: the path of the one local file to open, or why the
    // drop is refused (for the error box). Both are empty when the data holds
    // no address at all (text, say): such a drag is not taken.
    struct Reading {
        QString path;
        QString refusal;
    };
    static Reading read(const QMimeData *data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &mWindow;
    Allowed mAllowed;
    Open mOpen;
    // The drag over the window carries a file or a refusal: read once when it
    // enters, not on every move (another program's data comes by a round trip).
    bool mTaking = false;
};

} // namespace robomichi
