#pragma once
// The program's robot on its line: the program icon, and the figure the About
// picture and the transfer instructions show.

#include <QIcon>
#include <QRectF>

class QPainter;

namespace robomichi::Pictures {

// Paints the robot into target, whose 64 x 64 units it fills; withGround adds
// the rounded sky and the line it follows, as on the program icon.
void paintRobot(QPainter &g, const QRectF &target, bool withGround = true);

// The robot with its ground at 16, 24, 32, 48, 64, 128 and 256 pixels.
QIcon programIcon();

} // namespace robomichi::Pictures
