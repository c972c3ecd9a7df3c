#pragma once
// Says a short text to a screen reader, for a change that happens in place
// (an icon dropped, a step deleted, an undo, a digit set, a transfer's count
// and its end), where no focus moves. Screen readers read a focused
// control's name when the focus comes to it, not when it changes: Orca 43
// with Qt 6.4 drops the name and description changes of the focused control
// ("bad content sent to speak()") and ignores a focus event re-sent for the
// control it is already on. What it does speak at once, whatever has the
// focus, is a notification that is shown; inside a status bar it is spoken
// without its role's name. So each window that announces holds one status
// bar of no size with one notification in it, and each text is that
// notification shown again with the text as its name.
//
// Every place that announces goes through here: Announcer::say(widget, text)
// finds (or makes) the announcer of the widget's window.

#include <QString>
#include <QWidget>

namespace robomichi {

class Announcer : public QWidget
{
    Q_OBJECT
public:
    // The announcer of `window` (made on first use, a child of it).
    static Announcer &of(QWidget *window);
    // Says `text` through the announcer of `anyWidget`'s window; an empty
    // text says nothing.
    static void say(QWidget *anyWidget, const QString &text);

    void say(const QString &text);
    // What was said last (what a screen reader reads as the notification's
    // name).
    QString lastText() const { return mText; }
    // How many texts were said.
    int count() const { return mCount; }

signals:
    void said(const QString &text);

private:
    explicit Announcer(QWidget *window);

    QWidget *mNote;   // the notification, inside this status bar
    QString mText;
    int mCount = 0;
};

} // namespace robomichi
