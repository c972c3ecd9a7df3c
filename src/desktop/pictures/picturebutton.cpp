/*
 * Paints a stored pixmap as a button and lays the pressed, hover and focus marks over it. The
 * constructor sizes the widget from the picture's logical size, and each paint asks the cache for
 * the picture at the painter's ratio.
 */
#include "picturebutton.h"

#include "focusframe.h"
#include "picturecache.h"
#include "picturedisplay.h"

#include <QPainter>

namespace robomichi {

PictureButton::PictureButton(const QPixmap &picture, QWidget *parent)
    : QAbstractButton(parent)
    , mPicture(picture)
{
    setFocusPolicy(Qt::NoFocus);
    // Repaints the button when the mouse enters or leaves, which the hover tint in paintEvent
    // relies on.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // Without a layout nothing else would apply the size hint.
    resize(sizeHint());
}

void PictureButton::takeFocusByTab()
{
    setFocusPolicy(Qt::TabFocus);
}

QSize PictureButton::sizeHint() const
{
    return mPicture.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int sink = isDown() ? 1 : 0;
    painter.drawPixmap(rect().translated(sink, sink), Pictures::atRatio(mPicture, Pictures::ratioOf(painter)));
    if (isDown())
        painter.fillRect(rect(), QColor(0, 0, 0, 40));
    else if (underMouse())
        painter.fillRect(rect(), QColor(255, 255, 255, 36));
    if (hasFocus()) {
        // The keyboard's mark, inside the picture's own edge.
        painter.setPen(QPen(FocusFrame::kColour, FocusFrame::kWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
}

} // namespace robomichi
