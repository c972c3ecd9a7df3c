/*
 * Turns raw mouse and key events on a label into signals that carry the sender, so a receiver can
 * serve many icons and cells without subclassing them. The same widget is exposed to assistive
 * technology through an adapter that reads its role and text live on each query. The first widget
 * constructed registers the factory that makes these adapters.
 */
#include "flatimage.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace robomichi {

namespace {

// The screen reader's view of a FlatImage: its role, its accessible name (or,
// for a caption without one, its text) and description; icons and cells are
// focusable.
class FlatImageAccessible : public QAccessibleWidget
{
public:
    explicit FlatImageAccessible(FlatImage *w)
        : QAccessibleWidget(w, roleOf(w->role()))
    {
    }

    QAccessible::Role role() const override { return roleOf(image()->role()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && image()->accessibleName().isEmpty())
            return image()->text();
        // A value label reports its text as the value even when it has an accessible name, so the
        // name does not hide what is shown.
        if (t == QAccessible::Value && image()->role() == FlatImage::Role::ValueLabel)
            return image()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const FlatImage::Role r = image()->role();
        if (r == FlatImage::Role::PaletteIcon || r == FlatImage::Role::Cell)
            s.focusable = true;
        return s;
    }

private:
    FlatImage *image() const { return static_cast<FlatImage *>(widget()); }

    static QAccessible::Role roleOf(FlatImage::Role r)
    {
        switch (r) {
        case FlatImage::Role::PaletteIcon: return QAccessible::Button;
        case FlatImage::Role::Cell: return QAccessible::Cell;
        case FlatImage::Role::ValueLabel: return QAccessible::StaticText;
        case FlatImage::Role::Picture: break;
        }
        return QAccessible::Graphic;
    }
};

QAccessibleInterface *flatImageAccessible(const QString &className, QObject *object)
{
    // The unchecked cast relies on this class name match; a null result leaves the object to Qt's
    // other factories.
    if (className == QLatin1String(FlatImage::staticMetaObject.className()) && object && object->isWidgetType())
        return new FlatImageAccessible(static_cast<FlatImage *>(object));
    return nullptr;
}

} // namespace

FlatImage::FlatImage(QWidget *parent)
    : QLabel(parent)
{
    // The static initialiser runs once per process, so further widgets do not install the factory
    // again.
    static const bool installed = (QAccessible::installFactory(flatImageAccessible), true);
    Q_UNUSED(installed);
}

void FlatImage::mousePressEvent(QMouseEvent *event)
{
    // The base handler is not called, so the event stays accepted and does not go on to the parent
    // widget.
    emit mousePressed(this, event->button(), event->modifiers(), event->position().toPoint());
}

void FlatImage::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(this, event->modifiers(), event->position().toPoint());
}

void FlatImage::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(this, event->button(), event->modifiers(), event->position().toPoint());
}

// The double-click handler runs first; the window system's press for the second
// click follows it, as the press suppression of a drag expects.
void FlatImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked(this);
    // Qt delivers the second press as a double click event only, so listeners see pressed,
    // released, doubleClicked, pressed, released.
    emit mousePressed(this, event->button(), event->modifiers(), event->position().toPoint());
}

} // namespace robomichi

namespace robomichi {

void FlatImage::keyPressEvent(QKeyEvent *event)
{
    // Shift+F2 and other combinations fall through to the label's own handling.
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        emit editRequested(this);
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace robomichi
