/*
 * Draws the course with the robot and its trail, and turns mouse, wheel and arrow-key input into
 * new start poses. Positions are kept in millimetres on the sheet with y pointing down, and
 * sheetRect gives the one scale that links them to widget pixels. Sheet and trail are cached in a
 * pixmap, so a repaint copies it and draws only the robot on top. The view does not run the robot:
 * moveStart emits a pose, and the owner answers through clearTrail and setRobot. A course must be
 * set before the coordinate conversions are used, since they divide by its width.
 */
#include "courseview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <cmath>

namespace robomichi {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
const QColor kTrailColour(220, 40, 40);

} // namespace

CourseView::CourseView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CourseView"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 220);
    setAccessibleName(QStringLiteral(u"コースとロボット"));
    setAccessibleDescription(QStringLiteral(
        u"ロボットをドラッグして置きます。← → かホイールで向きを変え、↑ ↓ で前後に動かします。"));
}

// The image wraps the grey bytes without copying them, so it is built from the member mCourse,
// which keeps them alive, and not from the argument. The rows are unpadded, hence the pixel width
// as bytes per line. The old trail belongs to the old course; extendTrail ignores points until
// clearTrail gives a new first one.
void CourseView::setCourse(const Course &course)
{
    mCourse = course;
    mSheet = QImage(mCourse.grey().data(), course.pixelWidth(),
                    course.pixelHeight(), course.pixelWidth(), QImage::Format_Grayscale8);
    mTrail.clear();
    rebuildShown();
}

void CourseView::setRobot(const RobotPose &pose, SensorReading sensors)
{
    mPose = pose;
    mSensors = sensors;
    update();
}

// Points come in millimetres and are scaled here, so the same trail serves the widget and the
// saved picture. The line is 3 mm wide but at least 1.5 pixels: at 2 pixels per mm it is 6 pixels,
// at 0.4 it would be 1.2 and becomes 1.5.
void CourseView::drawTrail(QPainter &p, const QPolygonF &points, double pixelsPerMm) const
{
    if (points.size() < 2)
        return;
    QPolygonF scaled = points;
    for (QPointF &pt : scaled)
        pt *= pixelsPerMm;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kTrailColour, qMax(1.5, 3.0 * pixelsPerMm), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(scaled);
}

// Redraws the whole trail from mTrail, since scaling the old pixmap would blur it. Needed after
// anything that changes the sheet, its size or the trail's beginning; mere additions go through
// extendTrail.
void CourseView::rebuildShown()
{
    mShownRect = sheetRect();
    if (mCourse.isNull() || mShownRect.isEmpty()) {
        mShown = QPixmap();
        update();
        return;
    }
    const QSize size = mShownRect.size().toSize();
    mShown = QPixmap::fromImage(mSheet.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QPainter p(&mShown);
    drawTrail(p, mTrail, mShownRect.width() / mCourse.widthMm());
    update();
}

void CourseView::resizeEvent(QResizeEvent *)
{
    rebuildShown();
}

void CourseView::clearTrail(const RobotPose &from)
{
    mTrail = QPolygonF{QPointF(from.x, from.y)};
    rebuildShown();
}

void CourseView::extendTrail(const QList<QPointF> &points)
{
    if (mTrail.isEmpty() || points.isEmpty())
        return;
    // Begins with the last point already drawn so that the new piece joins the old line. Distance
    // is measured from the last point kept, so slow movement is not lost: points 0.2, 0.4 and 0.6
    // mm away give two skips and then one addition. A turn on the spot adds nothing.
    QPolygonF added{mTrail.last()};
    for (const QPointF &next : points) {
        if (QLineF(added.last(), next).length() < 0.5)
            continue;
        added << next;
    }
    if (added.size() < 2)
        return;
    // The joining point is already in mTrail, so it is left out here.
    mTrail += added.mid(1);
    if (!mShown.isNull()) {
        QPainter p(&mShown);
        drawTrail(p, added, mShownRect.width() / mCourse.widthMm());
    }
    update();
}

// Fits the sheet with 4 pixels free on each side of the tighter direction and centres it. A 900 ×
// 600 mm course in a 640 × 440 widget gets the smaller of 632/900 and 432/600, about 0.702, and is
// drawn 632 × 421 pixels. A widget under 8 pixels gives a negative size, which rebuildShown sees
// as empty.
QRectF CourseView::sheetRect() const
{
    if (mCourse.isNull())
        return {};
    const double w = mCourse.widthMm(), h = mCourse.heightMm();
    const double scale = qMin((width() - 8) / w, (height() - 8) / h);
    return {(width() - w * scale) / 2, (height() - h * scale) / 2, w * scale, h * scale};
}

QPointF CourseView::toWidget(double xMm, double yMm) const
{
    const QRectF r = sheetRect();
    const double scale = r.width() / mCourse.widthMm();
    return {r.left() + xMm * scale, r.top() + yMm * scale};
}

QPointF CourseView::toCourse(const QPointF &p) const
{
    const QRectF r = sheetRect();
    const double scale = r.width() / mCourse.widthMm();
    return {(p.x() - r.left()) / scale, (p.y() - r.top()) / scale};
}

// After the three transforms the painter works in millimetres with the axle's middle at (0, 0) and
// forward along negative y. Heading 0 therefore points up the sheet and larger headings turn
// clockwise. scale is pixels per millimetre, and origin is the sheet's top left corner in the
// painter's coordinates.
void CourseView::paintRobot(QPainter &p, double scale, const QPointF &origin) const
{
    const RobotAssumptions &a = mAssumptions;
    p.save();
    p.translate(origin + QPointF(mPose.x, mPose.y) * scale);
    p.rotate(mPose.heading);
    p.scale(scale, scale);
    // Body: from behind the axle to just past the sensors, as wide as the wheels.
    const double half = qMax(a.wheelTrackMm, a.sensorSpacingMm) / 2 + 6;
    // With a 120 mm track, 30 mm sensor spacing and sensors 50 mm ahead, half is 66, so the body
    // is 132 mm wide and reaches from 60 mm before the axle to 30 mm behind it.
    const QRectF body(-half, -(a.sensorAheadMm + 10), 2 * half, a.sensorAheadMm + 10 + 30);
    // Dividing by the scale cancels the painter's scaling, so the outline stays 1.5 pixels wide at
    // any size.
    p.setPen(QPen(QColor(30, 60, 140), 1.5 / scale));
    p.setBrush(QColor(90, 150, 240, 150));
    p.drawRoundedRect(body, 10, 10);
    // Wheels.
    p.setBrush(QColor(40, 40, 40));
    p.setPen(Qt::NoPen);
    for (double side : {-1.0, 1.0})
        p.drawRoundedRect(QRectF(side * a.wheelTrackMm / 2 - 4, -14, 8, 28), 3, 3);
    // Heading arrow.
    QPainterPath arrow;
    arrow.moveTo(0, -(a.sensorAheadMm + 22));
    arrow.lineTo(-9, -(a.sensorAheadMm + 10));
    arrow.lineTo(9, -(a.sensorAheadMm + 10));
    arrow.closeSubpath();
    p.setBrush(QColor(30, 60, 140));
    p.drawPath(arrow);
    // Sensors: filled black when they read black, white otherwise.
    const double r = qMax(2.0, a.sensorSpotMm / 2);
    const bool black[2] = {mSensors.leftBlack, mSensors.rightBlack};
    for (int i = 0; i < 2; ++i) {
        const double x = (i == 0 ? -1 : 1) * a.sensorSpacingMm / 2;
        p.setPen(QPen(QColor(240, 120, 0), 2.0 / scale));
        p.setBrush(black[i] ? Qt::black : Qt::white);
        p.drawEllipse(QPointF(x, -a.sensorAheadMm), r + 1.5, r + 1.5);
    }
    // The axle's middle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 140));
    p.drawEllipse(QPointF(0, 0), 3, 3);
    p.restore();
}

void CourseView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (mCourse.isNull())
        return;
    const QRectF r = mShownRect;
    p.drawPixmap(r.topLeft(), mShown);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(-0.5, -0.5, 0.5, 0.5));
    p.setRenderHint(QPainter::Antialiasing);
    paintRobot(p, r.width() / mCourse.widthMm(), r.topLeft());
    if (hasFocus()) {
        p.setPen(QPen(palette().highlight(), 2, Qt::DashLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

QImage CourseView::picture() const
{
    // The conversion gives the picture its own pixels, in colour, so drawing on it leaves the
    // course's grey bytes as the sensors' source untouched.
    QImage out = mSheet.convertToFormat(QImage::Format_RGB32);
    QPainter p(&out);
    drawTrail(p, mTrail, 1.0 / mCourse.mmPerPixel());
    paintRobot(p, 1.0 / mCourse.mmPerPixel(), QPointF());
    return out;
}

// Does not repaint by itself: the connected slot sets up the run again and comes back through
// setRobot, which does.
void CourseView::moveStart(const RobotPose &pose)
{
    mPose = pose;
    emit startPoseChanged(pose);
}

void CourseView::mousePressEvent(QMouseEvent *e)
{
    setFocus(Qt::MouseFocusReason);
    if (!mPlacing || e->button() != Qt::LeftButton || mCourse.isNull())
        return;
    const QPointF at = toCourse(e->position());
    mDragging = true;
    // Grabbed on the robot it keeps its place under the pointer; elsewhere it
    // jumps there.
    const QPointF axle(mPose.x, mPose.y);
    // With sensors 50 mm ahead the robot is grabbed within 80 mm of its axle. Pressed at (100,
    // 100) with the axle at (130, 100), the offset is (30, 0) and the pose stays as it was.
    mDragOffset = QLineF(at, axle).length() < mAssumptions.sensorAheadMm + 30 ? axle - at : QPointF();
    moveStart({at.x() + mDragOffset.x(), at.y() + mDragOffset.y(), mPose.heading});
}

void CourseView::mouseMoveEvent(QMouseEvent *e)
{
    if (!mDragging)
        return;
    QPointF at = toCourse(e->position()) + mDragOffset;
    at.setX(qBound(0.0, at.x(), mCourse.widthMm()));
    at.setY(qBound(0.0, at.y(), mCourse.heightMm()));
    moveStart({at.x(), at.y(), mPose.heading});
}

void CourseView::mouseReleaseEvent(QMouseEvent *)
{
    mDragging = false;
}

void CourseView::wheelEvent(QWheelEvent *e)
{
    if (!mPlacing) {
        e->ignore();
        return;
    }
    // An ordinary wheel notch is 120 units, so 240 means two notches and 10°. The heading is then
    // rounded to a whole degree.
    const int notches = e->angleDelta().y() / 120;
    if (notches != 0)
        moveStart({mPose.x, mPose.y, std::round(mPose.heading + notches * 5.0)});
}

bool CourseView::event(QEvent *e)
{
    // The arrow keys place the robot here, before the window's shortcuts see
    // them (→ is also "1 ステップ" elsewhere in the window).
    if (e->type() == QEvent::ShortcutOverride && mPlacing) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
            // Accepting the override makes Qt send the key as a normal press to keyPressEvent
            // instead of firing the shortcut. Once placing is off, → steps the program again.
            e->accept();
            return true;
        }
    }
    return QWidget::event(e);
}

void CourseView::keyPressEvent(QKeyEvent *e)
{
    if (!mPlacing) {
        QWidget::keyPressEvent(e);
        return;
    }
    const double turn = e->modifiers() & Qt::ShiftModifier ? 1.0 : 5.0;
    const double h = mPose.heading * kDegToRad;
    switch (e->key()) {
    case Qt::Key_Left: moveStart({mPose.x, mPose.y, mPose.heading - turn}); break;
    case Qt::Key_Right: moveStart({mPose.x, mPose.y, mPose.heading + turn}); break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const double d = (e->key() == Qt::Key_Up ? 5.0 : -5.0);
        // y grows downwards, hence the minus before the cosine: at heading 0, ↑ takes y from 100
        // to 95; at heading 90 it adds 5 to x. The axle stays on the sheet.
        const double x = qBound(0.0, mPose.x + d * std::sin(h), mCourse.widthMm());
        const double y = qBound(0.0, mPose.y - d * std::cos(h), mCourse.heightMm());
        moveStart({x, y, mPose.heading});
        break;
    }
    default:
        QWidget::keyPressEvent(e);
    }
}

} // namespace robomichi
