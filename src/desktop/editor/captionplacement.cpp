/*
 * Sizes and positions one widget against another in parent coordinates, which presumes that both
 * share a parent's origin.
 */
#include "captionplacement.h"

#include <QLabel>

namespace robomichi {

void placeCaption(QWidget *c, const QWidget *i, int w, int h)
{
    if (auto *label = qobject_cast<QLabel *>(c))
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c->resize(w + 31, c->height());
    c->move(i->x(), i->y() + i->height() + h - c->height() - 2);
}

} // namespace robomichi
