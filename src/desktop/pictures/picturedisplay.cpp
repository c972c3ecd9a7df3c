/*
 * Puts cached pictures on labels, cursors and icons at the ratio of the widget's screen. show and
 * setCursor set the picture at once and then attach a RatioFollower, an event filter owned by the
 * widget, which swaps the picture through atRatio when the widget is shown or its screen changes.
 * icon attaches no follower and holds several ratios instead.
 */
#include "picturedisplay.h"

#include "picturecache.h"

#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace robomichi::Pictures {
namespace {

// Gives a widget's picture (a label's pixmap) and cursor again at the ratio
// of its screen: when the widget is shown, since a window may open on
// another screen than the one it was built for, and when its screen or that
// screen's ratio changes.
class RatioFollower : public QObject
{
    Q_OBJECT
public:
    static void attach(QWidget *widget)
    {
        // One follower serves both the label's picture and the cursor, so repeated calls to show
        // or setCursor add no second filter.
        if (!widget->findChild<RatioFollower *>(QString(), Qt::FindDirectChildrenOnly))
            new RatioFollower(widget);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        case QEvent::DevicePixelRatioChange:
#endif
            refresh(static_cast<QWidget *>(watched));
            break;
        default:
            break;
        }
        // The filter just watches; the widget still handles the event itself.
        return false;
    }

private:
    explicit RatioFollower(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }

    static void refresh(QWidget *widget)
    {
        const qreal ratio = widget->devicePixelRatioF();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const QPixmap shown = label->pixmap();
            const QPixmap sharp = atRatio(shown, ratio);
            // An equal key means the label already has this pixmap, so setting it again would be
            // needless work.
            if (sharp.cacheKey() != shown.cacheKey())
                label->setPixmap(sharp);
        }
        // cursor() also reports a cursor inherited from the parent; the attribute limits the swap
        // to one set on this widget.
        if (widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::BitmapCursor) {
            const QCursor cursor = widget->cursor();
            const QPixmap sharp = atRatio(cursor.pixmap(), ratio);
            if (sharp.cacheKey() != cursor.pixmap().cacheKey())
                widget->setCursor(QCursor(sharp, cursor.hotSpot().x(), cursor.hotSpot().y()));
        }
    }
};

} // namespace

qreal ratioOf(const QPainter &painter)
{
    const QTransform t = painter.deviceTransform();
    // The lengths of the transformed axes give the scale even under rotation: a quarter turn at
    // scale 2 has m11 = 0 and m12 = 2, and still yields 2.
    const qreal scale = qMax(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    // Rounding absorbs floating-point noise, which would otherwise miss the cache, since it
    // compares ratios exactly.
    return std::round(scale * 100) / 100;
}

void show(QLabel *label, const QPixmap &picture)
{
    label->setPixmap(atRatio(picture, label->devicePixelRatioF()));
    RatioFollower::attach(label);
}

void setCursor(QWidget *widget, const QCursor &cursor)
{
    if (cursor.shape() == Qt::BitmapCursor) {
        const QPixmap sharp = atRatio(cursor.pixmap(), widget->devicePixelRatioF());
        widget->setCursor(QCursor(sharp, cursor.hotSpot().x(), cursor.hotSpot().y()));
    } else {
        widget->setCursor(cursor);
    }
    RatioFollower::attach(widget);
}

QIcon icon(const QPixmap &picture, const QWidget *widget)
{
    QIcon icon;
    QList<qreal> ratios{1.0, 2.0};
    if (!ratios.contains(widget->devicePixelRatioF()))
        ratios.append(widget->devicePixelRatioF());
    for (qreal ratio : ratios)
        icon.addPixmap(atRatio(picture, ratio));
    return icon;
}

} // namespace robomichi::Pictures

#include "picturedisplay.moc"
