#include "picturewidget.h"

#include "picturecache.h"
#include "picturedisplay.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace robomichi {

namespace {

// The screen reader's view of a PictureWidget: its role, its accessible name (or,
// for a caption without one, its text) and description; icons and cells are
// focusable.
class PictureWidgetAccessible : public QAccessibleWidget
{
public:
    explicit PictureWidgetAccessible(PictureWidget *w)
        : QAccessibleWidget(w, roleOf(w->role()))
    {
    }

    QAccessible::Role role() const override { return roleOf(image()->role()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && image()->accessibleName().isEmpty())
            return image()->text();
        if (t == QAccessible::Value && image()->role() == PictureWidget::Role::ValueLabel)
            return image()->text();
        // The tooltip says the same as the name: it is no description.
        if (t == QAccessible::Description)
            return image()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const PictureWidget::Role r = image()->role();
        if (r == PictureWidget::Role::PaletteIcon || r == PictureWidget::Role::Cell)
            s.focusable = true;
        return s;
    }

private:
    PictureWidget *image() const { return static_cast<PictureWidget *>(widget()); }

    static QAccessible::Role roleOf(PictureWidget::Role r)
    {
        switch (r) {
        case PictureWidget::Role::PaletteIcon: return QAccessible::Button;
        // A list cell is pressed (Enter puts the carried icon there) and its
        // name says its list, step and lane: a button, not a table cell
        // without a table around it.
        case PictureWidget::Role::Cell: return QAccessible::Button;
        case PictureWidget::Role::ValueLabel: return QAccessible::StaticText;
        case PictureWidget::Role::Picture: break;
        }
        return QAccessible::Graphic;
    }
};

QAccessibleInterface *pictureWidgetAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(PictureWidget::staticMetaObject.className()) && object && object->isWidgetType())
        return new PictureWidgetAccessible(static_cast<PictureWidget *>(object));
    return nullptr;
}

} // namespace

PictureWidget::PictureWidget(QWidget *parent)
    : QLabel(parent)
{
    static const bool installed = (QAccessible::installFactory(pictureWidgetAccessible), true);
    Q_UNUSED(installed);
}

void PictureWidget::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(this, event->button(), event->modifiers(), event->position().toPoint());
}

void PictureWidget::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(this, event->modifiers(), event->position().toPoint());
}

void PictureWidget::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(this, event->button(), event->modifiers(), event->position().toPoint());
}

// The double-click handler runs first; the window system's press for the second
// click follows it, as the press suppression of a drag expects.
void PictureWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked(this);
    emit mousePressed(this, event->button(), event->modifiers(), event->position().toPoint());
}

// On its screen the control shows the pixmap it was given, already at the
// screen's ratio. A painter of another ratio gets the picture painted for it.
void PictureWidget::paintEvent(QPaintEvent *event)
{
    const QPixmap shown = pixmap();
    if (shown.isNull() || hasScaledContents() || !isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const qreal ratio = Pictures::ratioOf(painter);
    const QPixmap sharp = Pictures::atRatio(shown, ratio);
    if (qFuzzyCompare(ratio, shown.devicePixelRatio()) || sharp.cacheKey() == shown.cacheKey()) {
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    drawFrame(&painter);
    const int m = margin();
    style()->drawItemPixmap(&painter, contentsRect().adjusted(m, m, -m, -m),
                            QStyle::visualAlignment(layoutDirection(), alignment()), sharp);
}

void PictureWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        emit editRequested(this);
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace robomichi
