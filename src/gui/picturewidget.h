#pragma once
// A picture or caption control that reports its mouse events as signals, so the
// window and the controllers can wire handlers to the grid cells, value labels
// and palette icons. Positions are in the control's own coordinates. Each
// control may carry an integer tag (the palette code of an icon).
// A picture is shown with Pictures::show, at the ratio of the control's
// screen; painted anywhere else (into an image, onto a printer) the control
// paints its picture afresh for that painter's ratio, so it is sharp there too.

#include <QLabel>

namespace robomichi {

class PictureWidget : public QLabel
{
    Q_OBJECT
public:
    explicit PictureWidget(QWidget *parent = nullptr);

    int tag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }

signals:
    void mousePressed(robomichi::PictureWidget *self, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);
    void mouseMoved(robomichi::PictureWidget *self, Qt::KeyboardModifiers mods, QPoint pos);
    void mouseReleased(robomichi::PictureWidget *self, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);
    void doubleClicked(robomichi::PictureWidget *self);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int mTag = 0;
};

} // namespace robomichi
