#pragma once
// A button that is nothing but its picture, like the flat speed buttons of the
// dialogs: it sizes itself to the picture, takes no keyboard focus unless asked
// to (then by Tab, with a frame around the picture while it has it), and shows a
// press by sinking the picture one pixel and shading it. The picture is painted
// for the ratio the button is drawn at, so it is sharp on any screen.

#include <QAbstractButton>
#include <QPixmap>

namespace robomichi {

class PictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PictureButton(const QPixmap &picture, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // The button takes the focus by Tab and shows it; Space presses it.
    void takeFocusByTab();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap mPicture;
};

} // namespace robomichi
