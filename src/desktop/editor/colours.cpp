/*
 * Each helper changes one role in a copy of the widget's palette, keeping the rest.
 */
#include "colours.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace robomichi {

void fillBackground(QWidget *w, const QColor &colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    // Without this a child widget leaves its Window colour unpainted.
    w->setAutoFillBackground(true);
}

void setTextColour(QWidget *w, const QColor &colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

} // namespace robomichi
