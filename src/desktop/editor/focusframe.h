#pragma once
// The keyboard focus mark of the palette icons, the grid cells and the spread
// bar: a dark blue frame drawn just outside the control that has the focus,
// above its neighbours (the 25th repeat cell lies under the end cover), and
// clear of the control itself, so a red drop frame on the same cell stays in
// sight. One frame serves every control it watches; it moves into the focused
// control's parent and hides when the focus leaves.

#include <QWidget>

namespace robomichi {

class FocusFrame : public QWidget
{
    Q_OBJECT
public:
    // Gap between the control and the frame, and the frame's width.
    static constexpr int kGap = 1;
    static constexpr int kWidth = 2;
    static const QColor kColour;

    // The frame starts hidden in parent and moves from parent to parent with
    // the focus; it is deleted with whichever parent it stands in last.
    explicit FocusFrame(QWidget *parent);

    // Shows the frame around w whenever w has the keyboard focus.
    void watch(QWidget *w);
    // The control the frame stands around, or null while it is hidden.
    QWidget *target() const { return mTarget; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(QWidget *w);
    void leave();

    QWidget *mTarget = nullptr;
};

} // namespace robomichi
