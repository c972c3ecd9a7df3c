#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace robomichi {

namespace {

const char *const kBarName = "Announcer";
const char *const kNoteName = "AnnouncerNote";

// The status bar, and the notification whose name is the text last said.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    AnnouncerAccessible(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && role() == QAccessible::Notification) {
            if (const auto *bar = qobject_cast<const Announcer *>(widget()->parentWidget()))
                return bar->lastText();
        }
        return t == QAccessible::Name || t == QAccessible::Description ? QString() : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *announcerFactory(const QString &, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (qobject_cast<Announcer *>(w) && w->objectName() == QLatin1String(kBarName))
        return new AnnouncerAccessible(w, QAccessible::StatusBar);
    if (w->objectName() == QLatin1String(kNoteName) && qobject_cast<Announcer *>(w->parentWidget()))
        return new AnnouncerAccessible(w, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    static const bool installed = (QAccessible::installFactory(&announcerFactory), true);
    Q_UNUSED(installed);
    setObjectName(QLatin1String(kBarName));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing to see: no size, at the window's corner.
    setGeometry(0, 0, 0, 0);
    mNote = new QWidget(this);
    mNote->setObjectName(QLatin1String(kNoteName));
    mNote->setFocusPolicy(Qt::NoFocus);
    mNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    mNote->setGeometry(0, 0, 0, 0);
    mNote->hide();
    // A screen reader may have asked for the two while they were being built,
    // before they had their names, and got a plain widget's interface: those
    // go, and the next question gets the status bar and the notification.
    for (QWidget *w : {static_cast<QWidget *>(this), mNote}) {
        if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(w);
            made && made->role() != QAccessible::StatusBar && made->role() != QAccessible::Notification)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    show();
}

Announcer &Announcer::of(QWidget *window)
{
    QWidget *top = window->window();
    if (auto *found = top->findChild<Announcer *>(QLatin1String(kBarName), Qt::FindDirectChildrenOnly))
        return *found;
    return *new Announcer(top);
}

void Announcer::say(QWidget *anyWidget, const QString &text)
{
    if (anyWidget)
        of(anyWidget).say(text);
}

void Announcer::say(const QString &text)
{
    if (text.isEmpty())
        return;
    mText = text;
    ++mCount;
    // Hidden and shown again: each showing is one notification, even for the
    // same text twice.
    mNote->hide();
    raise();
    mNote->show();
    emit said(text);
}

} // namespace robomichi
