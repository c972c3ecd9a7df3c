#pragma once
// The course of the run preview seen from above ("CourseView"): the sheet
// scaled to fit, the trail the robot's axle has left, and the robot with its
// two sensors (dark when they read black) and an arrow for its heading. While
// placing is allowed, the robot is dragged with the mouse, turned with the
// wheel or ←/→ (Shift: 1° at a time) and moved with ↑/↓ along its heading;
// each change is reported as a new start pose.

#include "course.h"
#include "robotassumptions.h"
#include "robotrun.h"

#include <QImage>
#include <QPixmap>
#include <QPolygonF>
#include <QWidget>

namespace robomichi {

class CourseView : public QWidget
{
    Q_OBJECT
public:
    explicit CourseView(QWidget *parent = nullptr);

    void setCourse(const Course &course);
    void setAssumptions(const RobotAssumptions &a) { mAssumptions = a; update(); }
    // The robot as it stands now, and what its sensors read.
    void setRobot(const RobotPose &pose, SensorReading sensors);
    void setPlacingAllowed(bool allowed) { mPlacing = allowed; }

    // The trail: starts afresh at a point, then follows the axle.
    void clearTrail(const RobotPose &from);
    void extendTrail(const QList<QPointF> &points);

    // The course with the trail and the robot at the course's own resolution
    // (for "画像として保存").
    QImage picture() const;

    QSize sizeHint() const override { return {640, 440}; }

signals:
    void startPoseChanged(const RobotPose &pose);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void wheelEvent(QWheelEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    bool event(QEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    QRectF sheetRect() const;          // where the sheet is drawn, in widget pixels
    QPointF toWidget(double xMm, double yMm) const;
    QPointF toCourse(const QPointF &p) const;
    void paintRobot(QPainter &p, double scale, const QPointF &origin) const;
    void moveStart(const RobotPose &pose);

    // The sheet scaled to the widget with the trail drawn on it, made again
    // when the size or the course changes; new trail segments are drawn into
    // it as they come, so a frame only copies it and draws the robot.
    void rebuildShown();
    void drawTrail(QPainter &p, const QPolygonF &points, double pixelsPerMm) const;

    Course mCourse;
    QImage mSheet;        // the course as a picture (shares the course's bytes)
    QPixmap mShown;
    QRectF mShownRect;
    QPolygonF mTrail;     // the axle's path, in mm
    RobotAssumptions mAssumptions;
    RobotPose mPose;
    SensorReading mSensors;
    bool mPlacing = true;
    bool mDragging = false;
    QPointF mDragOffset;
};

} // namespace robomichi
