#pragma once
// A picture or caption control that reports its mouse events as signals, so the
// window and the controllers can wire handlers to the grid cells, value labels
// and palette icons. Positions are in the control's own coordinates. Each
// control may carry an integer tag (the palette code of an icon).
// A picture is shown with Pictures::show, at the ratio of the control's
// screen; painted anywhere else (into an image, onto a printer) the control
// paints its picture afresh for that painter's ratio, so it is sharp there too.
// To a screen reader it is what its role says, named by its accessible name.

#include <QLabel>

namespace robomichi {

class PictureWidget : public QLabel
{
    Q_OBJECT
public:
    explicit PictureWidget(QWidget *parent = nullptr);

    int tag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }

    // What the control is to a screen reader: a picture (the default), a
    // palette icon (a button that picks the icon up), a cell of a list grid, or
    // a value label (text). Icons and cells count as focusable.
    enum class Role { Picture, PaletteIcon, Cell, ValueLabel };
    Role role() const { return mRole; }
    void setRole(Role role) { mRole = role; }

signals:
    void mousePressed(robomichi::PictureWidget *self, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);
    void mouseMoved(robomichi::PictureWidget *self, Qt::KeyboardModifiers mods, QPoint pos);
    void mouseReleased(robomichi::PictureWidget *self, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);
    void doubleClicked(robomichi::PictureWidget *self);
    // F2 while the control has the keyboard focus: edit what it shows.
    void editRequested(robomichi::PictureWidget *self);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int mTag = 0;
    Role mRole = Role::Picture;
};

} // namespace robomichi
