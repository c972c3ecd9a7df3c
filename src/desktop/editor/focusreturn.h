#pragma once
// Gives the keyboard focus back to the main window's control that had it
// whenever the window becomes active again after a dialog, a box or another
// window (Open, Save As, the questions, print, the exports, the digit
// dialogs, the listing, the transfer's windows), and tells a screen reader.
// Qt restores a window's focus widget by itself, but not always with a
// focus event that reaches a screen reader: with a reader's listener on the
// accessibility bus the focus could stay with no control at all after Open,
// and the keys went nowhere. Where the control that had the focus is gone or
// no longer takes it, or the focus was on no control yet, the first pane
// takes it. A focus event for a control that is not shown (a dialog focusing
// its first control while it is built) is not passed on to a screen reader.

#include <QObject>
#include <QPointer>

#include <functional>

class QAccessibleEvent;
class QWidget;

namespace robomichi {

class FocusReturn : public QObject
{
    Q_OBJECT
public:
    // window: the main window; firstPane gives the focus to the first pane;
    // resting: the widget that holds the focus while no control has it.
    FocusReturn(QWidget &window, QWidget &resting, std::function<void()> firstPane);
    ~FocusReturn() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void tell(QAccessibleEvent *event);
    void giveBack();

    QWidget &mWindow;
    QWidget &mResting;
    std::function<void()> mFirstPane;
    QPointer<QWidget> mLast;   // the control of the window that had the focus last
    bool mLeft = false;        // the window lost the activation since
    QPointer<QObject> mTold;   // the object a screen reader was told has the focus
};

} // namespace robomichi
