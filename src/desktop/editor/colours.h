#pragma once
// Small helpers that give a widget its colours through its palette.

class QColor;
class QWidget;

namespace robomichi {

// The widget paints its whole background in the colour.
void fillBackground(QWidget *w, const QColor &colour);
// The colour of the widget's text.
void setTextColour(QWidget *w, const QColor &colour);

} // namespace robomichi
