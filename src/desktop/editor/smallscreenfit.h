#pragma once
// Keeps the main window whole on a screen smaller than it (a 1024 × 600
// netbook at 125 %): where the window with its frame does not fit the
// screen's free area, its client goes into a scroll area and the window
// takes the size of that area, so the title, the menu bar and both scroll
// bars stay on the screen. The client keeps its fixed size inside, and the
// focused control is scrolled into view. On a screen that holds the window
// nothing changes.

#include <QObject>

class QMainWindow;
class QScrollArea;
class QWidget;

namespace robomichi {

class SmallScreenFit : public QObject
{
    Q_OBJECT
public:
    // client: the window's central widget, of fixed size.
    SmallScreenFit(QMainWindow &window, QWidget &client);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    void showFocused(QWidget *focused);

    QMainWindow &mWindow;
    QWidget &mClient;
    QScrollArea *mScroll = nullptr;
    bool mFitting = false;
    int mFrameChecks = 0;   // looks again while the frame is not known
};

} // namespace robomichi
