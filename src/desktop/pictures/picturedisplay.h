#pragma once
// Pictures on widgets at the device pixel ratio of the screen they are on. A
// label or a cursor is given the picture painted for its screen's ratio, and
// given it again when the widget is shown or moves to a screen of another
// ratio; its logical size stays the picture's written size, so the layout is
// the same at every ratio. Widgets that paint a picture themselves ask for
// the ratio their painter draws at, which also covers painting into an image
// or onto a printer.

#include <QtGlobal>

class QCursor;
class QIcon;
class QLabel;
class QPainter;
class QPixmap;
class QWidget;

namespace robomichi::Pictures {

// The device pixel ratio painter draws at: the scale from its logical
// coordinates to its device's pixels (the device's own ratio, a printer's
// resolution, any scaling of the painter), to the hundredth.
qreal ratioOf(const QPainter &painter);

// Shows picture, one of the program's pictures at any ratio, on label at the
// ratio of the label's screen, and keeps it at that ratio.
void show(QLabel *label, const QPixmap &picture);

// Sets cursor, one of the program's cursors at any ratio, on widget at the
// ratio of the widget's screen, and keeps it at that ratio.
void setCursor(QWidget *widget, const QCursor &cursor);

// An icon of picture, one of the program's pictures, for a button on widget:
// it holds the picture at ratios 1 and 2 and at the ratio of widget's screen,
// and an icon picks the one that fits the screen it is drawn on.
QIcon icon(const QPixmap &picture, const QWidget *widget);

} // namespace robomichi::Pictures
