#pragma once
// Says in the main window, once, that unsaved work is not being kept (the
// recovery copy cannot be written, and why), and once more when it is kept
// again: a note over the foot of the transfer position panel, spoken too.
// The first note stays while the work is not kept; the second goes after a
// while.

#include <QLabel>

class QTimer;

namespace robomichi {

class RecoveryNotice : public QLabel
{
    Q_OBJECT
public:
    explicit RecoveryNotice(QWidget *client);

    // The recovery copy's news: keeping false with the reason it failed, or
    // true once it is written again.
    void keepingChanged(bool keeping, const QString &reason);

    static QString notKeptText(const QString &reason);
    static QString keptAgainText();

private:
    void place();

    QTimer *mHideTimer;
};

} // namespace robomichi
